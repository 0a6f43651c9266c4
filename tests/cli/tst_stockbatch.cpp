/*
 * Runs korvo --receive and --withdraw as child processes against the SQLite file in a temporary
 * home, and compares their standard output and error byte for byte. init() creates the tables,
 * gives rstand the layout of bank1, and inserts four articles plus one open backlog line: order
 * EL/1000 for 5 of "Lager 6204", dated six days back. m_raw reads and writes the same file
 * directly. Refusals are shown to change nothing by comparing snapshot() before and after, and one
 * test runs processes in parallel through std::async.
 */
#include "core/data/database.h"

#include "korvoprocess.h"
#include "support/databasefixture.h"

#include <QDate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::KorvoRun;
using korvo::test::RawConnection;
using korvo::test::runKorvo;

// korvo --home DIR --receive ORDER ARTICLE QUANTITY and --withdraw CODE QUANTITY, run as a
// scanner dock's script would run them.
class TestStockBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        Database db;
        QVERIFY(db.open(m_home->path()));
        QVERIFY(db.createInitialTables());
        // rstand must exist, shaped like bank1, before the backlog line is inserted.
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        m_raw = std::make_unique<RawConnection>(m_home->filePath(Database::fileName()));
        // Six days back, used as the order date of the backlog line and as LDatum of its article;
        // the full receipt then reports a delivery time of 6 day(s).
        const QString ordered = QDate::currentDate().addDays(-6).toString(Qt::ISODate);
        // Nr 1, Lager 6204: stock 10, the article of the backlog line. Nr 2, Keilriemen: stock 5,
        // minimum 2, Nmenge 10. Nr 3 and 4 share the barcode 777. The backlog line wants 5 with
        // none received.
        QVERIFY(m_raw->exec({
            u"INSERT INTO bank1 (Artikel, Bestnr, Bestand, Mindest, Nmenge, Menge, Barcode, LDatum)"
            " VALUES ('Lager 6204', '6204-2RS', 10, 2, 4, 0, '4006381333931', '%1')"_s.arg(ordered),
            u"INSERT INTO bank1 (Artikel, Bestand, Mindest, Nmenge, Menge, Barcode)"
            " VALUES ('Keilriemen SPZ 1250', 5, 2, 10, 0, '4006381333948')"_s,
            u"INSERT INTO bank1 (Artikel, Bestand, Barcode) VALUES ('Relais 24 V', 3, '777')"_s,
            u"INSERT INTO bank1 (Artikel, Bestand, Barcode) VALUES ('Relais 48 V', 3, '777')"_s,
            u"INSERT INTO rstand (Auftrag, Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge, Bdatum)"
            " VALUES ('EL/1000', 'Lager 6204', '6204-2RS', 'AB', 5, 0, 4, '%1')"_s.arg(ordered),
        }));
    }
    // The raw connection is closed after each test; init() opens a new one on the next home.
    void cleanup() { m_raw.reset(); }

    void receive_booksAndArchives()
    {
        // 3 of 5: stock 10 + 3 = 13, still open 5 − 3 = 2.
        KorvoRun r = receive(u"3"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out,
                 QByteArray("received 3: order EL/1000, article \"Lager 6204\"; still open: 2\n"
                            "stock raised by 3 to 13\n"));
        QVERIFY(r.err.isEmpty());

        // "all" takes the remaining 2: stock 15, nothing open, so the line moves into the archive
        // table of the current year.
        r = receive(u"all"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QByteArray archive = "arv" + QByteArray::number(QDate::currentDate().year());
        QCOMPARE(r.out,
                 QByteArray("received 2: order EL/1000, article \"Lager 6204\"; still open: 0\n"
                            "stock raised by 2 to 15\n"
                            "delivery time: 6 day(s)\n"
                            "archived 1 complete line(s) into ")
                     + archive + '\n');
        // The article record and the emptied backlog are checked, and the archive keeps Menge 5
        // with LMenge 5.
        QCOMPARE(m_raw->rows(u"SELECT Bestand, LDatum, Auftrag FROM bank1 WHERE Nr = 1"_s),
                 QStringList{u"15|1999-01-01|6"_s});
        QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 0);
        QCOMPARE(m_raw->rows(u"SELECT Menge, LMenge FROM "_s + QString::fromLatin1(archive)),
                 QStringList{u"5|5"_s});

        // The line is gone from the backlog now.
        r = receive(u"1"_s);
        QCOMPARE(r.exitCode, 1);
    }

    void receive_cancel()
    {
        // Cancelling books no stock: 10 stays, the article's Auftrag becomes NULL and the line is
        // archived.
        const KorvoRun r = receive(u"cancel"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.out.startsWith("cancelled: order EL/1000, article \"Lager 6204\"\n"
                                 "stock unchanged: 10\n"
                                 "archived 1 complete line(s) into arv"));
        QCOMPARE(m_raw->rows(u"SELECT Bestand, Auftrag FROM bank1 WHERE Nr = 1"_s),
                 QStringList{u"10|NULL"_s});
    }

    // Refused receipts: the window's message, exit 1, nothing changed.
    void receive_refused_data()
    {
        // 6 is more than the 5 open, "5x" and empty are not whole numbers, and −5 and the smallest
        // 32-bit number would take the received 0 below zero. The last rows name a line that does
        // not exist; "Lager" alone does not find "Lager 6204".
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("too large") << u"EL/1000"_s << u"Lager 6204"_s << u"6"_s
                                   << QByteArray("korvo: Wert zu gross oder ungültig!\n");
        QTest::newRow("not a whole number") << u"EL/1000"_s << u"Lager 6204"_s << u"5x"_s
                                            << QByteArray("korvo: Wert zu gross oder ungültig!\n");
        QTest::newRow("empty") << u"EL/1000"_s << u"Lager 6204"_s << QString()
                               << QByteArray("korvo: Wert zu gross oder ungültig!\n");
        // Nothing has come yet: a correction cannot take the received quantity below 0.
        QTest::newRow("below nothing received")
            << u"EL/1000"_s << u"Lager 6204"_s << u"-5"_s
            << QByteArray("korvo: Wert zu gross oder ungültig!\n");
        QTest::newRow("the smallest 32-bit number")
            << u"EL/1000"_s << u"Lager 6204"_s << u"-2147483648"_s
            << QByteArray("korvo: Wert zu gross oder ungültig!\n");
        QTest::newRow("unknown order")
            << u"EL/1001"_s << u"Lager 6204"_s << u"1"_s
            << QByteArray("korvo: Kein offener Rückstand für Auftrag \"EL/1001\" und Artikel "
                          "\"Lager 6204\".\n");
        QTest::newRow("unknown article")
            << u"EL/1000"_s << u"Lager"_s << u"all"_s
            << QByteArray("korvo: Kein offener Rückstand für Auftrag \"EL/1000\" und Artikel "
                          "\"Lager\".\n");
    }
    void receive_refused()
    {
        QFETCH(QString, order);
        QFETCH(QString, article);
        QFETCH(QString, quantity);
        QFETCH(QByteArray, message);
        // Comparing snapshot() before and after shows that a refusal leaves bank1 and rstand row
        // for row unchanged.
        const QStringList before = snapshot();
        const KorvoRun r =
            runKorvo({u"--home"_s, m_home->path(), u"--receive"_s, order, article, quantity});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, message);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // The article of the line was renamed: the stock cannot be booked, so nothing is; the
    // line stays open for the next try.
    void receive_articleMissing_changesNothing()
    {
        // With Bestnr changed, no article has both the line's name and the order number 6204-2RS.
        QVERIFY(m_raw->exec({u"UPDATE bank1 SET Bestnr = '6204-2RSH' WHERE Nr = 1"_s}));
        const QStringList before = snapshot();
        const KorvoRun r = receive(u"all"_s);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err,
                 QByteArray("korvo: Bestand konnte nicht aktualisiert werden: kein Artikel "
                            "\"Lager 6204\" mit Bestellnummer \"6204-2RS\" gefunden. Der "
                            "Wareneingang wurde nicht gebucht.\n"));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(snapshot(), before);
        // No archive table was created either.
        QCOMPARE(
            m_raw->scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'arv%'"_s).toInt(),
            0);
    }

    // A one-off article has no record and no stock: its receipt is booked and archived.
    void receive_oneOffArticle()
    {
        // A line with an empty Bestnr whose article name has no bank1 record.
        QVERIFY(m_raw->exec({u"INSERT INTO rstand (Auftrag, Artikel, Bestnr, LFirma, Menge, "
                             "LMenge, Nmenge) VALUES ('EL/1000', 'Welle', '', 'AB', 2, 0, 0)"_s}));
        const KorvoRun r = runKorvo(
            {u"--home"_s, m_home->path(), u"--receive"_s, u"EL/1000"_s, u"Welle"_s, u"all"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.err.isEmpty());
        QVERIFY(r.out.startsWith("received 2: order EL/1000, article \"Welle\"; still open: 0\n"
                                 "no article record: stock not involved\n"
                                 "archived 1 complete line(s) into arv"));
    }

    // Cancelling the rest of a partly received line keeps the received pieces as the line's
    // quantity, in the archive too; a correction below 0 is refused on the way.
    void receive_cancelAfterPart_keepsTheReceivedPieces()
    {
        // 3 received, then −4 refused, since it would leave −1 received.
        QVERIFY2(receive(u"3"_s).exitCode == 0, "3 received");
        QCOMPARE(receive(u"-4"_s).exitCode, 1);
        const KorvoRun r = receive(u"cancel"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Cancelling keeps the stock at 13, and the archived line records 3 ordered and 3
        // received.
        QVERIFY(r.out.startsWith("cancelled: order EL/1000, article \"Lager 6204\"\n"
                                 "stock unchanged: 13\n"));
        const QString archive = u"arv"_s + QString::number(QDate::currentDate().year());
        QCOMPARE(m_raw->rows(u"SELECT Menge, LMenge FROM "_s + archive), QStringList{u"3|3"_s});
    }

    void withdraw_byBarcodeAndTerm()
    {
        // Barcode of Keilriemen: stock 5 − 5 = 0, below its minimum of 2, so it enters the basket
        // with its Nmenge 10 and a Besteller naming the withdrawal.
        KorvoRun r = withdraw(u"4006381333948"_s, u"5"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("stock: 0\nthe article entered the basket\n"));
        QCOMPARE(m_raw->rows(u"SELECT Bestand, Menge, Besteller FROM bank1 WHERE Nr = 2"_s),
                 QStringList{u"0|10|Materialentnahme Korvo"_s});

        // A return, found by a search term that finds one article.
        r = withdraw(u"Keilriemen"_s, u"-2"_s);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("stock: 2\n"));
    }

    void withdraw_refused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QByteArray>("message");
        const QByteArray tooLarge = "korvo: Entnahme zu gross !\n";
        // 11 is one more than the stock of 10.
        QTest::newRow("more than the stock") << u"4006381333931"_s << u"11"_s << tooLarge;
        QTest::newRow("not a number") << u"4006381333931"_s << u"2x"_s << tooLarge;
        // Returning 2147483648 onto stock 10 would go past the highest stock of 2147483647; one
        // more does not fit in 32 bits at all and gets the generic refusal.
        QTest::newRow("return beyond the highest stock")
            << u"4006381333931"_s << u"-2147483648"_s
            << QByteArray("korvo: Rückgabe zu gross ! Der Bestand kann höchstens 2147483647 "
                          "betragen.\n");
        QTest::newRow("return beyond 32 bits")
            << u"4006381333931"_s << u"-2147483649"_s << tooLarge;
        QTest::newRow("empty") << u"4006381333931"_s << QString() << tooLarge;
        // 777 is on two articles, "Relais" as a term finds two, and "Zahnrad" finds none. "Lag" is
        // too short for a search term and is looked up only as a barcode.
        QTest::newRow("barcode of two articles")
            << u"777"_s << u"1"_s
            << QByteArray("korvo: more than one article has the barcode \"777\".\n");
        QTest::newRow("term of two articles")
            << u"Relais"_s << u"1"_s
            << QByteArray("korvo: 2 articles found for \"Relais\"; give a code that finds "
                          "exactly one.\n");
        QTest::newRow("nothing found")
            << u"Zahnrad"_s << u"1"_s << QByteArray("korvo: no article found for \"Zahnrad\".\n");
        QTest::newRow("too short for a term")
            << u"Lag"_s << u"1"_s << QByteArray("korvo: no article has the barcode \"Lag\".\n");
    }
    void withdraw_refused()
    {
        QFETCH(QString, code);
        QFETCH(QString, quantity);
        QFETCH(QByteArray, message);
        const QStringList before = snapshot();
        const KorvoRun r = withdraw(code, quantity);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, message);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // Two workstations withdrawing from the same article at the same moment: every
    // withdrawal counts, and together they never take more than there is.
    void withdraw_twoProcessesAtOnce()
    {
        // Stock 40 and 12 withdrawals of 3 in two parallel bursts: 40 − 36 = 4 remain.
        QVERIFY(m_raw->exec({u"UPDATE bank1 SET Bestand = 40 WHERE Nr = 1"_s}));
        // Each call starts one korvo process and waits for it; burst counts the calls that ended
        // with exit 0.
        auto burst = [this](int times) {
            int done = 0;
            for (int i = 0; i < times; ++i)
                done += withdraw(u"4006381333931"_s, u"3"_s).exitCode == 0 ? 1 : 0;
            return done;
        };
        // std::launch::async runs the two bursts on their own threads, so their processes overlap.
        auto first = std::async(std::launch::async, burst, 6);
        auto second = std::async(std::launch::async, burst, 6);
        const int done = first.get() + second.get();
        QCOMPARE(done, 12);
        QCOMPARE(m_raw->scalar(u"SELECT Bestand FROM bank1 WHERE Nr = 1"_s).toInt(), 4);

        // 4 left: two withdrawals of 3 at once, only one of them can be served.
        auto a = std::async(std::launch::async, burst, 1);
        auto b = std::async(std::launch::async, burst, 1);
        // Exactly one of the two succeeds, leaving 4 − 3 = 1.
        QCOMPARE(a.get() + b.get(), 1);
        QCOMPARE(m_raw->scalar(u"SELECT Bestand FROM bank1 WHERE Nr = 1"_s).toInt(), 1);
    }

private:
    // The order EL/1000 and the article Lager 6204 stay fixed; only the quantity varies.
    KorvoRun receive(const QString &quantity)
    {
        return runKorvo(
            {u"--home"_s, m_home->path(), u"--receive"_s, u"EL/1000"_s, u"Lager 6204"_s, quantity});
    }
    KorvoRun withdraw(const QString &code, const QString &quantity)
    {
        return runKorvo({u"--home"_s, m_home->path(), u"--withdraw"_s, code, quantity});
    }
    // All rows of bank1 and then of rstand as text, for comparing whole before and after a run.
    QStringList snapshot()
    {
        return m_raw->rows(u"SELECT * FROM bank1 ORDER BY Nr"_s)
            + m_raw->rows(u"SELECT * FROM rstand ORDER BY Nr"_s);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<RawConnection> m_raw;
};

QTEST_GUILESS_MAIN(TestStockBatch)
#include "tst_stockbatch.moc"

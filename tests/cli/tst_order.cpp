/*
 * Runs korvo --check-reorder and --order as child processes and checks their output, exit codes
 * and what they leave in the database, the order counter file and the PDF letter. init() ties a
 * fresh home to a scratch database and creates the tables. Tests then insert rows through
 * RawConnection, outside the program, and read bank1 and rstand back the same way. location() and
 * raw() choose the server database or the home's database file according to onServer(). The last
 * test starts six processes at once on one database.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"

#include "korvoprocess.h"
#include "support/databasefixture.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;
using korvo::test::runKorvo;

// korvo --home DIR --check-reorder and --order SUPPLIER, run as a script would run them.
class TestOrderBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // useServerDatabase() ties the home to the scratch database; location() then names
        // whichever of the two holds the tables.
        m_place = std::make_unique<korvo::test::ScratchDatabase>();
        QVERIFY(m_place->isOk());
        QVERIFY(korvo::test::useServerDatabase(m_home->path(), m_place->location()));
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
    }
    void cleanup()
    {
        // The raw connection goes before the scratch database it may be connected to.
        m_raw.reset();
        m_place.reset();
    }

    void checkReorder_printsHowManyEnteredTheBasket()
    {
        // a stays at its minimum, b is one below it, and c is far below but has Nmenge 0.
        QVERIFY(raw().exec({
            // stock + on order equal to the minimum: nothing
            u"INSERT INTO bank1 (Artikel, Bestand, Mindest, Nmenge, Menge) VALUES ('a', 5, 5, 3, 0)"_s,
            u"INSERT INTO bank1 (Artikel, Bestand, Mindest, Nmenge, Menge) VALUES ('b', 4, 5, 3, 0)"_s,
            u"INSERT INTO bank1 (Artikel, Bestand, Mindest, Nmenge, Menge) VALUES ('c', 0, 5, 0, 0)"_s,
        }));
        auto r = runKorvo({u"--home"_s, m_home->path(), u"--check-reorder"_s});
        QCOMPARE(r.exitCode, 0);
        // Only b ends in the basket, with its Nmenge 3 as Menge; c keeps Menge 0 and is not
        // counted, so the printed count is 1.
        QCOMPARE(r.out, QByteArray("1\n"));
        QCOMPARE(raw().rows(u"SELECT Artikel, Menge FROM bank1 ORDER BY Artikel"_s),
                 (QStringList{u"a|0"_s, u"b|3"_s, u"c|0"_s}));
        // A second run finds b already in the basket and nothing new, and prints 0.
        r = runKorvo({u"--home"_s, m_home->path(), u"--check-reorder"_s});
        QCOMPARE(r.out, QByteArray("0\n"));
    }

    void order_executesTheListedLines()
    {
        QVERIFY(raw().exec({
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Preis, PE) VALUES ('Lager', 'AB', 2, 1.5, 1)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Preis, PE) VALUES ('Riemen', 'ABC GmbH', 1, 3, 1)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Auftrag) VALUES ('Filter', 'AB', 1, 'n')"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Schlauch', 'XY', 1)"_s,
        }));
        // "ab" matches LFirma AB regardless of case; rstand keeps the name as typed, and the
        // expected KST is "4711 ", the cost centre up to its bracket.
        const auto r = runKorvo({u"--home"_s, m_home->path(), u"--order"_s, u"ab"_s,
                                 u"--requester"_s, u"Meier"_s, u"--cost-centre"_s,
                                 u"4711 (Werkstatt)"_s, u"--remark"_s, u"Presse 3"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("EL/1000\n"));
        // "ab" names the supplier AB whole: ABC GmbH's line waits for its own order. The mark
        // "n" of a window that never closed holds nothing back.
        QCOMPARE(
            raw().rows(u"SELECT Artikel, Menge, Auftrag, LFirma, Besteller, KST, Komm FROM rstand"
                       " ORDER BY Artikel"_s),
            (QStringList{u"Filter|1|EL/1000|ab|Meier|4711 |Presse 3"_s,
                         u"Lager|2|EL/1000|ab|Meier|4711 |Presse 3"_s}));
        // The ordered lines leave the basket; the other suppliers' lines keep their Menge.
        QCOMPARE(raw().rows(u"SELECT Artikel, Menge FROM bank1 WHERE Menge > 0 ORDER BY Artikel"_s),
                 (QStringList{u"Riemen|1"_s, u"Schlauch|1"_s}));
        // After the first number, EL/1000, the counter file holds 1001.
        QFile counter(m_home->filePath(u"auftrag.num"_s));
        QVERIFY(counter.open(QIODevice::ReadOnly));
        QCOMPARE(counter.readAll().trimmed(), QByteArray("1001"));
    }

    // A part of several suppliers' names orders none of them: the refusal lists them.
    void order_ambiguousSupplier_refusedWithTheNames()
    {
        // "e" occurs in Meier and in "Hennes, XY" but not in XY; the expected message shows the
        // second as Hennes, with the names joined by "; ".
        QVERIFY(raw().exec({
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Lager', 'Meier', 2)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Riemen', 'Hennes, XY', 1)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Kabel', 'XY', 1)"_s,
        }));
        const QStringList before = raw().rows(u"SELECT * FROM bank1 ORDER BY Nr"_s);
        const auto r = runKorvo({u"--home"_s, m_home->path(), u"--order"_s, u"e"_s});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Hennes; Meier"), r.err.constData());
        // A refused order leaves bank1 row for row as it was.
        QCOMPARE(raw().rows(u"SELECT * FROM bank1 ORDER BY Nr"_s), before);
        // One supplier's name in part is no doubt.
        const auto xy = runKorvo({u"--home"_s, m_home->path(), u"--order"_s, u"henn"_s});
        QVERIFY2(xy.exitCode == 0, xy.err.constData());
        QCOMPARE(raw().rows(u"SELECT Artikel FROM rstand"_s), QStringList{u"Riemen"_s});
    }

    // The letter's total is the sum of the amounts it prints (a line without a price unit
    // too), in the same language, whatever the process locale.
    void order_letterTotalMatchesItsLines()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; run scripts/setup.sh");
        // Lager: 2 × 1788.25 = 3576.50; Kabel, with PE 0: 1 × 10 = 10.00. The letter must print
        // the total 3.586,50 € in German format, although LC_ALL is C.
        QVERIFY(raw().exec({
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Preis, PE, BE) VALUES ('Lager', 'AB', 2, 1788.25, 1, 1)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Preis, PE, BE) VALUES ('Kabel', 'AB', 1, 10, 0, 1)"_s,
        }));
        QTemporaryDir out;
        const QString pdf = out.filePath(u"bestellung.pdf"_s);
        const auto r =
            runKorvo({u"--home"_s, m_home->path(), u"--order"_s, u"AB"_s, u"--pdf"_s, pdf}, {},
                     {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}, {u"LC_ALL"_s, u"C"_s}});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QProcess text;
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        QString shown = QString::fromUtf8(text.readAllStandardOutput());
        // pdftotext may give no-break spaces between amount and €; they become plain spaces for
        // the comparison.
        shown.replace(QChar(0xA0), u' ');
        QVERIFY2(shown.contains(u"10,00 €"_s), qPrintable(shown));
        QVERIFY2(shown.contains(u"3.586,50 €"_s), qPrintable(shown));
    }

    void order_withLetter()
    {
        // An adress row whose Lieferant begins with AB sits beside the basket line; the run must
        // still write the PDF and book the single line.
        QVERIFY(raw().exec({
            u"INSERT INTO bank1 (Artikel, LFirma, Menge, Preis, PE, BE) VALUES ('Lager', 'AB', 2, 1.5, 1, 1)"_s,
            u"INSERT INTO adress (Lieferant, Ort) VALUES ('AB Industriebedarf', 'Ulm')"_s,
        }));
        QTemporaryDir out;
        const QString pdf = out.filePath(u"bestellung.pdf"_s);
        const auto r =
            runKorvo({u"--home"_s, m_home->path(), u"--order"_s, u"AB"_s, u"--pdf"_s, pdf}, {},
                     {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("EL/1000\n"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes %PDF-.
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(raw().scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 1);
    }

    // Nothing to order: a message, exit 1, nothing changed and no letter written.
    void order_withoutBasketLines_data()
    {
        // "empty supplier" passes an empty argument. "quote and percent" sits beside the row
        // O'Brien 1000, which that text would find if its % were read as a wildcard, and it must
        // find nothing.
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<bool>("letter");
        QTest::newRow("unknown supplier") << u"ZZ"_s << false;
        QTest::newRow("unknown supplier with letter") << u"ZZ"_s << true;
        QTest::newRow("empty supplier") << QString() << false;
        QTest::newRow("quote and percent") << u"O'Brien 100%"_s << true;
    }
    void order_withoutBasketLines()
    {
        QFETCH(QString, supplier);
        QFETCH(bool, letter);
        QVERIFY(raw().exec({
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Lager', 'AB', 2)"_s,
            u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Rohr', 'O''Brien 1000', 1)"_s,
        }));
        const QStringList before = raw().rows(u"SELECT * FROM bank1 ORDER BY Nr"_s);
        QTemporaryDir out;
        const QString pdf = out.filePath(u"bestellung.pdf"_s);
        QStringList args{u"--home"_s, m_home->path(), u"--order"_s, supplier};
        if (letter)
            args << u"--pdf"_s << pdf;
        const auto r = runKorvo(args, {}, {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains("korvo: "), r.err.constData());
        QCOMPARE(raw().rows(u"SELECT * FROM bank1 ORDER BY Nr"_s), before);
        Database db;
        QVERIFY(db.open(location()));
        // No rstand table, no letter and no counter file: a refused order creates none of them.
        QVERIFY(!db.tableExists(u"rstand"_s));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(m_home->filePath(u"auftrag.num"_s)));
    }

    void order_wrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row ends in exit 2: --order without a supplier, --requester without --order, and
        // --remark or --pdf given to --check-reorder.
        QTest::newRow("supplier missing") << QStringList{u"--order"_s};
        QTest::newRow("requester without order") << QStringList{u"--requester"_s, u"x"_s};
        QTest::newRow("remark with another command")
            << QStringList{u"--check-reorder"_s, u"--remark"_s, u"x"_s};
        QTest::newRow("pdf with check-reorder")
            << QStringList{u"--check-reorder"_s, u"--pdf"_s, u"x.pdf"_s};
    }
    void order_wrongArguments()
    {
        QFETCH(QStringList, arguments);
        const auto r = runKorvo(QStringList{u"--home"_s, m_home->path()} + arguments);
        QCOMPARE(r.exitCode, 2);
    }

    // Workstations ordering at the same moment on one database folder: each order its own
    // number, every line booked exactly once.
    void order_twoProcessesAtOnce()
    {
        // 60 articles in one transaction, with Nord, Süd and West in turn, so 20 lines each.
        QStringList inserts{u"BEGIN"_s};
        for (int i = 0; i < 60; ++i)
            inserts << u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('A%1', '%2', 1)"_s
                           .arg(i)
                           .arg(i % 3 == 0 ? u"Nord"_s : (i % 3 == 1 ? u"Süd"_s : u"West"_s));
        inserts << u"COMMIT"_s;
        QVERIFY(raw().exec(inserts));

        // The processes are started directly rather than through runKorvo, so that all six run at
        // once. Each gets HOME and the XDG config and data folders inside the temporary home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, m_home->path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_home->path() + u"/config"_s);
        env.insert(u"XDG_DATA_HOME"_s, m_home->path() + u"/data"_s);
        // Each supplier twice: of each pair, one order takes its 20 lines and the other finds
        // none.
        const QStringList suppliers{u"Nord"_s, u"Süd"_s, u"West"_s, u"Nord"_s, u"Süd"_s, u"West"_s};
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString &supplier : suppliers) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(QStringLiteral(KORVO_BINARY),
                     {u"--home"_s, m_home->path(), u"--order"_s, supplier});
            runs.push_back(std::move(p));
        }
        QSet<QString> numbers;
        int succeeded = 0;
        for (auto &p : runs) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            const QByteArray err = p->readAllStandardError();
            if (p->exitCode() == 0) {
                ++succeeded;
                numbers.insert(QString::fromUtf8(p->readAllStandardOutput()).trimmed());
            } else {
                // The second order of a supplier finds its lines gone.
                QCOMPARE(p->exitCode(), 1);
                // German or English message, whichever language the child process uses.
                QVERIFY2(err.contains("Keine Bestellposition") || err.contains("No order line"),
                         err.constData());
            }
        }
        // Three orders with three different numbers; all 60 articles in rstand once each, under 3
        // order numbers; the basket empty. Three numbers drawn from 1000 leave the counter at
        // 1003, just as one leaves 1001 in order_executesTheListedLines.
        QCOMPARE(succeeded, 3);
        QCOMPARE(numbers.size(), 3);
        QCOMPARE(raw().scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 60);
        QCOMPARE(raw().scalar(u"SELECT COUNT(DISTINCT Artikel) FROM rstand"_s).toInt(), 60);
        QCOMPARE(raw().scalar(u"SELECT COUNT(DISTINCT Auftrag) FROM rstand"_s).toInt(), 3);
        QCOMPARE(raw().scalar(u"SELECT COUNT(*) FROM bank1 WHERE Menge > 0"_s).toInt(), 0);
        QCOMPARE(raw().scalar(u"SELECT AufVar FROM auftragzaehler"_s).toInt(), 1003);
    }

private:
    // The installation's database: the home folder, or the server database its korvo.ini
    // names.
    QString location() const
    {
        return korvo::test::onServer() ? m_place->location() : m_home->path();
    }
    RawConnection &raw()
    {
        // Opened on first use, after init() has created the tables: on a server the scratch
        // database, otherwise the database file in the home.
        if (!m_raw)
            m_raw = std::make_unique<RawConnection>(korvo::test::onServer()
                                                        ? m_place->location()
                                                        : m_home->filePath(Database::fileName()));
        return *m_raw;
    }
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<korvo::test::ScratchDatabase> m_place;
    std::unique_ptr<RawConnection> m_raw;
};

QTEST_GUILESS_MAIN(TestOrderBatch)
#include "tst_order.moc"

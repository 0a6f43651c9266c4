#include "core/data/database.h"
#include "core/deliveries/backlogarchive.h"
#include "core/deliveries/deliverymessages.h"
#include "core/deliveries/receipt.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

Q_DECLARE_METATYPE(ReceiptAction)
Q_DECLARE_METATYPE(ReceiptResult::Outcome)
Q_DECLARE_METATYPE(ReceiptStep)

namespace {

const QDate today(2025, 6, 2);
const QDate ordered(2025, 5, 20); // 13 days before today

// An article in backlog (LDatum after 30.11.1999) with 10 in stock and a last delivery time
// of 7 days, and a backlog table for it.
struct Workshop
{
    ArticleTable table;
    qint64 article = 0;

    Workshop()
    {
        article = table.add({{u"Artikel"_s, u"Lager 6204"_s},
                             {u"Bestnr"_s, u"6204-2RS"_s},
                             {u"Bestand"_s, 10},
                             {u"LDatum"_s, ordered},
                             {u"Bdatum"_s, ordered},
                             {u"Auftrag"_s, u"7"_s}});
        table.db().ensureTableLike(u"rstand"_s, u"bank1"_s);
    }

    // A backlog line of the order EL/1000; its key.
    qint64 line(int quantity, int received, const QVariant &reorderQuantity,
                const QVariant &partNumber = u"6204-2RS"_s, const QVariant &supplier = u"AB"_s,
                const QString &name = u"Lager 6204"_s)
    {
        auto q = table.db().exec(
            u"INSERT INTO rstand (Auftrag, Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge, Bdatum)"
            " VALUES ('EL/1000', ?, ?, ?, ?, ?, ?, ?)"_s,
            {name, partNumber, supplier, quantity, received, reorderQuantity,
             ordered.toString(Qt::ISODate)});
        if (!q)
            return -1;
        return q->lastInsertId().toLongLong();
    }

    QString lineState(qint64 key)
    {
        RawConnection raw(table.file());
        return raw.rows(u"SELECT Menge, LMenge, LDatum FROM rstand WHERE Nr = %1"_s.arg(key))
            .value(0);
    }
    QString articleState()
    {
        RawConnection raw(table.file());
        return raw.rows(u"SELECT Bestand, LDatum, Auftrag FROM bank1 WHERE Nr = %1"_s.arg(article))
            .value(0);
    }
};

ReceiptOptions atToday()
{
    ReceiptOptions o;
    o.today = today;
    return o;
}

ReceiptInput typed(const QString &text)
{
    return {ReceiptAction::Quantity, text, std::nullopt};
}

} // namespace

class TestReceipt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }

    // The buttons of the receipt window on one line of 5, and what they leave in the line
    // (Menge|LMenge|LDatum) and the article (Bestand|LDatum|Auftrag).
    void receive_data()
    {
        QTest::addColumn<ReceiptAction>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("reorderQuantity");
        QTest::addColumn<ReceiptResult::Outcome>("outcome");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("article");

        using O = ReceiptResult::Outcome;
        const auto Q = ReceiptAction::Quantity;
        const QString unchangedLine = u"5|%1|NULL"_s;
        const QString inBacklog = u"10|2025-05-20|7"_s;
        QTest::newRow("3 of 5 with Nmenge 4: stock up, article stays in backlog")
            << Q << u"3"_s << 0 << 4 << O::Booked << u"5|3|2025-06-02"_s << u"13|2025-05-20|7"_s;
        QTest::newRow("the rest typed completes the line")
            << Q << u"+2"_s << 3 << 4 << O::Booked << u"5|5|2025-06-02"_s << u"12|1999-01-01|13"_s;
        QTest::newRow("Alles receives the open rest")
            << ReceiptAction::All << QString() << 3 << 4 << O::Booked << u"5|5|2025-06-02"_s
            << u"12|1999-01-01|13"_s;
        QTest::newRow("Nmenge 0 never raises stock")
            << Q << u"3"_s << 0 << 0 << O::Booked << u"5|3|2025-06-02"_s << inBacklog;
        QTest::newRow("Nmenge 0, completed: backlog ends, stock stays")
            << ReceiptAction::All << QString() << 0 << 0 << O::Booked << u"5|5|2025-06-02"_s
            << u"10|1999-01-01|13"_s;
        QTest::newRow("Storno: backlog ends, stock and delivery time stay")
            << ReceiptAction::Cancel << QString() << 0 << 4 << O::Booked << u"0|0|2025-06-02"_s
            << u"10|1999-01-01|7"_s;
        QTest::newRow("Storno after 2 received: the 2 stay as the line's quantity")
            << ReceiptAction::Cancel << QString() << 2 << 4 << O::Booked << u"2|2|2025-06-02"_s
            << u"10|1999-01-01|7"_s;
        QTest::newRow("minus 2 corrects the line, books nothing")
            << Q << u"-2"_s << 3 << 4 << O::Booked << u"5|1|2025-06-02"_s << inBacklog;
        QTest::newRow("minus all that came")
            << Q << u"-3"_s << 3 << 4 << O::Booked << u"5|0|2025-06-02"_s << inBacklog;
        QTest::newRow("minus more than came")
            << Q << u"-4"_s << 3 << 4 << O::Refused << unchangedLine.arg(3) << inBacklog;
        QTest::newRow("minus on nothing received")
            << Q << u"-1"_s << 0 << 4 << O::Refused << unchangedLine.arg(0) << inBacklog;
        QTest::newRow("the smallest 32-bit number")
            << Q << u"-2147483648"_s << 3 << 4 << O::Refused << unchangedLine.arg(3) << inBacklog;
        QTest::newRow("the largest 32-bit number")
            << Q << u"2147483647"_s << 3 << 4 << O::Refused << unchangedLine.arg(3) << inBacklog;
        QTest::newRow("5x") << Q << u"5x"_s << 0 << 4 << O::Refused << unchangedLine.arg(0)
                            << inBacklog;
        QTest::newRow("more than open")
            << Q << u"3"_s << 3 << 4 << O::Refused << unchangedLine.arg(3) << inBacklog;
        QTest::newRow("a decimal")
            << Q << u"1,5"_s << 0 << 4 << O::Refused << unchangedLine.arg(0) << inBacklog;
        QTest::newRow("empty: nothing happens")
            << Q << QString() << 0 << 4 << O::Unchanged << unchangedLine.arg(0) << inBacklog;
    }
    void receive()
    {
        QFETCH(ReceiptAction, action);
        QFETCH(QString, text);
        QFETCH(int, received);
        QFETCH(int, reorderQuantity);
        QFETCH(ReceiptResult::Outcome, outcome);
        QFETCH(QString, line);
        QFETCH(QString, article);

        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 key = w.line(5, received, reorderQuantity);
        const ReceiptResult r =
            receipt::receive(w.table.db(), key, {action, text, std::nullopt}, atToday());
        QVERIFY2(r.outcome == outcome, qPrintable(r.message));
        QCOMPARE(w.lineState(key), line);
        QCOMPARE(w.articleState(), article);
        if (outcome == ReceiptResult::Outcome::Refused)
            QCOMPARE(r.message, messages::receiptQuantityInvalid());
        if (outcome == ReceiptResult::Outcome::Booked)
            QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    }

    // A line without Bestnr finds its article by the name alone; a line whose article was
    // renamed keeps the receipt and says that the stock must be booked by hand.
    void receive_findsTheArticle()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 unnumbered = w.line(5, 0, 4, QVariant());
        ReceiptResult r = receipt::receive(w.table.db(), unnumbered, typed(u"2"_s), atToday());
        QVERIFY(r.booked());
        QCOMPARE(r.articleNr, w.article);
        QCOMPARE(r.stock, std::optional<qint64>(12));
        QVERIFY(r.message.isEmpty());

        // Case matters, as it does for the order number. Stock without its article is not
        // booked at all: the line stays as it was, for the user to correct and receive again.
        const qint64 renamed = w.line(5, 0, 4, u"6204-2rs"_s);
        r = receipt::receive(w.table.db(), renamed, typed(u"2"_s), atToday());
        QCOMPARE(r.outcome, ReceiptResult::Outcome::ArticleMissing);
        QVERIFY(!r.articleFound);
        QCOMPARE(r.message, messages::receiptArticleMissing(u"Lager 6204"_s, u"6204-2rs"_s));
        QVERIFY(r.message.contains(u"6204-2rs"_s));
        QCOMPARE(w.lineState(renamed), u"5|0|NULL"_s);
        QCOMPARE(w.articleState(), u"12|2025-05-20|7"_s);
        QCOMPARE(w.table.db().transactionDepth(), 0);
    }

    // A one-off article (ordered without a record, Nmenge 0) has no stock to book: receiving
    // and cancelling its line is no failure and says nothing.
    void receive_oneOffArticle_data()
    {
        QTest::addColumn<ReceiptAction>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("Storno") << ReceiptAction::Cancel << QString() << u"0|0|2025-06-02"_s;
        QTest::newRow("Alles") << ReceiptAction::All << QString() << u"3|3|2025-06-02"_s;
        QTest::newRow("part") << ReceiptAction::Quantity << u"1"_s << u"3|1|2025-06-02"_s;
    }
    void receive_oneOffArticle()
    {
        QFETCH(ReceiptAction, action);
        QFETCH(QString, text);
        QFETCH(QString, line);
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 key = w.line(3, 0, 0, u""_s, u"AB"_s, u"Sonderanfertigung Welle"_s);
        const ReceiptResult r =
            receipt::receive(w.table.db(), key, {action, text, std::nullopt}, atToday());
        QVERIFY2(r.booked(), qPrintable(r.message));
        QVERIFY(!r.articleFound);
        QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
        QCOMPARE(w.lineState(key), line);
        QCOMPARE(w.articleState(), u"10|2025-05-20|7"_s);
    }

    // The received quantity stays within 0 ... ordered: 12 ordered, "-5" is refused and
    // "Alles" then receives 12; a line left with a negative LMenge by an older version
    // receives no more than was ordered either.
    void receive_neverMoreThanOrdered()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 key = w.line(12, 0, 4);
        QCOMPARE(receipt::receive(w.table.db(), key, typed(u"-5"_s), atToday()).outcome,
                 ReceiptResult::Outcome::Refused);
        ReceiptResult r =
            receipt::receive(w.table.db(), key, {ReceiptAction::All, {}, {}}, atToday());
        QVERIFY(r.booked());
        QCOMPARE(r.received, 12);
        QCOMPARE(w.lineState(key), u"12|12|2025-06-02"_s);
        QCOMPARE(w.articleState(), u"22|1999-01-01|13"_s);

        const qint64 older = w.line(12, -5, 4);
        QCOMPARE(receipt::readLine(w.table.db(), older)->open(), 12);
        r = receipt::receive(w.table.db(), older, {ReceiptAction::All, {}, {}}, atToday());
        QVERIFY(r.booked());
        QCOMPARE(r.received, 12);
        QCOMPARE(w.lineState(older), u"12|12|2025-06-02"_s);
        QCOMPARE(w.articleState(), u"34|1999-01-01|13"_s);
    }

    // The stock never leaves the range of its field: a receipt that would carry it past the
    // largest 32-bit number is refused and leaves everything as it was.
    void receive_stockStaysInRange()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        RawConnection raw(w.table.file());
        QVERIFY(raw.exec({u"UPDATE bank1 SET Bestand = 2147483645"_s}));
        const qint64 key = w.line(5, 0, 4);
        const ReceiptResult r = receipt::receive(w.table.db(), key, typed(u"3"_s), atToday());
        QCOMPARE(r.outcome, ReceiptResult::Outcome::Refused);
        QCOMPARE(r.message, messages::receiptQuantityInvalid());
        QCOMPARE(w.lineState(key), u"5|0|NULL"_s);
        QCOMPARE(w.articleState(), u"2147483645|2025-05-20|7"_s);
        // What still fits is booked.
        QVERIFY(receipt::receive(w.table.db(), key, typed(u"2"_s), atToday()).booked());
        QCOMPARE(w.articleState(), u"2147483647|2025-05-20|7"_s);
    }

    // "Storno" of a partly received line cancels the open rest only: the line keeps what came
    // and the date it came, so the archive and the purchase statistics count those pieces.
    void cancel_keepsWhatWasReceived()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 key = w.line(12, 0, 4);
        QVERIFY(receipt::receive(w.table.db(), key, typed(u"5"_s), atToday()).booked());
        const ReceiptResult r =
            receipt::receive(w.table.db(), key, {ReceiptAction::Cancel, {}, {}}, [] {
                ReceiptOptions o;
                o.today = today.addDays(3);
                return o;
            }());
        QVERIFY(r.booked());
        QVERIFY(r.cancelled);
        QCOMPARE(r.receivedInAll, 5);
        QCOMPARE(r.stockAdded, 0);
        QCOMPARE(w.lineState(key), u"5|5|2025-06-02"_s);
        QCOMPARE(w.articleState(), u"15|1999-01-01|7"_s);
        QCOMPARE(backlogarchive::archiveCompleteLines(w.table.db(), today), std::optional<int>(1));
        RawConnection raw(w.table.file());
        QCOMPARE(raw.rows(u"SELECT Menge, LMenge, LDatum FROM arv2025"_s),
                 QStringList{u"5|5|2025-06-02"_s});
    }

    // The answer to the supplier question is written with the line, an empty one as empty;
    // a line that has a supplier keeps it.
    void receive_writesTheSupplierAnswer()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 without = w.line(5, 0, 4, u"6204-2RS"_s, QVariant());
        const qint64 emptyAnswer = w.line(5, 0, 4, u"6204-2RS"_s, QVariant());
        const qint64 with = w.line(5, 0, 4, u"6204-2RS"_s, u"AB"_s);
        std::optional<BacklogLine> read = receipt::readLine(w.table.db(), without);
        QVERIFY(read && read->needsSupplier());
        QVERIFY(!receipt::readLine(w.table.db(), with)->needsSupplier());

        QVERIFY(receipt::receive(w.table.db(), without,
                                 {ReceiptAction::Quantity, u"1"_s, u"Huber KG"_s}, atToday())
                    .booked());
        QVERIFY(receipt::receive(w.table.db(), emptyAnswer,
                                 {ReceiptAction::Quantity, u"1"_s, QString()}, atToday())
                    .booked());
        QVERIFY(
            receipt::receive(w.table.db(), with, {ReceiptAction::All, {}, u"Huber KG"_s}, atToday())
                .booked());
        RawConnection raw(w.table.file());
        QCOMPARE(raw.rows(u"SELECT LFirma FROM rstand ORDER BY Nr"_s),
                 (QStringList{u"Huber KG"_s, u"NULL"_s, u"AB"_s}));
    }

    // A failure between the line and the article, or before the commit, leaves both as they
    // were: no line marked received whose stock was never booked.
    void receive_interruptedLeavesNeitherChanged_data()
    {
        QTest::addColumn<ReceiptStep>("step");
        QTest::newRow("between line and article") << ReceiptStep::LineWritten;
        QTest::newRow("before the commit") << ReceiptStep::ArticleWritten;
    }
    void receive_interruptedLeavesNeitherChanged()
    {
        QFETCH(ReceiptStep, step);
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 key = w.line(5, 3, 4);
        ReceiptOptions options = atToday();
        options.continueAt = [step](ReceiptStep reached) { return reached != step; };
        const ReceiptResult r =
            receipt::receive(w.table.db(), key, {ReceiptAction::All, {}, u"Huber"_s}, options);
        QCOMPARE(r.outcome, ReceiptResult::Outcome::Failed);
        QCOMPARE(w.lineState(key), u"5|3|NULL"_s);
        QCOMPARE(w.articleState(), u"10|2025-05-20|7"_s);
        QCOMPARE(w.table.db().transactionDepth(), 0);
        // The same receipt goes through afterwards.
        QVERIFY(
            receipt::receive(w.table.db(), key, {ReceiptAction::All, {}, {}}, atToday()).booked());
        QCOMPARE(w.articleState(), u"12|1999-01-01|13"_s);
    }

    void receive_lineGone()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        QCOMPARE(receipt::receive(w.table.db(), 4711, typed(u"1"_s), atToday()).outcome,
                 ReceiptResult::Outcome::LineMissing);
        QCOMPARE(w.articleState(), u"10|2025-05-20|7"_s);
    }

    void findOpenLine_byOrderAndArticle()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 complete = w.line(5, 5, 4);
        const qint64 open = w.line(5, 1, 4);
        w.line(5, 0, 4, u"X"_s, u"AB"_s, u"Riemen"_s);
        Q_UNUSED(complete);
        QCOMPARE(receipt::findOpenLine(w.table.db(), u"EL/1000"_s, u"Lager 6204"_s),
                 std::optional<qint64>(open));
        QCOMPARE(receipt::findOpenLine(w.table.db(), u"EL/1000"_s, u"lager 6204"_s),
                 std::optional<qint64>());
        QCOMPARE(receipt::findOpenLine(w.table.db(), u"EL/1001"_s, u"Lager 6204"_s),
                 std::optional<qint64>());
    }

    // "Alles" completes the line; closing the list moves it, the cancelled line and a line
    // completed elsewhere into this year's archive, which the first of them creates.
    void archive_movesCompleteLinesIntoTheYearsTable()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        const qint64 received = w.line(5, 3, 4);
        const qint64 cancelled = w.line(2, 0, 4);
        w.line(4, 4, 4, u"6204-2RS"_s, u"AB"_s, u"Riemen"_s); // completed at another place
        w.line(4, 1, 4, u"6204-2RS"_s, u"AB"_s, u"Filter"_s); // open
        QVERIFY(receipt::receive(w.table.db(), received, {ReceiptAction::All, {}, {}}, atToday())
                    .booked());
        QVERIFY(
            receipt::receive(w.table.db(), cancelled, {ReceiptAction::Cancel, {}, {}}, atToday())
                .booked());
        QVERIFY(!w.table.db().tableExists(u"arv2025"_s));

        QCOMPARE(backlogarchive::archiveCompleteLines(w.table.db(), today), std::optional<int>(3));
        RawConnection raw(w.table.file());
        QCOMPARE(
            raw.rows(u"SELECT Artikel, Menge, LMenge, LDatum, Auftrag FROM arv2025"
                     " ORDER BY Nr"_s),
            (QStringList{u"Lager 6204|5|5|2025-06-02|EL/1000"_s,
                         u"Lager 6204|0|0|2025-06-02|EL/1000"_s, u"Riemen|4|4|NULL|EL/1000"_s}));
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, LMenge FROM rstand"_s),
                 QStringList{u"Filter|4|1"_s});

        // Nothing complete: no archive of the new year yet.
        QCOMPARE(backlogarchive::archiveCompleteLines(w.table.db(), QDate(2026, 1, 2)),
                 std::optional<int>(0));
        QVERIFY(!w.table.db().tableExists(u"arv2026"_s));
        // The first complete line of the new year creates its table; last year's stays.
        QVERIFY(raw.exec({u"UPDATE rstand SET LMenge = Menge"_s}));
        QCOMPARE(backlogarchive::archiveCompleteLines(w.table.db(), QDate(2026, 1, 2)),
                 std::optional<int>(1));
        QCOMPARE(raw.rows(u"SELECT Artikel FROM arv2026"_s), QStringList{u"Filter"_s});
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM arv2025"_s).toInt(), 3);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 0);
    }

    // An archive of an older installation with fewer fields takes what it has; the archive
    // numbers its lines itself, so keys already used there do not collide.
    void archive_intoAnOlderArchive()
    {
        Workshop w;
        QVERIFY(w.table.isOk());
        RawConnection raw(w.table.file());
        const bool server = korvo::test::onServer();
        QVERIFY(
            raw.exec({u"CREATE TABLE arv2025 (Nr "_s + (server ? u"SERIAL"_s : u"INTEGER"_s)
                      + u" PRIMARY KEY, Artikel VARCHAR(100), Menge INTEGER, LMenge INTEGER)"_s}));
        const qint64 key = w.line(5, 5, 4);
        QVERIFY(raw.exec({u"INSERT INTO arv2025 (Nr, Artikel, Menge, LMenge) VALUES (%1, 'alt',"
                          " 1, 1)"_s.arg(key)}));
        // The other tool on the server numbers by the column's sequence, which it keeps past
        // its lines.
        if (server)
            QVERIFY(raw.exec(
                {u"SELECT setval(pg_get_serial_sequence('arv2025', 'nr'), %1)"_s.arg(key)}));
        QCOMPARE(backlogarchive::archiveCompleteLines(w.table.db(), today), std::optional<int>(1));
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, LMenge FROM arv2025 ORDER BY Nr"_s),
                 (QStringList{u"alt|1|1"_s, u"Lager 6204|5|5"_s}));
    }

    void archive_withoutBacklogTable()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QCOMPARE(backlogarchive::archiveCompleteLines(table.db(), today), std::optional<int>(0));
        QVERIFY(!table.db().tableExists(u"arv2025"_s));
    }
};

QTEST_GUILESS_MAIN(TestReceipt)
#include "tst_receipt.moc"

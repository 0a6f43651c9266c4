/*
 * Qt Test cases for executeOrder, which moves a supplier's basket lines from bank1 into the
 * backlog table rstand under a new order number. That number is a prefix joined to a counter kept
 * in auftragzaehler. Each test builds an ArticleTable fixture, adds basket lines and runs
 * executeOrder with an OrderRequest and OrderExecutionOptions. It then reads the tables back
 * through a separate RawConnection and compares exact rows; refused or interrupted orders compare
 * a snapshot taken before and after. The executable also serves as a worker process: when an
 * environment variable is set, main runs orderWorker instead of the tests, so several processes
 * can order against one database at once.
 */
#include "core/data/database.h"
#include "core/ordering/orderexecution.h"
#include "core/ordering/orderlist.h"
#include "core/ordering/temporaryarticle.h"
#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"

#include "support/databasefixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

// Registers OrderStep with the meta-type system so the interruption test can carry it in a data
// column and read it with QFETCH.
Q_DECLARE_METATYPE(OrderStep)

namespace {

// A fixed date, so the expected Bdatum and LDatum values can be written out as 2025-06-02.
const QDate today(2025, 6, 2);

// These are the values the backlog rows must show in place of the basket line's Besteller, KST and
// remark; the trailing blank of the cost centre is kept, as the expected "4711 " shows.
OrderRequest request(const QString &supplier)
{
    OrderRequest r;
    r.supplier = supplier;
    r.requester = u"Meier"_s;
    r.costCentre = u"4711 "_s;
    r.remark = u"Presse 3"_s;
    r.today = today;
    return r;
}

// Prefix EL/ and counter 1000, so the first number of a fresh database is EL/1000 unless the
// backlog or the counter table hold a higher one.
OrderExecutionOptions options(int counter = 1000)
{
    OrderExecutionOptions o;
    o.prefix = u"EL/"_s;
    o.counter = counter;
    return o;
}

// Adds one bank1 row with price 2.5, requester Huber and cost centre 99, values the ordered rows
// must no longer carry, and returns the fixture's key for it; without an order argument Auftrag
// stays null.
qint64 basketLine(ArticleTable &table, const QString &article, const QString &supplier,
                  int quantity, const QVariant &order = QVariant())
{
    return table.add({{u"Artikel"_s, article},
                      {u"LFirma"_s, supplier},
                      {u"Menge"_s, quantity},
                      {u"Preis"_s, 2.5},
                      {u"Besteller"_s, u"Huber"_s},
                      {u"KST"_s, u"99"_s},
                      {u"Auftrag"_s, order}});
}

// Everything an order changes, to compare before and after.
QStringList snapshot(RawConnection &raw, Database &db)
{
    // From bank1 only the columns an order writes are taken; rstand and auftragzaehler are added
    // only when they exist, as they may not before the first order.
    QStringList all = raw.rows(u"SELECT Nr, Artikel, LFirma, Menge, Auftrag, Bdatum, Besteller,"
                               " KST FROM bank1 ORDER BY Nr"_s);
    if (db.tableExists(u"rstand"_s))
        all += raw.rows(u"SELECT * FROM rstand ORDER BY Nr"_s);
    if (db.tableExists(u"auftragzaehler"_s))
        all += raw.rows(u"SELECT * FROM auftragzaehler"_s);
    return all;
}

// Four processes with eight orders each give 32 orders, which must use EL/1000 to EL/1031.
constexpr int kWorkstations = 4;
constexpr int kOrdersPerWorkstation = 8;

// A workstation in a process of its own (KORVO_TEST_ORDER_WORKER: the database's location,
// KORVO_TEST_ORDER_SUPPLIER: its supplier): puts one line in the basket and orders it, again
// and again, starting from the counter 1000 of its settings like every other workstation.
int orderWorker()
{
    Database db;
    // ExistingOnly makes a worker fail with exit code 3 rather than open a database of its own;
    // codes 3, 4 and 5 tell the failing stage apart, and the parent requires 0.
    if (!db.open(qEnvironmentVariable("KORVO_TEST_ORDER_WORKER"), Database::OpenMode::ExistingOnly))
        return 3;
    const QString supplier = qEnvironmentVariable("KORVO_TEST_ORDER_SUPPLIER");
    for (int i = 0; i < kOrdersPerWorkstation; ++i) {
        // The article name joins supplier and loop index, so each line is unique and the parent
        // can check that every one reached the backlog once.
        if (!db.exec(u"INSERT INTO bank1 (Artikel, LFirma, Menge, PE, BE) VALUES (?, ?, 1, 1, 1)"_s,
                     {u"%1 #%2"_s.arg(supplier).arg(i), supplier})) {
            std::fprintf(stderr, "basket line: %s\n", qPrintable(db.lastError()));
            return 4;
        }
        // Every worker passes the same configured counter 1000, so distinct numbers can only come
        // from the counter kept in the database.
        const OrderResult r = executeOrder(db, request(supplier), options());
        // One line per order means the order took only its own basket line and none of another
        // worker's.
        if (!r.ok() || r.lines != 1) {
            std::fprintf(stderr, "order: %s (%d lines)\n", qPrintable(r.error), r.lines);
            return 5;
        }
    }
    return 0;
}

} // namespace

// Each test slot sets up its own ArticleTable, so the tests share no rows.
class TestOrderExecution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Test mode keeps QStandardPaths away from the user's own locations.
        QStandardPaths::setTestModeEnabled(true);
    }

    // An order at "AB": the containment rule takes "ABC GmbH" along, a held-back line stays,
    // the order's temporary article goes into the backlog, the one made for another supplier
    // waits for its own order.
    void execute_movesListedLinesIntoTheBacklog()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        // Lager and Filter are at AB, Keilriemen at ABC GmbH, which contains AB, and Schlauch at
        // XY, which the AB order must not take.
        const qint64 ab = basketLine(table, u"Lager"_s, u"AB"_s, 3);
        const qint64 abc = basketLine(table, u"Keilriemen"_s, u"ABC GmbH"_s, 2);
        const qint64 held = basketLine(table, u"Filter"_s, u"AB"_s, 4);
        const qint64 other = basketLine(table, u"Schlauch"_s, u"XY"_s, 5);
        // One temporary article each for AB and XY; the parsed fields give quantity 1 and price 7,
        // which the backlog row shows.
        for (const QString &supplier : {u"AB"_s, u"XY"_s})
            QVERIFY(*addTemporaryArticle(
                table.db(),
                parseTemporaryArticle({u"1"_s, u"Einzelstück "_s + supplier, QString(), u"7"_s}),
                supplier, today));

        // Lower-case "ab" still matches AB and ABC GmbH, and the backlog rows carry the request's
        // spelling "ab" as LFirma; the held-back line is passed by key in the request.
        OrderRequest heldBack = request(u"ab"_s);
        heldBack.heldBack = {held};
        const OrderResult r = executeOrder(table.db(), heldBack, options());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.orderNumber, u"EL/1000"_s);
        QCOMPARE(r.counter, 1000);
        // Three lines: Lager, Keilriemen and AB's temporary article, with Filter held back.
        QCOMPARE(r.lines, 3);

        RawConnection raw(table.file());
        // Backlog rows come in article order, not basket order. Each carries the order number, the
        // request's requester, cost centre and remark, today's date and the line's price, with
        // LMenge 0.
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, LMenge, Auftrag, LFirma, Besteller, KST, Komm,"
                          " Bdatum, Preis FROM rstand ORDER BY Nr"_s),
                 (QStringList{u"Einzelstück AB|1|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|7"_s,
                              u"Keilriemen|2|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|2.5"_s,
                              u"Lager|3|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|2.5"_s}));
        // Ordered basket lines stay with quantity 0, both dates set to today and Besteller and KST
        // cleared, while AB's temporary article is gone from bank1. The held-back line and XY's
        // lines are untouched, and XY's temporary article keeps its xx mark.
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, Auftrag, Bdatum, LDatum, Besteller, KST FROM"
                          " bank1 ORDER BY Nr"_s),
                 (QStringList{u"Lager|0|NULL|2025-06-02|2025-06-02|NULL|NULL"_s,
                              u"Keilriemen|0|NULL|2025-06-02|2025-06-02|NULL|NULL"_s,
                              u"Filter|4|NULL|NULL|NULL|Huber|99"_s,
                              u"Schlauch|5|NULL|NULL|NULL|Huber|99"_s,
                              u"Einzelstück XY|1|xx|2025-06-02|2025-06-02|NULL|NULL"_s}));
        // The stored counter is one past the number just used.
        QCOMPARE(raw.scalar(u"SELECT AufVar FROM auftragzaehler"_s).toInt(), 1001);
        Q_UNUSED(ab);
        Q_UNUSED(abc);
        Q_UNUSED(other);

        // The held-back line is ordered by the next order; XY's one-off article by XY's.
        const OrderResult next = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY2(next.ok(), qPrintable(next.error));
        QCOMPARE(next.orderNumber, u"EL/1001"_s);
        QCOMPARE(next.lines, 1);
        const OrderResult xy = executeOrder(table.db(), request(u"XY"_s), options());
        // XY's order takes Schlauch and its temporary article, after which no xx row is left in
        // the basket.
        QCOMPARE(xy.lines, 2);
        QCOMPARE(raw.scalar(u"SELECT count(*) FROM bank1 WHERE Auftrag = 'xx'"_s).toInt(), 0);
    }

    // A mark "n" stored by an older version or left by a window that never closed holds
    // nothing back: the order takes the line and clears the mark.
    void execute_staleHoldBackMarkIsNoHoldBack()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        // Both lines carry the stored mark n, but only the first is at the ordered supplier.
        basketLine(table, u"Lager"_s, u"AB"_s, 3, u"n"_s);
        basketLine(table, u"Filter"_s, u"CD"_s, 2, u"n"_s);
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.lines, 1);
        RawConnection raw(table.file());
        // The CD line was not ordered, yet its mark is cleared as well.
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, Auftrag FROM bank1 ORDER BY Nr"_s),
                 (QStringList{u"Lager|0|NULL"_s, u"Filter|2|NULL"_s}));
    }

    // Exact: "Würth" orders Würth's lines, also from a line with several suppliers, but not
    // those of "Würth Industrie".
    void execute_exactSupplier()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Dübel"_s, u"Würth"_s, 3);
        basketLine(table, u"Anker"_s, u"Würth Industrie"_s, 2);
        basketLine(table, u"Bit"_s, u"Hoffmann, Würth"_s, 1);
        // With exactSupplier the term still ignores case and is found as one entry of the comma
        // list "Hoffmann, Würth", but it must equal a whole name, so Würth Industrie stays out.
        OrderRequest exact = request(u"würth"_s);
        exact.exactSupplier = true;
        const OrderResult r = executeOrder(table.db(), exact, options());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.lines, 2);
        RawConnection raw(table.file());
        QCOMPARE(raw.rows(u"SELECT Artikel FROM bank1 WHERE Menge > 0"_s), QStringList{u"Anker"_s});
    }

    // Numbers are unique: one that would be cut to the stored 15 characters is refused, with
    // nothing booked and the counter untouched.
    void execute_refusesANumberLongerThanItsField_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("number"); // empty: refused
        // Prefix and counter together may hold 15 characters: 11 plus the four digits of 1000 fit
        // exactly, 12 plus 4 do not, and a 15-character prefix leaves no room at all.
        QTest::newRow("15 characters of prefix") << u"WERKSTATT-NORD-"_s << 1000 << QString();
        QTest::newRow("12 characters of prefix") << u"WERKSTATT-NO"_s << 1000 << QString();
        QTest::newRow("fits exactly") << u"WERKSTATT-N"_s << 1000 << u"WERKSTATT-N1000"_s;
        // A 10-digit counter after a 6-character prefix gives 16 characters and is refused like a
        // long prefix.
        QTest::newRow("counter grown past the field") << u"WERKS/"_s << 1234567890 << QString();
    }
    void execute_refusesANumberLongerThanItsField()
    {
        QFETCH(QString, prefix);
        QFETCH(int, counter);
        QFETCH(QString, number);
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Lager"_s, u"AB"_s, 3);
        RawConnection raw(table.file());
        const QStringList before = snapshot(raw, table.db());
        OrderExecutionOptions o = options(counter);
        o.prefix = prefix;
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), o);
        // A refusal names the prefix, changes nothing in the snapshot and does not even create
        // rstand, so the length is checked before anything is written.
        if (number.isEmpty()) {
            QCOMPARE(r.failure, OrderResult::Failure::NumberTooLong);
            QVERIFY(r.error.contains(prefix));
            QCOMPARE(snapshot(raw, table.db()), before);
            QVERIFY(!table.db().tableExists(u"rstand"_s));
        } else {
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(r.orderNumber, number);
        }
    }

    // Only the numbers of the current prefix count: a new prefix may start again at 1, and a
    // prefix ending in a digit does not run into its counter.
    void counter_followsThePrefix_data()
    {
        QTest::addColumn<QStringList>("numbers");     // in the backlog
        QTest::addColumn<QVariantList>("counterRow"); // AufVar, AufFix of auftragzaehler
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("configured");
        QTest::addColumn<QString>("expected");
        // The stored counter 1001 belongs to EL/ and does not count for 2027/, so the configured 1
        // is used.
        QTest::newRow("deliberate restart")
            << QStringList{u"EL/1000"_s} << QVariantList{1001, u"EL/"_s} << u"2027/"_s << 1
            << u"2027/1"_s;
        // The backlog already holds 2027/4, so the next number under 2027/ is 5, above the
        // configured 1.
        QTest::newRow("restart, the new prefix already used")
            << QStringList{u"EL/1000"_s, u"2027/4"_s} << QVariantList{1001, u"EL/"_s} << u"2027/"_s
            << 1 << u"2027/5"_s;
        // With prefix "2026" the backlog numbers read as counters 996 and 995, so the next is 997,
        // equal to the configured value; the prefix's digits are not taken into the counter.
        QTest::newRow("prefix ending in a digit, older database")
            << QStringList{u"2026996"_s, u"2026995"_s} << QVariantList{} << u"2026"_s << 997
            << u"2026997"_s;
        // A counter row without an AufFix column counts for the prefix in use, so its 1200 wins
        // over the configured 1000.
        QTest::newRow("counter row of an older version")
            << QStringList{u"EL/1000"_s} << QVariantList{1200, QVariant()} << u"EL/"_s << 1000
            << u"EL/1200"_s;
        // The stored counter 4 belongs to 2027/; for EL/ the highest backlog number, 1400, gives
        // 1401.
        QTest::newRow("back to an old prefix")
            << QStringList{u"EL/1400"_s, u"2027/3"_s} << QVariantList{4, u"2027/"_s} << u"EL/"_s
            << 4 << u"EL/1401"_s;
    }
    void counter_followsThePrefix()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QVariantList, counterRow);
        QFETCH(QString, prefix);
        QFETCH(int, configured);
        QFETCH(QString, expected);
        ArticleTable table;
        QVERIFY(table.isOk());
        // rstand gets bank1's structure, so backlog numbers can be inserted before any order.
        QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        for (const QString &n : numbers)
            QVERIFY(
                table.db().exec(u"INSERT INTO rstand (Artikel, Auftrag) VALUES ('a', ?)"_s, {n}));
        if (!counterRow.isEmpty()) {
            // As an older version made it: without the prefix column.
            QVERIFY(table.db().exec(u"CREATE TABLE auftragzaehler (Nr INTEGER PRIMARY KEY,"
                                    " AufVar INTEGER NOT NULL)"_s));
            QVERIFY(
                table.db().exec(u"INSERT INTO auftragzaehler VALUES (1, ?)"_s, {counterRow.at(0)}));
            // A null second value leaves the table without an AufFix column.
            if (!counterRow.at(1).isNull()) {
                QVERIFY(
                    table.db().exec(u"ALTER TABLE auftragzaehler ADD COLUMN AufFix VARCHAR(15)"_s));
                QVERIFY(
                    table.db().exec(u"UPDATE auftragzaehler SET AufFix = ?"_s, {counterRow.at(1)}));
            }
        }
        basketLine(table, u"Lager"_s, u"AB"_s, 1);
        OrderExecutionOptions o = options(configured);
        o.prefix = prefix;
        // nextOrderCounter reports the number without booking anything, and it must agree with
        // what executeOrder then books.
        QCOMPARE(orderNumber(prefix, nextOrderCounter(table.db(), prefix, configured)), expected);
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), o);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.orderNumber, expected);
        // The next order continues the prefix.
        basketLine(table, u"Filter"_s, u"AB"_s, 1);
        const OrderResult next = executeOrder(table.db(), request(u"AB"_s), o);
        // The counter is now kept under the new prefix, so the following order is exactly one
        // higher.
        QCOMPARE(next.counter, r.counter + 1);
    }

    // The number on the letter is the number booked, or nothing is booked.
    void execute_numberTakenSinceTheLetter_refused()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Lager"_s, u"AB"_s, 3);
        basketLine(table, u"Filter"_s, u"CD"_s, 2);
        // The counter printed on the letter, read before any order: 1000.
        const int printed = nextOrderCounter(table.db(), u"EL/"_s, 1000);
        // Another order books EL/1000 in between.
        QVERIFY(executeOrder(table.db(), request(u"CD"_s), options()).ok()); // elsewhere
        RawConnection raw(table.file());
        const QStringList before = snapshot(raw, table.db());
        OrderExecutionOptions o = options();
        // expectedCounter makes executeOrder refuse unless it would still use the printed number.
        o.expectedCounter = printed;
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), o);
        QCOMPARE(r.failure, OrderResult::Failure::NumberChanged);
        // The error names both the printed number and the one now due.
        QVERIFY(r.error.contains(u"EL/1000"_s) && r.error.contains(u"EL/1001"_s));
        QCOMPARE(snapshot(raw, table.db()), before);
        // Reading the counter again gives 1001, and with that expectation the order goes through.
        o.expectedCounter = nextOrderCounter(table.db(), u"EL/"_s, 1000);
        QCOMPARE(executeOrder(table.db(), request(u"AB"_s), o).orderNumber, u"EL/1001"_s);
    }

    void execute_refusesEmptySupplierAndEmptyOrder_data()
    {
        QTest::addColumn<QString>("supplier");
        // The failure travels as an int, so the column needs no metatype for the enum.
        QTest::addColumn<int>("failure");
        QTest::newRow("empty supplier") << QString() << int(OrderResult::Failure::NoSupplier);
        // Blanks alone count as no supplier.
        QTest::newRow("blank supplier") << u"  "_s << int(OrderResult::Failure::NoSupplier);
        QTest::newRow("no basket line") << u"ZZ"_s << int(OrderResult::Failure::NoLines);
        // HB's only line is held back by key, which leaves nothing to order.
        QTest::newRow("only a held-back line") << u"HB"_s << int(OrderResult::Failure::NoLines);
    }
    void execute_refusesEmptySupplierAndEmptyOrder()
    {
        QFETCH(QString, supplier);
        QFETCH(int, failure);
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Lager"_s, u"AB"_s, 3);
        const qint64 held = basketLine(table, u"Filter"_s, u"HB"_s, 3);
        // A temporary article at AB is present too, so every refusal must leave such a row alone
        // as well.
        QVERIFY(*addTemporaryArticle(table.db(), parseTemporaryArticle({u"1"_s, u"x"_s, {}, {}}),
                                     u"AB"_s, today));
        RawConnection raw(table.file());
        const QStringList before = snapshot(raw, table.db());
        OrderRequest r0 = request(supplier);
        // The held-back key is passed in every row but matters only for HB.
        r0.heldBack = {held};
        const OrderResult r = executeOrder(table.db(), r0, options());
        QCOMPARE(int(r.failure), failure);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(snapshot(raw, table.db()), before);
        QVERIFY(!table.db().tableExists(u"rstand"_s));
    }

    // A failure at any point inside the booking leaves no trace, and the number is not used up.
    void execute_interruptedLeavesNoTrace_data()
    {
        // Each row names the step at which the booking is made to stop.
        QTest::addColumn<OrderStep>("step");
        QTest::newRow("counter taken") << OrderStep::CounterTaken;
        QTest::newRow("backlog written") << OrderStep::BacklogWritten;
        QTest::newRow("basket cleared") << OrderStep::BasketCleared;
        QTest::newRow("before commit") << OrderStep::BeforeCommit;
    }
    void execute_interruptedLeavesNoTrace()
    {
        QFETCH(OrderStep, step);
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Lager"_s, u"AB"_s, 3);
        basketLine(table, u"Filter"_s, u"AB"_s, 2);
        QVERIFY(*addTemporaryArticle(table.db(), parseTemporaryArticle({u"1"_s, u"x"_s, {}, {}}),
                                     u"XY"_s, today));
        // A backlog with an earlier order, so that its lines are compared too.
        QVERIFY(executeOrder(table.db(), request(u"XY"_s), options()).ok());
        // Kabel is added after that order, so AB has three lines.
        basketLine(table, u"Kabel"_s, u"AB"_s, 1);

        RawConnection raw(table.file());
        const QStringList before = snapshot(raw, table.db());
        OrderExecutionOptions failing = options();
        // continueAt is asked at each step and returns false only at the chosen one, which makes
        // executeOrder give up there.
        failing.continueAt = [step](OrderStep at) { return at != step; };
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), failing);
        // A stop at any step is reported as a database failure.
        QCOMPARE(r.failure, OrderResult::Failure::Database);
        QCOMPARE(snapshot(raw, table.db()), before);
        // No transaction is left open on the connection after the failure.
        QCOMPARE(table.db().transactionDepth(), 0);

        // EL/1000 went to XY's earlier order and the stopped order used up nothing, so the retry
        // gets EL/1001 and takes all three AB lines.
        const OrderResult retried = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY(retried.ok());
        QCOMPARE(retried.orderNumber, u"EL/1001"_s);
        QCOMPARE(retried.lines, 3);
    }

    // Supplier names are values, never SQL or patterns: "%" and "_" match only themselves.
    void execute_supplierNamesWithSqlCharacters_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("decoy"); // would be taken if the name were a pattern
        QTest::newRow("quote") << u"O'Brien"_s << u"OBrien"_s;
        QTest::newRow("double quote") << u"\"Metall\" AG"_s << u"Metall AG"_s;
        // As a LIKE pattern, "100%" would also match the decoy "1000 Werkzeug", and "A_B" would
        // match "AXB".
        QTest::newRow("percent") << u"100% Werkzeug"_s << u"1000 Werkzeug"_s;
        QTest::newRow("underscore") << u"A_B"_s << u"AXB"_s;
        // A name with a quote and a statement must be stored and matched as plain text.
        QTest::newRow("statement") << u"x'); DELETE FROM bank1;--"_s << u"x"_s;
        QTest::newRow("backslash") << u"C:\\Lager\\"_s << u"C:Lager"_s;
    }
    void execute_supplierNamesWithSqlCharacters()
    {
        QFETCH(QString, supplier);
        QFETCH(QString, decoy);
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Ziel"_s, supplier, 1);
        basketLine(table, u"Köder"_s, decoy, 1);
        const OrderResult r = executeOrder(table.db(), request(supplier), options());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.lines, 1);
        RawConnection raw(table.file());
        // Only the target line is in the backlog, with its supplier name unchanged.
        QCOMPARE(raw.rows(u"SELECT Artikel, LFirma FROM rstand"_s),
                 QStringList{u"Ziel|"_s + supplier});
        // The decoy stays in the basket with its quantity.
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge FROM bank1 ORDER BY Nr"_s),
                 (QStringList{u"Ziel|0"_s, u"Köder|1"_s}));
    }

    // auftrag.num missing or damaged gives a low counter; the numbers in the backlog and the
    // archives and the database counter keep the orders apart.
    void counter_neverReusesANumber()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        RawConnection raw(table.file());
        QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(table.db().ensureTableLike(u"arv2024"_s, u"bank1"_s));
        // EL/1500 in the backlog and EL/2100 in the archive table arv2024 are already in use.
        QVERIFY(raw.exec({u"INSERT INTO rstand (Artikel, Auftrag) VALUES ('a', 'EL/1500')"_s,
                          u"INSERT INTO arv2024 (Artikel, Auftrag) VALUES ('b', 'EL/2100')"_s}));
        basketLine(table, u"Lager"_s, u"AB"_s, 1);
        // A configured counter of 1 is below every used number, so the order takes the highest
        // used number plus one, EL/2101.
        OrderResult r = executeOrder(table.db(), request(u"AB"_s), options(1)); // counter lost
        QVERIFY(r.ok());
        QCOMPARE(r.orderNumber, u"EL/2101"_s);

        // Next order with the stale file counter: the database counter wins.
        basketLine(table, u"Filter"_s, u"AB"_s, 1);
        // The database counter now holds 2102 and wins over the configured 1.
        r = executeOrder(table.db(), request(u"AB"_s), options(1));
        QCOMPARE(r.orderNumber, u"EL/2102"_s);

        // A file counter ahead of the database (set by hand) wins as well.
        basketLine(table, u"Kabel"_s, u"AB"_s, 1);
        // A configured counter above the database's is taken as it is, and the stored counter
        // moves to one past it.
        r = executeOrder(table.db(), request(u"AB"_s), options(3000));
        QCOMPARE(r.orderNumber, u"EL/3000"_s);
        QCOMPARE(raw.scalar(u"SELECT AufVar FROM auftragzaehler"_s).toInt(), 3001);
    }

    // The settings' overload writes auftrag.num after the order is booked.
    void execute_writesTheCounterFile()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QTemporaryDir home;
        Config config;
        Language language;
        ConfigStore store(config, language);
        // auftrag.num is expected in this directory, which is given with a trailing slash.
        config.Pfadexe = home.path() + u'/';
        config.AufFix = u"W"_s;
        // The settings' prefix W and counter 41 give the number W41.
        config.AufVar = 41;
        basketLine(table, u"Lager"_s, u"AB"_s, 1);
        QString writeError;
        const OrderResult r =
            executeOrder(table.db(), config, store, request(u"AB"_s), false, &writeError);
        QVERIFY(r.ok());
        QCOMPARE(r.orderNumber, u"W41"_s);
        // After booking, the settings hold the next counter, 42, and the file must hold the same
        // value.
        QCOMPARE(config.AufVar, 42);
        QVERIFY2(writeError.isEmpty(), qPrintable(writeError));
        QFile file(home.filePath(u"auftrag.num"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed(), QByteArray("42"));
    }

    // 500 lines, more than one statement's worth of keys.
    void execute_manyLines()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        RawConnection raw(table.file());
        QStringList inserts;
        // 900 rows, with odd indexes at AB and even ones at CD, so each supplier has 450.
        for (int i = 0; i < 900; ++i)
            inserts
                << u"INSERT INTO bank1 (Artikel, LFirma, Menge, PE, BE) VALUES ('A%1', '%2', 1, 1, 1)"_s
                       .arg(i)
                       .arg(i % 2 ? u"AB"_s : u"CD"_s);
        // The inserts run inside one transaction on the raw connection.
        QVERIFY(raw.exec({u"BEGIN"_s}));
        QVERIFY(raw.exec(inserts));
        QVERIFY(raw.exec({u"COMMIT"_s}));
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY(r.ok());
        QCOMPARE(r.lines, 450);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 450);
        // CD's 450 lines stay in the basket.
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM bank1 WHERE Menge > 0"_s).toInt(), 450);
    }

    // Four workstations place the very first orders of a database at the same moment: the
    // counter table and row are made once, every order gets its own number, and every basket
    // line lands in the backlog exactly once.
    void fourWorkstations_orderAtOnce_distinctNumbers()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QList<QProcess *> workers;
        for (int i = 0; i < kWorkstations; ++i) {
            // Each worker is this executable started again, with the database location and its own
            // supplier in the environment, so main runs orderWorker.
            auto *p = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"KORVO_TEST_ORDER_WORKER"_s, table.location());
            env.insert(u"KORVO_TEST_ORDER_SUPPLIER"_s, u"Lieferant %1"_s.arg(i));
            p->setProcessEnvironment(env);
            // Worker stderr is forwarded, so the message a worker prints before a non-zero exit
            // appears in the test output.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {});
            workers.append(p);
        }
        for (QProcess *p : std::as_const(workers)) {
            // Each worker gets up to 60 seconds to finish.
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        qDeleteAll(workers);

        const int total = kWorkstations * kOrdersPerWorkstation;
        RawConnection raw(table.file());
        // Each row comes back as Auftrag|Artikel; section splits it at the first bar.
        const QStringList lines = raw.rows(u"SELECT Auftrag, Artikel FROM rstand"_s);
        QCOMPARE(lines.size(), total);
        QSet<QString> numbers;
        QSet<QString> articles;
        for (const QString &line : lines) {
            numbers.insert(line.section(u'|', 0, 0));
            articles.insert(line.section(u'|', 1));
        }
        QSet<QString> expectedNumbers;
        QSet<QString> expectedArticles;
        // Together with the row count of 32, equal sets mean that no number and no article appears
        // twice and none is missing.
        for (int n = 0; n < total; ++n)
            expectedNumbers.insert(u"EL/%1"_s.arg(1000 + n));
        for (int w = 0; w < kWorkstations; ++w) {
            for (int i = 0; i < kOrdersPerWorkstation; ++i)
                expectedArticles.insert(u"Lieferant %1 #%2"_s.arg(w).arg(i));
        }
        QCOMPARE(numbers, expectedNumbers);
        QCOMPARE(articles, expectedArticles);
        // A single counter row with key 1 and AufVar 1032 shows that the table and its row were
        // created once.
        QCOMPARE(raw.rows(u"SELECT Nr, AufVar FROM auftragzaehler"_s),
                 QStringList{u"1|%1"_s.arg(1000 + total)});
        // No basket line is left with a quantity.
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM bank1 WHERE Menge > 0"_s).toInt(), 0);
    }
};

int main(int argc, char **argv)
{
    // The application object exists on both paths, since QProcess and applicationFilePath rely on
    // it.
    QCoreApplication app(argc, argv);
    // A worker process returns orderWorker's exit code without running any test.
    if (qEnvironmentVariableIsSet("KORVO_TEST_ORDER_WORKER"))
        return orderWorker();
    TestOrderExecution test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_orderexecution.moc"

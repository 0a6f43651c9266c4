#include "core/data/database.h"
#include "core/ordering/orderexecution.h"
#include "core/ordering/orderlist.h"
#include "core/ordering/temporaryarticle.h"
#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"

#include "support/databasefixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

Q_DECLARE_METATYPE(OrderStep)

namespace {

const QDate today(2025, 6, 2);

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

OrderExecutionOptions options(int counter = 1000)
{
    OrderExecutionOptions o;
    o.prefix = u"EL/"_s;
    o.counter = counter;
    return o;
}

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
QStringList snapshot(RawConnection &raw)
{
    QStringList all = raw.rows(u"SELECT Nr, Artikel, LFirma, Menge, Auftrag, Bdatum, Besteller,"
                               " KST FROM bank1 ORDER BY Nr"_s);
    const bool backlog =
        raw.scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'rstand'"_s).toInt() > 0;
    if (backlog)
        all += raw.rows(u"SELECT * FROM rstand ORDER BY Nr"_s);
    const bool counter =
        raw.scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'auftragzaehler'"_s).toInt()
        > 0;
    if (counter)
        all += raw.rows(u"SELECT * FROM auftragzaehler"_s);
    return all;
}

} // namespace

class TestOrderExecution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An order at "AB": the containment rule takes "ABC GmbH" along, a held-back line stays,
    // both temporary articles go (the one at another supplier without being ordered).
    void execute_movesListedLinesIntoTheBacklog()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 ab = basketLine(table, u"Lager"_s, u"AB"_s, 3);
        const qint64 abc = basketLine(table, u"Keilriemen"_s, u"ABC GmbH"_s, 2);
        const qint64 held = basketLine(table, u"Filter"_s, u"AB"_s, 4, u"n"_s);
        const qint64 other = basketLine(table, u"Schlauch"_s, u"XY"_s, 5);
        for (const QString &supplier : {u"AB"_s, u"XY"_s})
            QVERIFY(*addTemporaryArticle(
                table.db(),
                parseTemporaryArticle({u"1"_s, u"Einzelstück "_s + supplier, QString(), u"7"_s}),
                supplier, today));

        const OrderResult r = executeOrder(table.db(), request(u"ab"_s), options());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.orderNumber, u"EL/1000"_s);
        QCOMPARE(r.counter, 1000);
        QCOMPARE(r.lines, 3);

        RawConnection raw(table.file());
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge, LMenge, Auftrag, LFirma, Besteller, KST, Komm,"
                          " Bdatum, Preis FROM rstand ORDER BY Nr"_s),
                 (QStringList{u"Einzelstück AB|1|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|7"_s,
                              u"Keilriemen|2|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|2.5"_s,
                              u"Lager|3|0|EL/1000|ab|Meier|4711 |Presse 3|2025-06-02|2.5"_s}));
        QCOMPARE(raw.rows(u"SELECT Nr, Menge, Auftrag, Bdatum, LDatum, Besteller, KST FROM bank1"
                          " ORDER BY Nr"_s),
                 (QStringList{u"%1|0|NULL|2025-06-02|2025-06-02|NULL|NULL"_s.arg(ab),
                              u"%1|0|NULL|2025-06-02|2025-06-02|NULL|NULL"_s.arg(abc),
                              u"%1|4|n|NULL|NULL|Huber|99"_s.arg(held),
                              u"%1|5|NULL|NULL|NULL|Huber|99"_s.arg(other)}));
        QCOMPARE(raw.scalar(u"SELECT AufVar FROM auftragzaehler"_s).toInt(), 1001);

        // The held-back line is ordered by the next order once released.
        QCOMPARE(releaseHeldBackLines(table.db()), std::optional<int>(1));
        const OrderResult next = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY2(next.ok(), qPrintable(next.error));
        QCOMPARE(next.orderNumber, u"EL/1001"_s);
        QCOMPARE(next.lines, 1);
    }

    void execute_refusesEmptySupplierAndEmptyOrder_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<int>("failure");
        QTest::newRow("empty supplier") << QString() << int(OrderResult::Failure::NoSupplier);
        QTest::newRow("blank supplier") << u"  "_s << int(OrderResult::Failure::NoSupplier);
        QTest::newRow("no basket line") << u"ZZ"_s << int(OrderResult::Failure::NoLines);
        QTest::newRow("only a held-back line") << u"HB"_s << int(OrderResult::Failure::NoLines);
    }
    void execute_refusesEmptySupplierAndEmptyOrder()
    {
        QFETCH(QString, supplier);
        QFETCH(int, failure);
        ArticleTable table;
        QVERIFY(table.isOk());
        basketLine(table, u"Lager"_s, u"AB"_s, 3);
        basketLine(table, u"Filter"_s, u"HB"_s, 3, u"n"_s);
        QVERIFY(*addTemporaryArticle(table.db(), parseTemporaryArticle({u"1"_s, u"x"_s, {}, {}}),
                                     u"AB"_s, today));
        RawConnection raw(table.file());
        const QStringList before = snapshot(raw);
        const OrderResult r = executeOrder(table.db(), request(supplier), options());
        QCOMPARE(int(r.failure), failure);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(snapshot(raw), before);
        QVERIFY(!table.db().tableExists(u"rstand"_s));
    }

    // A failure at any point inside the booking leaves no trace, and the number is not used up.
    void execute_interruptedLeavesNoTrace_data()
    {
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
        basketLine(table, u"Kabel"_s, u"AB"_s, 1);

        RawConnection raw(table.file());
        const QStringList before = snapshot(raw);
        OrderExecutionOptions failing = options();
        failing.continueAt = [step](OrderStep at) { return at != step; };
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), failing);
        QCOMPARE(r.failure, OrderResult::Failure::Database);
        QCOMPARE(snapshot(raw), before);
        QCOMPARE(table.db().transactionDepth(), 0);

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
        QTest::newRow("percent") << u"100% Werkzeug"_s << u"1000 Werkzeug"_s;
        QTest::newRow("underscore") << u"A_B"_s << u"AXB"_s;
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
        QCOMPARE(raw.rows(u"SELECT Artikel, LFirma FROM rstand"_s),
                 QStringList{u"Ziel|"_s + supplier});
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
        QVERIFY(raw.exec({u"INSERT INTO rstand (Artikel, Auftrag) VALUES ('a', 'EL/1500')"_s,
                          u"INSERT INTO arv2024 (Artikel, Auftrag) VALUES ('b', 'EL/2100')"_s}));
        basketLine(table, u"Lager"_s, u"AB"_s, 1);
        OrderResult r = executeOrder(table.db(), request(u"AB"_s), options(1)); // counter lost
        QVERIFY(r.ok());
        QCOMPARE(r.orderNumber, u"EL/2101"_s);

        // Next order with the stale file counter: the database counter wins.
        basketLine(table, u"Filter"_s, u"AB"_s, 1);
        r = executeOrder(table.db(), request(u"AB"_s), options(1));
        QCOMPARE(r.orderNumber, u"EL/2102"_s);

        // A file counter ahead of the database (set by hand) wins as well.
        basketLine(table, u"Kabel"_s, u"AB"_s, 1);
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
        config.Pfadexe = home.path() + u'/';
        config.AufFix = u"W"_s;
        config.AufVar = 41;
        basketLine(table, u"Lager"_s, u"AB"_s, 1);
        QString writeError;
        const OrderResult r =
            executeOrder(table.db(), config, store, request(u"AB"_s), false, &writeError);
        QVERIFY(r.ok());
        QCOMPARE(r.orderNumber, u"W41"_s);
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
        for (int i = 0; i < 900; ++i)
            inserts
                << u"INSERT INTO bank1 (Artikel, LFirma, Menge, PE, BE) VALUES ('A%1', '%2', 1, 1, 1)"_s
                       .arg(i)
                       .arg(i % 2 ? u"AB"_s : u"CD"_s);
        QVERIFY(raw.exec({u"BEGIN"_s}));
        QVERIFY(raw.exec(inserts));
        QVERIFY(raw.exec({u"COMMIT"_s}));
        const OrderResult r = executeOrder(table.db(), request(u"AB"_s), options());
        QVERIFY(r.ok());
        QCOMPARE(r.lines, 450);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM rstand"_s).toInt(), 450);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM bank1 WHERE Menge > 0"_s).toInt(), 450);
    }
};

QTEST_GUILESS_MAIN(TestOrderExecution)
#include "tst_orderexecution.moc"

/*
 * Qt Test cases for the order list. OrderListFilter decides which lines of the basket, the backlog
 * or an archive are listed, and listOrderLines, acceptedLines and suppliersOfOrder apply it to
 * tables or to OrderLine values. Further cases cover the order sum and its German text, the
 * clipboard text and the parsing and checks of typed temporary articles. Others cover the
 * cost-centre cut, the requester and order-number helpers, and the variables reports resolve by
 * name. Pure cases build OrderLine values with the helpers below; database cases use an
 * ArticleTable fixture and read back through a RawConnection.
 */
#include "core/data/database.h"
#include "core/ordering/order.h"
#include "core/ordering/orderlist.h"
#include "core/ordering/orderreportvariables.h"
#include "core/ordering/temporaryarticle.h"
#include "core/shell/config.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

// Registered so the data tables can carry these types in their columns.
Q_DECLARE_METATYPE(OrderListMode)
Q_DECLARE_METATYPE(ArchiveCheck)
Q_DECLARE_METATYPE(OrderLine)

namespace {

// A null variant becomes no value and anything else its text, matching the optional fields of
// OrderLine.
std::optional<QString> text(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional(v.toString());
}

// Supplier and order mark may be null, and received defaults to 0.
OrderLine line(const QVariant &supplier, qint64 quantity, qint64 received = 0,
               const QVariant &order = QVariant())
{
    OrderLine l;
    l.article = u"Kugellager 6204"_s;
    l.supplier = text(supplier);
    l.quantity = quantity;
    l.received = received;
    l.order = text(order);
    return l;
}

// Only non-null arguments are set, so a null price, quantity or price unit leaves that field at
// its default; the sum tests use this to model missing values.
OrderLine valued(const QVariant &price, const QVariant &quantity, const QVariant &priceUnit)
{
    OrderLine l;
    if (!price.isNull())
        l.price = Money::fromVariant(price);
    if (!quantity.isNull())
        l.quantity = quantity.toLongLong();
    if (!priceUnit.isNull())
        l.priceUnit = priceUnit.toLongLong();
    return l;
}

} // namespace

class TestOrderList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }

    void accepts_data()
    {
        QTest::addColumn<OrderListMode>("mode");
        QTest::addColumn<QString>("supplierTerm");
        QTest::addColumn<OrderLine>("line");
        QTest::addColumn<bool>("accepted");
        const auto order = OrderListMode::Order;
        QTest::newRow("same supplier") << order << u"Müller"_s << line(u"Müller"_s, 1) << true;
        // Case and blanks are ignored on both sides, so "ab c" matches "A Bc".
        QTest::newRow("case and blanks ignored")
            << order << u"ab c"_s << line(u"A Bc"_s, 1) << true;
        // A match means the term is contained in the name, not the other way round.
        QTest::newRow("containment lists the longer name")
            << order << u"AB"_s << line(u"ABC GmbH"_s, 1) << true;
        QTest::newRow("a comma list lists each supplier")
            << order << u"Würth"_s << line(u"Hoffmann, Würth"_s, 1) << true;
        QTest::newRow("the longer term does not list the shorter name")
            << order << u"ABC GmbH"_s << line(u"AB"_s, 1) << false;
        // A line without a supplier never matches a non-empty term, whatever characters the term
        // has.
        QTest::newRow("null supplier never matches")
            << order << u"x"_s << line(QVariant(), 1) << false;
        QTest::newRow("null supplier with a term that is part of the marker")
            << order << u"6"_s << line(QVariant(), 1) << false;
        QTest::newRow("null supplier is not the marker text")
            << order << u"xy6y"_s << line(QVariant(), 1) << false;
        // An empty term accepts every line, even one without a supplier.
        QTest::newRow("empty term lists every supplier")
            << order << QString() << line(QVariant(), 1) << true;
        // In order mode the mark n holds a line back, while xx, the mark of a temporary article,
        // does not.
        QTest::newRow("held back") << order << u"AB"_s << line(u"AB"_s, 1, 0, u"n"_s) << false;
        QTest::newRow("temporary article")
            << order << u"AB"_s << line(u"AB"_s, 1, 0, u"xx"_s) << true;
        // Only positive quantities count as being in the basket.
        QTest::newRow("not in the basket") << order << u"AB"_s << line(u"AB"_s, 0) << false;
        QTest::newRow("negative quantity") << order << u"AB"_s << line(u"AB"_s, -1) << false;
        const auto backlog = OrderListMode::Backlog;
        // The backlog lists a line while less has been received than ordered; 5 of 5 or 6 of 5
        // ends it.
        QTest::newRow("backlog open") << backlog << u"AB"_s << line(u"AB"_s, 5, 2) << true;
        QTest::newRow("backlog complete") << backlog << u"AB"_s << line(u"AB"_s, 5, 5) << false;
        QTest::newRow("backlog over-delivered")
            << backlog << u"AB"_s << line(u"AB"_s, 5, 6) << false;
        const auto archive = OrderListMode::Archive;
        // The archive works the other way: complete lines, a cancelled 0 of 0 included, are listed
        // and open ones are not.
        QTest::newRow("archive complete") << archive << u"AB"_s << line(u"AB"_s, 5, 5) << true;
        QTest::newRow("archive cancelled") << archive << u"AB"_s << line(u"AB"_s, 0, 0) << true;
        QTest::newRow("archive open") << archive << u"AB"_s << line(u"AB"_s, 5, 2) << false;
    }
    void accepts()
    {
        QFETCH(OrderListMode, mode);
        QFETCH(QString, supplierTerm);
        QFETCH(OrderLine, line);
        QFETCH(bool, accepted);
        OrderListFilter filter(mode);
        filter.setSupplier(supplierTerm);
        QCOMPARE(filter.accepts(line), accepted);
    }

    // The terms of the backlog and archive queries, the date range and the check lists; an
    // archive of 2008 or earlier has no Besteller, Komm, KST or delivery date to compare.
    void archiveTerms_data()
    {
        QTest::addColumn<QString>("requesterTerm");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<ArchiveCheck>("check");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("accepted");
        const QDate none;
        const auto all = ArchiveCheck::None;
        QTest::newRow("requester contained") << u"mei"_s << none << all << false << true;
        QTest::newRow("requester not contained") << u"huber"_s << none << all << false << false;
        QTest::newRow("delivered in the range")
            << QString() << QDate(2024, 3, 1) << all << false << true;
        QTest::newRow("delivered before the range")
            << QString() << QDate(2024, 3, 6) << all << false << false;
        // With setLegacyArchive the line is refused even though no date range is set here.
        QTest::newRow("old archive: no delivery date") << QString() << none << all << true << false;
        QTest::newRow("without price: priced line")
            << QString() << none << ArchiveCheck::WithoutPrice << false << false;
        // This line carries a price, so WithoutPrice refuses it, while OutsidePriceFilter accepts
        // it.
        QTest::newRow("outside the price filter: marked")
            << QString() << none << ArchiveCheck::OutsidePriceFilter << false << true;
    }
    void archiveTerms()
    {
        QFETCH(QString, requesterTerm);
        QFETCH(QDate, from);
        QFETCH(ArchiveCheck, check);
        QFETCH(bool, legacy);
        QFETCH(bool, accepted);
        // One complete archive line, against which each row varies a single filter term.
        OrderLine l = line(u"AB"_s, 5, 5);
        l.requester = u"Meier"_s;
        l.deliveryDate = QDate(2024, 3, 5);
        l.price = Money::fromDouble(9.5);
        l.minimum = 12345;
        OrderListFilter filter(OrderListMode::Archive);
        filter.setRequester(requesterTerm);
        // Without a from-date no date range is set.
        if (from.isValid())
            filter.setDateRange(from, QDate(2024, 12, 31));
        filter.setCheck(check);
        filter.setLegacyArchive(legacy);
        QCOMPARE(filter.accepts(l), accepted);
    }

    // On a real table: containment, a comma list, a held-back line and a supplier name that
    // would be a pattern in SQL.
    void listOrderLines_onTheBasket()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 ab =
            table.add({{u"Artikel"_s, u"b"_s}, {u"LFirma"_s, u"AB"_s}, {u"Menge"_s, 1}});
        const qint64 abc =
            table.add({{u"Artikel"_s, u"a"_s}, {u"LFirma"_s, u"ABC GmbH"_s}, {u"Menge"_s, 2}});
        // "X, A B" lists "A B", which matches "ab" once blanks are ignored.
        const qint64 list =
            table.add({{u"Artikel"_s, u"c"_s}, {u"LFirma"_s, u"X, A B"_s}, {u"Menge"_s, 3}});
        // Line d carries the mark n and e has no quantity; f at AXB does not contain "ab".
        table.add({{u"Artikel"_s, u"d"_s},
                   {u"LFirma"_s, u"AB"_s},
                   {u"Menge"_s, 4},
                   {u"Auftrag"_s, u"n"_s}});
        table.add({{u"Artikel"_s, u"e"_s}, {u"LFirma"_s, u"AB"_s}, {u"Menge"_s, 0}});
        table.add({{u"Artikel"_s, u"f"_s}, {u"LFirma"_s, u"AXB"_s}, {u"Menge"_s, 1}});
        // The table is given as "bank1.db" and read as bank1.
        const KeyedResult r =
            listOrderLines(table.db(), u"bank1.db"_s, OrderListFilter::forOrder(u"ab"_s));
        QVERIFY(r.ok());
        // Keys come sorted by article name a, b, c, not by key.
        QCOMPARE(r.keys, (QList<qint64>{abc, ab, list})); // by article name

        const qint64 pattern =
            table.add({{u"Artikel"_s, u"g"_s}, {u"LFirma"_s, u"A_B"_s}, {u"Menge"_s, 1}});
        // The underscore matches only itself, so f at AXB stays out.
        QCOMPARE(listOrderLines(table.db(), u"bank1"_s, OrderListFilter::forOrder(u"A_B"_s)).keys,
                 QList<qint64>{pattern});
        // rstand does not exist yet, so the listing fails rather than returning an empty list.
        QVERIFY(!listOrderLines(table.db(), u"rstand"_s, OrderListFilter::forOrder(u"x"_s)).ok());
    }

    // An archive table of 2008 lacks Besteller, Komm and KST: its lines have no delivery date
    // to compare, so the date range of the archive query lists none of them.
    void listOrderLines_oldArchiveWithoutRequesterFields()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QVERIFY(table.db().ensureTableLike(u"arv2024"_s, u"bank1"_s));
        RawConnection raw(table.file());
        // On the server such a table arrives by copying the database, which gives every
        // table without a key of its own the hidden one.
        const QString hiddenKey =
            korvo::test::onServer() ? u"korvo_key BIGSERIAL PRIMARY KEY, "_s : QString();
        // arv2008 is made by hand with only the old columns, while arv2024 has bank1's full
        // structure.
        QVERIFY(raw.exec({u"CREATE TABLE arv2008 ("_s + hiddenKey
                              + u"Artikel VARCHAR(100), LFirma VARCHAR(120), Menge INTEGER,"
                                " LMenge INTEGER, LDatum DATE, Auftrag VARCHAR(20))"_s,
                          u"INSERT INTO arv2008 (Artikel, LFirma, Menge, LMenge, LDatum, Auftrag)"
                          " VALUES ('a', 'AB', 2, 2, '2008-05-01', 'EL/7')"_s,
                          u"INSERT INTO arv2024 (Artikel, LFirma, Menge, LMenge, LDatum)"
                          " VALUES ('a', 'AB', 2, 2, '2024-05-01')"_s}));
        OrderListFilter filter(OrderListMode::Archive);
        filter.setSupplier(u"AB"_s);
        filter.setDateRange(QDate(2000, 1, 1), QDate(2030, 1, 1));
        // The line in the full table is listed within the range.
        QCOMPARE(listOrderLines(table.db(), u"arv2024"_s, filter).keys.size(), 1);
        const KeyedResult old = listOrderLines(table.db(), u"arv2008"_s, filter);
        // Listing the old table succeeds but gives no lines.
        QVERIFY(old.ok());
        QVERIFY(old.keys.isEmpty());
    }

    // Holding back lives in the filter: the table is not written, so nothing is left behind
    // when the window is gone. A mark stored by an older version is released in one go.
    void holdBack_keptOutOfTheListWithoutWriting()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 a =
            table.add({{u"Artikel"_s, u"a"_s}, {u"LFirma"_s, u"AB"_s}, {u"Menge"_s, 1}});
        const qint64 b =
            table.add({{u"Artikel"_s, u"b"_s}, {u"LFirma"_s, u"AB"_s}, {u"Menge"_s, 2}});
        const qint64 c =
            table.add({{u"Artikel"_s, u"c"_s}, {u"LFirma"_s, u"AB"_s}, {u"Menge"_s, 3}});
        const qint64 stale = table.add({{u"Artikel"_s, u"d"_s},
                                        {u"LFirma"_s, u"AB"_s},
                                        {u"Menge"_s, 4},
                                        {u"Auftrag"_s, u"n"_s}});
        auto filter = OrderListFilter::forOrder(u"AB"_s);
        // Held-back keys go to the filter, so a and c leave the list; d stays out too, because its
        // stored mark n still holds it back in the listing.
        filter.setHeldBack({a, c});
        QCOMPARE(listOrderLines(table.db(), u"bank1"_s, filter).keys, QList<qint64>{b});
        RawConnection raw(table.file());
        // The table is unchanged: only the stored mark on d remains.
        QCOMPARE(raw.rows(u"SELECT Menge, Auftrag FROM bank1 ORDER BY Nr"_s),
                 (QStringList{u"1|NULL"_s, u"2|NULL"_s, u"3|NULL"_s, u"4|n"_s}));
        filter.setHeldBack({});
        // releaseHeldBackLines clears stored marks and returns how many lines it released, here d
        // alone.
        QCOMPARE(releaseHeldBackLines(table.db()), std::optional<int>(1));
        // With the held-back set empty and the mark gone, all four lines are listed.
        QCOMPARE(listOrderLines(table.db(), u"bank1"_s, filter).keys,
                 (QList<qint64>{a, b, c, stale}));
    }

    // An order at a name that is part of others: which suppliers it takes in, and the exact
    // rule that orders one of them alone. A line with several suppliers counts under each.
    void suppliersOfOrder_andExactSupplier()
    {
        OrderLine wuerth = line(u"Würth"_s, 1);
        wuerth.key = 1;
        OrderLine industrie = line(u"Würth Industrie"_s, 1);
        industrie.key = 2;
        OrderLine both = line(u"Hoffmann, Würth"_s, 1);
        both.key = 3;
        OrderLine other = line(u"Hoffmann"_s, 1);
        other.key = 4;
        const QList<OrderLine> lines{wuerth, industrie, both, other};

        // Each matching supplier name comes back once: "Hoffmann, Würth" adds Würth, already
        // present, but not Hoffmann, which does not match.
        OrderListFilter filter = OrderListFilter::forOrder(u"würth"_s);
        QCOMPARE(suppliersOfOrder(lines, filter), (QStringList{u"Würth"_s, u"Würth Industrie"_s}));
        // Without the exact rule three lines are accepted; with it Würth Industrie drops out,
        // leaving keys 1 and 3.
        QCOMPARE(acceptedLines(lines, filter).size(), 3);
        filter.setSupplierExact(true);
        QList<qint64> keys;
        for (const OrderLine &l : acceptedLines(lines, filter))
            keys << l.key;
        QCOMPARE(keys, (QList<qint64>{1, 3}));
        // "h" is in every name, so all three come back sorted, each once; "ff" is only in
        // Hoffmann.
        QCOMPARE(suppliersOfOrder(lines, OrderListFilter::forOrder(u"h"_s)),
                 (QStringList{u"Hoffmann"_s, u"Würth"_s, u"Würth Industrie"_s}));
        QCOMPARE(suppliersOfOrder(lines, OrderListFilter::forOrder(u"ff"_s)),
                 QStringList{u"Hoffmann"_s});
    }

    void sum_data()
    {
        QTest::addColumn<QList<OrderLine>>("lines");
        QTest::addColumn<QString>("german");
        // The sum is shown to seven significant digits, so 123456.78 becomes 123.456,80.
        QTest::newRow("seven significant digits")
            << QList<OrderLine>{valued(123456.78, 1, 1)} << u"123.456,80 €"_s;
        // With price unit 100 the value is 12.4 × 3 ÷ 100 = 0.372, shown as 0,37.
        QTest::newRow("price per hundred") << QList<OrderLine>{valued(12.4, 3, 100)} << u"0,37 €"_s;
        // The letter prints a line without a price unit as a price per piece: the sum too.
        QTest::newRow("PE 0 and PE null count as pieces, price or quantity null are skipped")
            << QList<OrderLine>{valued(10, 2, 0), valued(10, 2, QVariant()),
                                valued(QVariant(), 2, 1), valued(10, QVariant(), 1),
                                valued(2.5, 4, 1)}
            << u"50,00 €"_s;
        // No lines give a sum of zero, not a missing sum.
        QTest::newRow("no lines") << QList<OrderLine>{} << u"0,00 €"_s;
    }
    void sum()
    {
        QFETCH(QList<OrderLine>, lines);
        QFETCH(QString, german);
        // Every line in these rows fits, so there is a sum to show.
        QVERIFY(orderSum(lines));
        QString shown = orderSumText(*orderSum(lines), QLocale(QLocale::German, QLocale::Germany));
        // The German amount may use a no-break space before the euro sign, so it is turned into a
        // plain blank for the comparison.
        shown.replace(QChar(0xA0), u' ');
        QCOMPARE(shown, german);
    }

    // Quantities and prices whose product or total does not fit are no sum at all, never a
    // wrapped-around one.
    void sum_tooLargeIsNone()
    {
        // Price times quantity overflows, so there is no sum.
        const OrderLine huge = valued(99999999999.0, std::numeric_limits<qint64>::max() / 2, 1);
        QVERIFY(!orderSum({huge}));
        // One line with this quantity fits alone, but two of them exceed the range of the total.
        const qint64 big = std::numeric_limits<qint64>::max() / 10000 / 2 + 1;
        QVERIFY(!orderSum({valued(1, big, 1), valued(1, big, 1)}));
        QVERIFY(orderSum({valued(1, big, 1)}));
    }

    // The sum is written in the locale the reports print their amounts in, whatever the
    // process locale is: a C locale gives German amounts, as the letter's lines are.
    void sumText_followsTheReportLocale()
    {
        // The previous default locale is kept and restored before comparing, so a failed
        // comparison cannot leave the C locale in place for later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale::c());
        // With no locale given, the report locale is used rather than the C default just set.
        QString shown = orderSumText(Money::fromDouble(3576.5));
        QLocale::setDefault(previous);
        shown.replace(QChar(0xA0), u' ');
        QCOMPARE(shown, u"3.576,50 €"_s);
    }

    void clipboard()
    {
        QList<OrderLine> lines;
        OrderLine pieces = valued(2.5, 4, 1);
        pieces.quantityUnit = 1;
        pieces.article = u"Schraube"_s;
        pieces.partNumber = u"M6"_s;
        OrderLine metres = valued(10, 12, 100);
        metres.quantityUnit = 2;
        metres.article = u"Kabel"_s;
        OrderLine otherUnit = valued(QVariant(), 1000, 1); // no price: value "0"
        otherUnit.quantityUnit = 7;
        otherUnit.article = u"Folie"_s;
        OrderLine noUnit = valued(1, 5, 0);
        noUnit.article = u"Band"_s;
        OrderLine noQuantity = valued(1, QVariant(), 1);
        noQuantity.quantityUnit = 1;
        noQuantity.article = u"Stift"_s;
        lines << pieces << metres << otherUnit << noUnit << noQuantity;
        // Each line holds quantity, unit, article, part number and value, separated by tabs and
        // ended by a carriage return. Quantities are right-aligned to three places, and a wider
        // one such as 1000 takes more room. The value is quantity × price ÷ price unit, so Kabel
        // gives 12 × 10 ÷ 100 = 1,20. A line without a quantity has an empty quantity and unit and
        // the value 0.
        QCOMPARE(clipboardText(lines, QLocale(QLocale::German, QLocale::Germany)),
                 u"  4 Stk\tSchraube\tM6\t10,00\r"
                 " 12 m  \tKabel\t\t 1,20\r"
                 "1000 m  \tFolie\t\t0\r"
                 "  5     \tBand\t\t 5,00\r"
                 "\tStift\t\t0\r"_s);
    }

    void temporaryArticle_parse_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<qint64>("expectedQuantity");
        QTest::addColumn<double>("expectedPrice");
        // A quantity must be a whole number; 2,5 falls back to 1, while a price accepts a decimal
        // comma.
        QTest::newRow("plain") << u"3"_s << u"12.5"_s << qint64(3) << 12.5;
        QTest::newRow("decimal comma") << u"2,5"_s << u"12,5"_s << qint64(1) << 12.5;
        QTest::newRow("letters") << u"drei"_s << u"zwölf"_s << qint64(1) << 0.0;
        QTest::newRow("empty") << QString() << QString() << qint64(1) << 0.0;
        // Blanks around a quantity are ignored, but a price with a thousands separator is no
        // number and gives 0.
        QTest::newRow("thousands separator is not a number")
            << u" 7 "_s << u"1.234,5"_s << qint64(7) << 0.0;
        // Never a wrapped-around price: what is not a finite, storable number is no price.
        QTest::newRow("inf") << u"1"_s << u"inf"_s << qint64(1) << 0.0;
        QTest::newRow("nan") << u"1"_s << u"nan"_s << qint64(1) << 0.0;
        QTest::newRow("1e300") << u"1"_s << u"1e300"_s << qint64(1) << 0.0;
        // A quantity too large for its field falls back to 1.
        QTest::newRow("quantity beyond the field")
            << u"99999999999"_s << u"1"_s << qint64(1) << 1.0;
    }

    // The dialog refuses what it cannot store, and says why.
    void temporaryArticle_problem_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("refused");
        QTest::newRow("fine") << u"3"_s << u"12,5"_s << false;
        // Text that is not a number is not refused here; parsing turns it into the defaults.
        QTest::newRow("not numbers are read by the rule") << u"drei"_s << u"zwölf"_s << false;
        QTest::newRow("zero pieces") << u"0"_s << u"1"_s << true;
        QTest::newRow("negative") << u"-4"_s << u"1"_s << true;
        // 2147483648 is one past the largest 32-bit int, which is still allowed.
        QTest::newRow("beyond 32 bits") << u"2147483648"_s << u"1"_s << true;
        QTest::newRow("beyond 64 bits") << u"99999999999999999999"_s << u"1"_s << true;
        QTest::newRow("largest") << u"2147483647"_s << u"1"_s << false;
        QTest::newRow("1e300") << u"1"_s << u"1e300"_s << true;
        QTest::newRow("largest price") << u"1"_s << u"99999999999,9999"_s << false;
        // inf is read as not a number, like the letters above, and so passes, while 1e300 is a
        // number too large to store.
        QTest::newRow("inf is not a number") << u"1"_s << u"inf"_s << false;
    }
    void temporaryArticle_problem()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, refused);
        const auto problem = temporaryArticleProblem({quantity, u"x"_s, QString(), price});
        // A refusal comes with a message and a pass with none.
        QCOMPARE(problem.has_value(), refused);
        if (problem)
            QVERIFY(!problem->isEmpty());
    }
    void temporaryArticle_parse()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(qint64, expectedQuantity);
        QFETCH(double, expectedPrice);
        const TemporaryArticle a = parseTemporaryArticle({quantity, u"x"_s, QString(), price});
        QCOMPARE(a.quantity, expectedQuantity);
        QCOMPARE(a.price, Money::fromDouble(expectedPrice));
        QCOMPARE(a.quantityUnit, qint64(1));
        QCOMPARE(a.priceUnit, qint64(1));
    }

    void temporaryArticle_addedAndListed()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const QDate today(2025, 6, 2);
        // A temporary article with an empty part number, stored under a supplier whose name holds
        // a quote.
        TemporaryArticleInput input{u"2"_s, u"Sonderteil"_s, QString(), u"12,5"_s, true, true};
        QCOMPARE(addTemporaryArticle(table.db(), parseTemporaryArticle(input), u"O'Brien"_s, today),
                 std::optional<bool>(true));
        input.article.clear();
        // With the article name cleared, addTemporaryArticle adds nothing and returns false rather
        // than no value, so the table keeps one row.
        QCOMPARE(addTemporaryArticle(table.db(), parseTemporaryArticle(input), u"O'Brien"_s, today),
                 std::optional<bool>(false));
        RawConnection raw(table.file());
        // The stored row carries the mark xx, today as both dates, the price and the supplier, and
        // zero in the stock fields; the empty part number is stored as NULL.
        QCOMPARE(raw.rows(u"SELECT Menge, Auftrag, Bdatum, LDatum, Artikel, Bestnr, Preis, LFirma,"
                          " BE, PE, VPE, LMenge, Nmenge, Mindest, Bestand FROM bank1"_s),
                 QStringList{
                     u"2|xx|2025-06-02|2025-06-02|Sonderteil|NULL|12.5|O'Brien|2|100|1|0|0|0|0"_s});
        const auto lines = readOrderLines(table.db(), u"bank1"_s);
        QVERIFY(lines);
        // The temporary article is listed for its supplier despite its mark.
        const auto listed = acceptedLines(*lines, OrderListFilter::forOrder(u"O'Brien"_s));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(orderSum(listed), std::optional(Money::fromDouble(0.25))); // 2 × 12.5 ÷ 100
    }

    void costCentreCut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The typed text is cut at the first opening parenthesis or the first hyphen, whichever
        // comes first, keeping what precedes it, a trailing blank included.
        QTest::newRow("number and text in parentheses") << u"4711 (Werkstatt)"_s << u"4711 "_s;
        QTest::newRow("number joined by a hyphen") << u"4711-03 Presse"_s << u"4711"_s;
        QTest::newRow("the first of both") << u"12-3 (x)"_s << u"12"_s;
        QTest::newRow("neither") << u"Halle 2"_s << u"Halle 2"_s;
        // A parenthesis at the start leaves an empty cost centre.
        QTest::newRow("starts with a parenthesis") << u"(alt) 5"_s << QString();
    }
    void costCentreCut()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(cutCostCentre(typed), kept);
    }

    void requesterAndOrderNumber()
    {
        // Standard and demand-notice output use the first name given, form and customer output the
        // second, and the customer one is cut to 50 characters.
        QCOMPARE(requesterFor(OrderOutput::Standard, u"wer"_s, u"T"_s), u"wer"_s);
        QCOMPARE(requesterFor(OrderOutput::DemandNotice, u"wer"_s, u"T"_s), u"wer"_s);
        QCOMPARE(requesterFor(OrderOutput::Form, u"wer"_s, u"T"_s), u"T"_s);
        QCOMPARE(requesterFor(OrderOutput::Customer, u"wer"_s, QString(60, u'x')),
                 QString(50, u'x'));
        // The number is prefix and counter joined; without a prefix it is the counter alone.
        QCOMPARE(orderNumber(u"EL/"_s, 1000), u"EL/1000"_s);
        QCOMPARE(orderNumber(QString(), 7), u"7"_s);
        // "WERKSTATT-NORD/" with 12345 would give 20 characters, and cut to 15 only the prefix
        // remains.
        QCOMPARE(orderNumber(u"WERKSTATT-NORD/"_s, 12345), u"WERKSTATT-NORD/"_s); // 15 characters
        // 11 + 4 characters fit, while 12 + 4 do not.
        QVERIFY(orderNumberFits(u"WERKSTATT-N"_s, 1000));
        QVERIFY(!orderNumberFits(u"WERKSTATT-NO"_s, 1000));
        // A 15-character prefix leaves no room for any counter, so orderPrefixProblem reports it,
        // while 11 characters pass.
        QVERIFY(!orderPrefixProblem(u"WERKSTATT-N"_s));
        QVERIFY(orderPrefixProblem(u"WERKSTATT-NORD-"_s));
    }

    void reportVariables()
    {
        Config config;
        config.AufFix = u"EL/"_s;
        config.AufVar = 1204;
        config.gruss1 = u"Mit freundlichen Grüßen"_s;
        config.wer = u"Meier"_s;
        // fromConfig takes the number, greeting line and requester from the settings; the
        // remaining values are set by hand.
        OrderReportValues values = OrderReportValues::fromConfig(config);
        values.costCentre = u"4711 "_s;
        values.commission = u"Presse 3"_s;
        values.sum = u"1,00 €"_s;
        values.additionalText = u"Bitte liefern bis Freitag"_s;
        qint64 unit = 2;
        // The callback's value picks a unit from the list counting from 1, so 2 gives m; the
        // lambda holds unit by reference, so each lookup sees its current value.
        const OrderReportVariables variables(values, {u"Stk"_s, u"m"_s},
                                             [&unit]() { return std::optional(unit); });
        const auto resolve = variables.resolver();
        QCOMPARE(OrderReportVariables::names().size(), 8);
        QCOMPARE(resolve(u"Auftragsnummer"_s).toString(), u"EL/1204"_s);
        // Names are looked up without regard to case.
        QCOMPARE(resolve(u"KOSTENSTELLE"_s).toString(), u"4711 "_s);
        QCOMPARE(resolve(u"Kommission"_s).toString(), u"Presse 3"_s);
        QCOMPARE(resolve(u"Grusszeile"_s).toString(), config.gruss1);
        QCOMPARE(resolve(u"Besteller"_s).toString(), u"Meier"_s);
        QCOMPARE(resolve(u"Summe"_s).toString(), u"1,00 €"_s);
        QCOMPARE(resolve(u"Zusatztext"_s).toString(), values.additionalText);
        QCOMPARE(resolve(u"Einheit"_s).toString(), u"m"_s);
        unit = 9; // no such unit
        // A unit with no entry in the list gives an empty text.
        QCOMPARE(resolve(u"Einheit"_s).toString(), QString());
        // An unknown name gives an invalid variant.
        QVERIFY(!resolve(u"Lieferant"_s).isValid());
    }
};

QTEST_GUILESS_MAIN(TestOrderList)
#include "tst_orderlist.moc"

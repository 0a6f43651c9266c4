/*
 * Tests the reorder rule. When stock plus the quantity on order falls below the minimum, the
 * basket quantity Menge is raised to the reorder quantity Nmenge and Besteller is set to the
 * spare-removal requester. The rule is checked as the pure function proposedQuantity and through
 * both database paths, applyToArticle and applyToAll. Each case uses a fixture article table bank1
 * and a backlog table rstand created like it. Rows are inserted and read back through a separate
 * RawConnection on the same file.
 */
#include "core/data/database.h"
#include "core/ordering/orderingmessages.h"
#include "core/ordering/reorder.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

namespace {

// A backlog line of the article "Lager 6204" with the given part number.
QString backlogLine(const QString &partNumber, int ordered, int received)
{
    // A null part number becomes SQL NULL and any other value is quoted without escaping, so
    // callers pass plain part numbers only.
    const QString number = partNumber.isNull() ? u"NULL"_s : u"'%1'"_s.arg(partNumber);
    return u"INSERT INTO rstand (Artikel, Bestnr, Menge, LMenge) VALUES ('Lager 6204', %1, %2, %3)"_s
        .arg(number)
        .arg(ordered)
        .arg(received);
}

} // namespace

class TestReorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Qt's test mode points the standard locations at test folders instead of the user's real
        // ones.
        QStandardPaths::setTestModeEnabled(true);
    }

    // The rule itself, and the same cases through both database paths: the single article
    // after a withdrawal and the pass over all articles. The quantity on order comes from one
    // backlog line (a negative one stands for an over-delivered line).
    void rule_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("onOrder");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("reorderQuantity");
        QTest::addColumn<int>("basketQuantity");
        QTest::addColumn<int>("expectedBasket"); // Menge afterwards
        // 3 + 2 = 5 is not below the minimum 5, so nothing is proposed; one less on stock (next
        // row) gives 4 < 5 and the basket becomes 10.
        QTest::newRow("stock + on order equal to minimum") << 3 << 2 << 5 << 10 << 0 << 0;
        QTest::newRow("one below the minimum") << 2 << 2 << 5 << 10 << 0 << 10;
        QTest::newRow("stock alone below, on order fills") << 1 << 4 << 5 << 10 << 0 << 0;
        QTest::newRow("no reorder quantity") << 0 << 0 << 5 << 0 << 0 << 0;
        QTest::newRow("basket at reorder quantity") << 0 << 0 << 5 << 10 << 10 << 10;
        QTest::newRow("basket above is never lowered") << 0 << 0 << 5 << 10 << 25 << 25;
        QTest::newRow("basket below is raised") << 0 << 0 << 5 << 10 << 3 << 10;
        // A backlog line with 0 ordered and 2 received counts as -2 on order, so 6 - 2 = 4 < 5 and
        // the basket becomes 7.
        QTest::newRow("over-delivery lowers the quantity on order") << 6 << -2 << 5 << 7 << 0 << 7;
        QTest::newRow("no minimum") << 0 << 0 << 0 << 10 << 0 << 0;
    }
    void rule()
    {
        QFETCH(int, stock);
        QFETCH(int, onOrder);
        QFETCH(int, minimum);
        QFETCH(int, reorderQuantity);
        QFETCH(int, basketQuantity);
        QFETCH(int, expectedBasket);

        // A proposal is expected exactly when the basket changes, so a basket already at or above
        // the reorder quantity expects none.
        const bool proposes = expectedBasket != basketQuantity;
        const auto proposed =
            reorder::proposedQuantity({stock, onOrder, minimum, reorderQuantity, basketQuantity});
        QCOMPARE(proposed.has_value(), proposes);

        // Each pass builds a fresh table, so both database paths start from the same rows.
        for (const bool all : {false, true}) {
            ArticleTable table;
            QVERIFY(table.isOk());
            const qint64 nr = table.add({{u"Artikel"_s, u"Lager 6204"_s},
                                         {u"Bestnr"_s, u"6204-2RS"_s},
                                         {u"Bestand"_s, stock},
                                         {u"Mindest"_s, minimum},
                                         {u"Nmenge"_s, reorderQuantity},
                                         {u"Menge"_s, basketQuantity},
                                         {u"Besteller"_s, u"Meier"_s}});
            QVERIFY(nr > 0);
            // rstand exists only from here on; without it the quantity on order counts as zero.
            QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
            RawConnection raw(table.file());
            if (onOrder != 0)
                QVERIFY(raw.exec({onOrder > 0 ? backlogLine(u"6204-2RS"_s, onOrder, 0)
                                              : backlogLine(u"6204-2RS"_s, 0, -onOrder)}));
            if (all) {
                // applyToAll returns how many articles it changed, and applyToArticle returns
                // whether it changed the one article.
                QCOMPARE(reorder::applyToAll(table.db()), std::optional<int>(proposes ? 1 : 0));
            } else {
                QCOMPARE(reorder::applyToArticle(table.db(), nr), std::optional<bool>(proposes));
            }
            // Besteller keeps "Meier" unless a proposal was written.
            QCOMPARE(
                raw.rows(u"SELECT Menge, Besteller FROM bank1"_s),
                QStringList{u"%1|%2"_s.arg(expectedBasket)
                                .arg(proposes ? messages::spareRemovalRequester() : u"Meier"_s)});
        }
    }

    // Only the article's own part number and the lines without one count as on order.
    void quantityOnOrder_countsOwnAndUnnumberedLines()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QCOMPARE(reorder::quantityOnOrder(table.db(), u"Lager 6204"_s, u"A"_s),
                 qint64(0)); // no rstand
        QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        RawConnection raw(table.file());
        QVERIFY(raw.exec({backlogLine(u"A"_s, 5, 2), backlogLine(QString(), 2, 0),
                          backlogLine(u"B"_s, 100, 0),
                          u"INSERT INTO rstand (Artikel, Bestnr, Menge, LMenge)"
                          " VALUES ('Lager 6205', 'A', 100, 0)"_s}));
        // For part A: the A line gives 5 - 2 = 3 and the unnumbered line gives 2, total 5. Part B
        // and the other article's line are excluded.
        QCOMPARE(reorder::quantityOnOrder(table.db(), u"Lager 6204"_s, u"A"_s), qint64(5));
        // Without a part number only the unnumbered line counts, which gives 2.
        QCOMPARE(reorder::quantityOnOrder(table.db(), u"Lager 6204"_s, QVariant()), qint64(2));

        // The pass over all articles sums the same way: 0 + 5 < 6 proposes, 0 + 5 < 5 not.
        table.add({{u"Artikel"_s, u"Lager 6204"_s},
                   {u"Bestnr"_s, u"A"_s},
                   {u"Bestand"_s, 0},
                   {u"Mindest"_s, 6},
                   {u"Nmenge"_s, 4}});
        table.add({{u"Artikel"_s, u"Lager 6204"_s},
                   {u"Bestnr"_s, u"A"_s},
                   {u"Bestand"_s, 0},
                   {u"Mindest"_s, 5},
                   {u"Nmenge"_s, 4}});
        table.add({{u"Artikel"_s, u"Lager 6204"_s},
                   {u"Bestand"_s, 0},
                   {u"Mindest"_s, 3},
                   {u"Nmenge"_s, 4}});
        // First article: 0 + 5 < 6 proposes. Second: 0 + 5 < 5 does not, so Menge stays NULL.
        // Third has no part number, so only the unnumbered 2 counts and 0 + 2 < 3 proposes.
        QCOMPARE(reorder::applyToAll(table.db()), std::optional<int>(2));
        QCOMPARE(raw.rows(u"SELECT Mindest, Menge FROM bank1 ORDER BY Nr"_s),
                 (QStringList{u"6|4"_s, u"5|NULL"_s, u"3|4"_s}));
    }

    // Names that would break a statement built from text, and an article with several backlog
    // lines (the join must not count the article twice).
    void applyToAll_countsEachArticleOnce()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        // The quote, wildcard characters and semicolon must come through as plain data. This
        // article has no part number, so only the unnumbered line counts: 0 + 1 < 10 proposes.
        table.add({{u"Artikel"_s, u"O'Brien \"%_\"; DROP TABLE bank1;--"_s},
                   {u"Bestand"_s, 0},
                   {u"Mindest"_s, 10},
                   {u"Nmenge"_s, 4}});
        table.add({{u"Artikel"_s, u"Lager 6204"_s},
                   {u"Bestnr"_s, u"A"_s},
                   {u"Bestand"_s, 0},
                   {u"Mindest"_s, 10},
                   {u"Nmenge"_s, 4}});
        RawConnection raw(table.file());
        // Lager 6204 matches all three lines (1 + 1 + 1 = 3 < 10), yet it must count as one
        // changed article.
        QVERIFY(raw.exec(
            {backlogLine(u"A"_s, 1, 0), backlogLine(u"A"_s, 1, 0), backlogLine(QString(), 1, 0)}));
        QCOMPARE(reorder::applyToAll(table.db()), std::optional<int>(2));
        // Menge now equals Nmenge for both articles, so a second pass proposes nothing.
        QCOMPARE(reorder::applyToAll(table.db()), std::optional<int>(0)); // already in the basket
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM bank1 WHERE Menge = 4"_s).toInt(), 2);
    }

    void applyToAll_withoutBacklogTable()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        table.add({{u"Artikel"_s, u"A"_s}, {u"Bestand"_s, 1}, {u"Mindest"_s, 2}, {u"Nmenge"_s, 5}});
        table.add({{u"Artikel"_s, u"B"_s}, {u"Bestand"_s, 2}, {u"Mindest"_s, 2}, {u"Nmenge"_s, 5}});
        // A: 1 < 2 proposes; B: 2 < 2 does not.
        QCOMPARE(reorder::applyToAll(table.db()), std::optional<int>(1));
        // applyToAll must not create the backlog table when it is missing.
        QVERIFY(!table.db().tableExists(u"rstand"_s));
    }
};

QTEST_GUILESS_MAIN(TestReorder)
#include "tst_reorder.moc"

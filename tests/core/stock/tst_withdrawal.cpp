/*
 * Checks quantity parsing and stock withdrawals against the article table bank1.
 * withdrawal::withdraw takes the typed quantity, optional unsaved editor fields and an optional
 * step callback, then changes the stored stock by the quantity. It refuses what the stock cannot
 * cover. It can put the reorder quantity Nmenge into the basket field Menge, with a fixed
 * requester in Besteller, when the new stock is below the minimum. A negative quantity is a return
 * and raises the stock. Each test builds its own table through the fixture and reads the stored
 * row back through a RawConnection.
 */
#include "core/data/database.h"
#include "core/ordering/orderingmessages.h"
#include "core/stock/quantity.h"
#include "core/stock/stockmessages.h"
#include "core/stock/withdrawal.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

// Both types are registered so they can be QTest data columns.
Q_DECLARE_METATYPE(WithdrawalResult::Outcome)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestWithdrawal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }

    // parse accepts one optional sign, ASCII digits and blanks only at the ends; anything else, or
    // a value outside 32 bits, gives nullopt. The returns test below shows -2147483648 is still
    // parsed while -2147483649 is not.
    void parseQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::newRow("digits") << u"5"_s << std::optional<qint64>(5);
        QTest::newRow("plus sign") << u"+3"_s << std::optional<qint64>(3);
        QTest::newRow("minus sign") << u"-2"_s << std::optional<qint64>(-2);
        QTest::newRow("blanks around") << u" 7 "_s << std::optional<qint64>(7);
        QTest::newRow("letter after") << u"5x"_s << std::optional<qint64>();
        QTest::newRow("decimal") << u"1,5"_s << std::optional<qint64>();
        QTest::newRow("blank inside") << u"1 5"_s << std::optional<qint64>();
        QTest::newRow("sign alone") << u"-"_s << std::optional<qint64>();
        QTest::newRow("two signs") << u"--2"_s << std::optional<qint64>();
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        QTest::newRow("other script's digits") << u"\u0663"_s << std::optional<qint64>();
        QTest::newRow("beyond 32 bits") << u"4294967296"_s << std::optional<qint64>();
    }
    void parseQuantity()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(quantity::parse(text), expected);
    }

    // A code read by a scanner into the quantity field withdraws one piece.
    void scannedIntoQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("five characters stay") << u"12345"_s << u"12345"_s;
        QTest::newRow("six are a code") << u"123456"_s << u"1"_s;
        QTest::newRow("EAN-13") << u"4006381333931"_s << u"1"_s;
        QTest::newRow("short") << u"-2"_s << u"-2"_s;
    }
    void scannedIntoQuantity()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(quantity::scannedIntoQuantity(text), expected);
    }

    // Stock, minimum 2, reorder quantity and basket; an optional backlog line in transit.
    void withdraw_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("reorderQuantity");
        QTest::addColumn<int>("inTransit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<WithdrawalResult::Outcome>("outcome");
        QTest::addColumn<QString>("after"); // Bestand|Menge|Besteller

        using O = WithdrawalResult::Outcome;
        // Expected row after a reorder: stock 0, Menge set to the Nmenge of 10 and the requester
        // replaced.
        const QString reordered = u"0|10|"_s + messages::spareRemovalRequester();
        // 5 − 5 = 0 is below the minimum 2, so the basket is filled.
        QTest::newRow("stock 5 withdraw 5: reorder")
            << 5 << 10 << 0 << u"5"_s << O::Withdrawn << reordered;
        // The 10 pieces already on the backlog keep the basket untouched.
        QTest::newRow("stock 5 withdraw 5, 10 in transit: no reorder")
            << 5 << 10 << 10 << u"5"_s << O::Withdrawn << u"0|0|Meier"_s;
        // 5 − 3 = 2 equals the minimum, which does not reorder.
        QTest::newRow("above the minimum: no reorder")
            << 5 << 10 << 0 << u"3"_s << O::Withdrawn << u"2|0|Meier"_s;
        QTest::newRow("Nmenge 0: the basket is never touched")
            << 5 << 0 << 0 << u"5"_s << O::Withdrawn << u"0|0|Meier"_s;
        QTest::newRow("withdraw 6 of 5") << 5 << 10 << 0 << u"6"_s << O::Refused << u"5|0|Meier"_s;
        // An unparseable quantity is refused too, with the same message as a withdrawal that is
        // too large.
        QTest::newRow("not a number") << 5 << 10 << 0 << u"5x"_s << O::Refused << u"5|0|Meier"_s;
        // A negative Nmenge refuses even a quantity the stock covers.
        QTest::newRow("Nmenge negative") << 5 << -1 << 0 << u"1"_s << O::Refused << u"5|0|Meier"_s;
        // 0 − (−1) = 1 is still below 2, so a return can reorder as well.
        QTest::newRow("a return still below the minimum reorders")
            << 0 << 10 << 0 << u"-1"_s << O::Withdrawn
            << u"1|10|"_s + messages::spareRemovalRequester();
        QTest::newRow("empty: nothing")
            << 5 << 10 << 0 << QString() << O::Unchanged << u"5|0|Meier"_s;
    }
    void withdraw()
    {
        QFETCH(int, stock);
        QFETCH(int, reorderQuantity);
        QFETCH(int, inTransit);
        QFETCH(QString, text);
        QFETCH(WithdrawalResult::Outcome, outcome);
        QFETCH(QString, after);

        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Keilriemen SPZ 1250"_s},
                                     {u"Bestnr"_s, u"SPZ-1250"_s},
                                     {u"Bestand"_s, stock},
                                     {u"Mindest"_s, 2},
                                     {u"Nmenge"_s, reorderQuantity},
                                     {u"Menge"_s, 0},
                                     {u"Besteller"_s, u"Meier"_s}});
        // rstand must exist before a backlog line can be inserted into it.
        QVERIFY(table.db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        RawConnection raw(table.file());
        if (inTransit > 0)
            QVERIFY(
                raw.exec({u"INSERT INTO rstand (Artikel, Bestnr, Menge, LMenge)"
                          " VALUES ('Keilriemen SPZ 1250', 'SPZ-1250', %1, 0)"_s.arg(inTransit)}));

        const WithdrawalResult r = withdrawal::withdraw(table.db(), nr, text);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(raw.rows(u"SELECT Bestand, Menge, Besteller FROM bank1"_s), QStringList{after});
        // For a booking, the result's stock matches the stored stock, and enteredBasket is true
        // exactly when Menge is no longer 0.
        if (outcome == WithdrawalResult::Outcome::Withdrawn) {
            QCOMPARE(r.stock, after.section(u'|', 0, 0).toLongLong());
            QCOMPARE(r.enteredBasket, after.section(u'|', 1, 1) != u"0"_s);
        }
        // Every refusal in this table, a quantity that does not parse included, carries the
        // withdrawalTooLarge text.
        if (outcome == WithdrawalResult::Outcome::Refused)
            QCOMPARE(r.message, messages::withdrawalTooLarge());
    }

    // A return raises the stock at most to the highest value a stock holds (the range of a
    // 32-bit number); beyond it, or from a stock stored beyond it, it is refused and
    // nothing changes. A withdrawal from such a stock is still booked.
    void withdraw_returnIsBounded_data()
    {
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after"); // Bestand, or the message of a refusal

        // The refusal text names the highest stock, 2147483647.
        const QString beyond = messages::returnTooLarge(2147483647);
        // 10 − (−2147483637) = 2147483647, exactly the highest stock.
        QTest::newRow("up to the highest stock")
            << qint64(10) << u"-2147483637"_s << u"2147483647"_s;
        QTest::newRow("one beyond") << qint64(10) << u"-2147483638"_s << beyond;
        // The lowest quantity that parses still exceeds the limit and gets the return message.
        QTest::newRow("lowest quantity") << qint64(10) << u"-2147483648"_s << beyond;
        // This one no longer parses, so it is refused as an ordinary bad quantity.
        QTest::newRow("beyond 32 bits")
            << qint64(10) << u"-2147483649"_s << messages::withdrawalTooLarge();
        // A stock already above the limit takes no return at all, even of one piece.
        QTest::newRow("stock stored beyond: no return") << qint64(5000000000) << u"-1"_s << beyond;
        QTest::newRow("stock stored beyond: a withdrawal lowers it")
            << qint64(5000000000) << u"1"_s << u"4999999999"_s;
    }
    void withdraw_returnIsBounded()
    {
        QFETCH(qint64, stock);
        QFETCH(QString, text);
        QFETCH(QString, after);

        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Kabelbinder"_s}, {u"Bestand"_s, stock}});
        const WithdrawalResult r = withdrawal::withdraw(table.db(), nr, text);
        RawConnection raw(table.file());
        const QString stored = raw.scalar(u"SELECT Bestand FROM bank1"_s).toString();
        // A booking must store the expected stock; otherwise only a refusal is expected, with the
        // stored stock left as it was.
        if (r.withdrawn()) {
            QCOMPARE(stored, after);
            QCOMPARE(QString::number(r.stock), after);
        } else {
            QCOMPARE(r.outcome, WithdrawalResult::Outcome::Refused);
            QCOMPARE(r.message, after);
            QCOMPARE(stored, QString::number(stock));
        }
    }

    // The editor's unsaved fields are written with the withdrawal and are its starting
    // point; a refused withdrawal writes none of them.
    void withdraw_writesTheEditorChangesFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after"); // Bestand|Menge|Besteller|Lagerplatz

        // The typed stock 20, not the stored 8, is the base: 20 − 15 = 5 is below the minimum 6,
        // so Menge becomes 10 and replaces the typed 4. The typed lagerplatz lands in Lagerplatz.
        QTest::newRow("booked on the typed stock and basket")
            << u"15"_s << u"5|10|"_s + messages::spareRemovalRequester() + u"|B7"_s;
        // 21 exceeds the typed 20; nothing typed is written, so the stored row stays 8|0|Meier|A1.
        QTest::newRow("more than the typed stock") << u"21"_s << u"8|0|Meier|A1"_s;
    }
    void withdraw_writesTheEditorChangesFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);

        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Sicherung 10A"_s},
                                     {u"Bestand"_s, 8},
                                     {u"Mindest"_s, 6},
                                     {u"Nmenge"_s, 10},
                                     {u"Menge"_s, 0},
                                     {u"Besteller"_s, u"Meier"_s},
                                     {u"Lagerplatz"_s, u"A1"_s}});
        const withdrawal::EditorChanges typed{
            {u"Bestand"_s, qint64(20)}, {u"Menge"_s, qint64(4)}, {u"lagerplatz"_s, u"B7"_s}};
        withdrawal::withdraw(table.db(), nr, text, typed);
        RawConnection raw(table.file());
        QCOMPARE(raw.rows(u"SELECT Bestand, Menge, Besteller, Lagerplatz FROM bank1"_s),
                 QStringList{after});
    }

    // An editor field named Nr makes the whole call fail, so even the valid withdrawal of 1 is not
    // booked.
    void withdraw_editorChangesOfAnUnknownField_changeNothing()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Sicherung 10A"_s}, {u"Bestand"_s, 8}});
        const WithdrawalResult r =
            withdrawal::withdraw(table.db(), nr, u"1"_s, {{u"Nr"_s, qint64(99)}});
        QCOMPARE(r.outcome, WithdrawalResult::Outcome::Failed);
        RawConnection raw(table.file());
        QCOMPARE(raw.rows(u"SELECT Nr, Bestand FROM bank1"_s), QStringList{u"%1|8"_s.arg(nr)});
    }

    // The stock is changed relative to what is stored when the withdrawal runs: a change by
    // another workstation after this one read the article is kept, and the check against
    // the stock uses the stored value.
    void withdraw_usesTheStoredStock()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Sicherung 10A"_s}, {u"Bestand"_s, 5}});
        RawConnection raw(table.file());
        QVERIFY(raw.exec({u"UPDATE bank1 SET Bestand = 3"_s})); // the other workstation
        // 4 exceeds the stored 3, though the article was added with 5.
        QCOMPARE(withdrawal::withdraw(table.db(), nr, u"4"_s).outcome,
                 WithdrawalResult::Outcome::Refused);
        // 3 − 2 = 1, computed from the stored 3.
        const WithdrawalResult r = withdrawal::withdraw(table.db(), nr, u"2"_s);
        QCOMPARE(r.outcome, WithdrawalResult::Outcome::Withdrawn);
        QCOMPARE(r.stock, qint64(1));
        QCOMPARE(raw.scalar(u"SELECT Bestand FROM bank1"_s).toInt(), 1);
    }

    // Stock and basket change in one post: a failure before the reorder rule keeps both.
    void withdraw_interruptedKeepsTheStock()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = table.add({{u"Artikel"_s, u"Relais"_s},
                                     {u"Bestand"_s, 5},
                                     {u"Mindest"_s, 2},
                                     {u"Nmenge"_s, 10},
                                     {u"Menge"_s, 0}});
        // The callback receives a WithdrawalStep, and answering false stops the withdrawal; 5 of 5
        // would have reordered, yet stock and basket stay 5|0.
        const WithdrawalResult r =
            withdrawal::withdraw(table.db(), nr, u"5"_s, {}, [](WithdrawalStep) { return false; });
        QCOMPARE(r.outcome, WithdrawalResult::Outcome::Failed);
        RawConnection raw(table.file());
        QCOMPARE(raw.rows(u"SELECT Bestand, Menge FROM bank1"_s), QStringList{u"5|0"_s});
        // The stopped withdrawal leaves no transaction open.
        QCOMPARE(table.db().transactionDepth(), 0);
    }

    void withdraw_missingArticle()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        // No article 4711 exists in the new table.
        QCOMPARE(withdrawal::withdraw(table.db(), 4711, u"1"_s).outcome,
                 WithdrawalResult::Outcome::ArticleMissing);
    }
};

QTEST_GUILESS_MAIN(TestWithdrawal)
#include "tst_withdrawal.moc"

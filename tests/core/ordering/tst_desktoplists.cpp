/*
 * Tests the desktop list helpers: splitting and collecting supplier names, reading the basket side
 * from bank1 and the backlog side from rstand, the reload counter, when the update check is due,
 * and which typed texts count as scan codes. Each test gets a fresh database fixture from init,
 * which cleanup destroys, so rows inserted or tables dropped by one test never reach the next. The
 * raw helper writes through its own RawConnection on the fixture's file rather than through the
 * Database under test.
 */
#include "core/data/database.h"
#include "core/ordering/desktoplists.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;
namespace dl = korvo::core::desktoplists;

class TestDesktopLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    // A new fixture for every test function, because basketSide_missingTable_reportsTheError drops
    // bank1 and the other tests need it back.
    void init()
    {
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>();
        QVERIFY(m_fixture->isOk());
    }
    void cleanup() { m_fixture.reset(); }

    // The rules shown here: the text is cut to 80 characters, split at commas, one blank on each
    // side of a comma is dropped, and each part is cut to 50.
    void splitSuppliers_data()
    {
        QTest::addColumn<QString>("lfirma");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("one name, blanks kept")
            << u" Huber  GmbH "_s << QStringList{u" Huber  GmbH "_s};
        QTest::newRow("blanks beside commas dropped, inner blank kept")
            << u"Huber, Licht AG ,Meier"_s << QStringList{u"Huber"_s, u"Licht AG"_s, u"Meier"_s};
        // Only the blank directly beside the comma goes.
        QTest::newRow("second blank stays") << u"A ,  B"_s << QStringList{u"A"_s, u" B"_s};
        // Empty parts are kept, the trailing ones too: ",Huber,," gives four entries, three of
        // them empty.
        QTest::newRow("empty parts")
            << u",Huber,,"_s << QStringList{QString(), u"Huber"_s, QString(), QString()};
        // 60 characters without a comma form one part, which the 50 limit cuts to 50.
        QTest::newRow("no comma: first 50") << QString(60, u'x') << QStringList{QString(50, u'x')};
        QTest::newRow("each part at most 50")
            << (QString(55, u'a') + u",b"_s) << QStringList{QString(50, u'a'), u"b"_s};
        // The text is cut to 80 before it is split: the third name loses its end.
        QTest::newRow("80 characters in all")
            << (QString(40, u'a') + u","_s + QString(30, u'b') + u",cccccccccccc"_s)
            << QStringList{QString(40, u'a'), QString(30, u'b'), u"cccccccc"_s};
        // The comma would be character 81, so the cut to 80 removes it and ",b"; the single part
        // of 80 is then cut to 50.
        QTest::newRow("comma cut off at 80")
            << (QString(80, u'a') + u",b"_s) << QStringList{QString(50, u'a')};
    }
    void splitSuppliers()
    {
        QFETCH(QString, lfirma);
        QFETCH(QStringList, names);
        QCOMPARE(dl::splitSuppliers(lfirma), names);
    }

    // Names are appended in the order first seen; "Meier" from the second call and "Huber" from
    // the fourth are already listed and are skipped.
    void addSupplierNames_skipsEmptyBlankAndDoubles()
    {
        QStringList list;
        dl::addSupplierNames(list, u"Huber , Licht AG ,Meier"_s);
        dl::addSupplierNames(list, u"Schulz,Meier"_s);
        dl::addSupplierNames(list, u"  ,   , x"_s);
        dl::addSupplierNames(list, u"Huber"_s);
        dl::addSupplierNames(list, QString());
        // "  ,   , x" gives " ", " " and "x": the blank names are not listed.
        QCOMPARE(list, (QStringList{u"Huber"_s, u"Licht AG"_s, u"Meier"_s, u"Schulz"_s, u"x"_s}));
    }

    // The example of the desktop: three names with blanks beside the commas and one inside,
    // and a second article that names the third again.
    void basketSide_readsSplitSuppliersAndArticles()
    {
        // "Klemme" has Menge 0, and neither the expected article list nor the supplier list takes
        // anything from it alone.
        raw({u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES "
             "('Kabel', 'Huber, Licht AG ,Meier', 3), "
             "('Klemme', 'Schulz', 0), "
             "('Lampe', 'Meier,Schulz', 1), "
             "('Sicherung', NULL, 2)"_s});
        QString error;
        const auto side = dl::readBasketSide(m_fixture->db(), &error);
        QVERIFY2(side, qPrintable(error));
        QStringList suppliers = side->suppliers;
        suppliers.sort();
        // Schulz is in the basket through "Lampe"; the null LFirma adds nothing.
        QCOMPARE(suppliers, (QStringList{u"Huber"_s, u"Licht AG"_s, u"Meier"_s, u"Schulz"_s}));
        QCOMPARE(side->articles.size(), 3);
        QStringList names;
        for (const ArticleRef &a : side->articles)
            names.append(a.name);
        names.sort();
        QCOMPARE(names, (QStringList{u"Kabel"_s, u"Lampe"_s, u"Sicherung"_s}));
        // The reference carries the row key of bank1, which is positive for an inserted row.
        QVERIFY(side->articles.first().nr > 0);
    }

    void basketSide_missingTable_reportsTheError()
    {
        // Without bank1 the read must return no value and fill the error text.
        raw({u"DROP TABLE bank1"_s});
        QString error;
        QVERIFY(!dl::readBasketSide(m_fixture->db(), &error));
        QVERIFY(!error.isEmpty());
    }

    void backlogSide_overdueFirstAndTwiceForBoth()
    {
        QVERIFY(m_fixture->db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        const QDate today(2026, 12, 14);
        const int rwarn = 30;
        const auto day = [&today](int daysAgo) {
            return today.addDays(-daysAgo).toString(Qt::ISODate);
        };
        // Expected: Huber once overdue (from a) and once not (from b); the complete line d and the
        // cancelled line e give no entry; c at exactly 30 days is listed without the overdue mark.
        raw({u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Bdatum) VALUES "
             "('a', 'Huber', 5, 0, '%1'), "  // overdue
             "('b', 'Huber', 2, 0, '%2'), "  // today
             "('c', 'Meier', 3, 0, '%3'), "  // exactly Rwarn days ago: not yet overdue
             "('d', 'Fertig', 4, 4, '%1'), " // complete
             "('e', 'Storno', 0, 0, '%1'), " // cancelled
             "('f', 'Teil', 4, 6, '%2')"_s   // more delivered than ordered: still open
                 .arg(day(rwarn + 1), day(0), day(rwarn))});
        QString error;
        const auto side = dl::readBacklogSide(m_fixture->db(), today, rwarn, &error);
        QVERIFY2(side, qPrintable(error));
        QStringList shown;
        for (const dl::BacklogSupplier &s : *side)
            shown.append(s.name + (s.overdue ? u" !"_s : QString()));
        // Only the first place is checked, where the overdue supplier must stand; the order of the
        // rest is not, so it is sorted before comparing.
        QCOMPARE(shown.first(), u"Huber !"_s);
        shown.removeFirst();
        shown.sort();
        QCOMPARE(shown, (QStringList{u"Huber"_s, u"Meier"_s, u"Teil"_s}));
    }

    void backlogSide_withoutTable_isEmpty()
    {
        // A missing rstand is no error here: the result is an empty list, and the error pointer
        // may be left out.
        const auto side = dl::readBacklogSide(m_fixture->db(), QDate(2026, 1, 1), 30);
        QVERIFY(side);
        QVERIFY(side->isEmpty());
    }

    // The counter runs 0, 1, ... 330 and then starts again at 0.
    void reloadCount_wrapsAfter330()
    {
        QCOMPARE(dl::nextReloadCount(0), 1);
        QCOMPARE(dl::nextReloadCount(329), 330);
        QCOMPARE(dl::nextReloadCount(330), 0);
    }

    // Due only on the second reload, on 15 December in these rows, and for level 9 or when access
    // control is off; level 5 with control on is not enough.
    void updateCheckDue_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("due");
        const QDate fifteenth(2026, 12, 15);
        QTest::newRow("second reload, admin") << 2 << 9 << true << fifteenth << true;
        QTest::newRow("no access control") << 2 << 0 << false << fifteenth << true;
        QTest::newRow("maintenance is not enough") << 2 << 5 << true << fifteenth << false;
        QTest::newRow("first reload") << 1 << 9 << true << fifteenth << false;
        QTest::newRow("third reload") << 3 << 9 << true << fifteenth << false;
        QTest::newRow("other day") << 2 << 9 << true << QDate(2026, 12, 14) << false;
    }
    void updateCheckDue()
    {
        QFETCH(int, count);
        QFETCH(int, level);
        QFETCH(bool, control);
        QFETCH(QDate, today);
        QFETCH(bool, due);
        QCOMPARE(dl::updateCheckDue(count, AccessLevel(level), control, today), due);
    }

    // Only lengths 5 to 13 are searched: 4 and 14 digits are not.
    void isScanCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("searched");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("4") << u"1234"_s << false;
        QTest::newRow("5") << u"12345"_s << true;
        QTest::newRow("13") << u"4006381333931"_s << true;
        QTest::newRow("14") << u"40063813339310"_s << false;
    }
    void isScanCode()
    {
        QFETCH(QString, text);
        QFETCH(bool, searched);
        QCOMPARE(dl::isScanCode(text), searched);
    }

private:
    // Fails the current test if any statement does not run.
    void raw(const QStringList &sql)
    {
        RawConnection r(m_fixture->file());
        QVERIFY(r.exec(sql));
    }

    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
};

QTEST_GUILESS_MAIN(TestDesktopLists)
#include "tst_desktoplists.moc"

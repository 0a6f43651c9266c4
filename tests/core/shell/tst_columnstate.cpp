/*
 * Checks ColumnState, the text form of a grid's column layout: four '#'-separated parts, a column
 * count followed by comma lists of widths, display order and visibility flags. parse gives an
 * empty optional for damaged text instead of a partial state, toText writes the canonical form
 * back, fromWidths builds the layout of a grid never rearranged, and isValid applies the same
 * rules to a state built in code.
 */
#include "core/shell/columnstate.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using korvo::core::ColumnState;

class TestColumnState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parse_readsEveryPart()
    {
        // A grid whose second column was moved to the end and whose first is hidden.
        const auto s = ColumnState::parse(u"3#20,128,64#0,2,1#0,1,1"_s);
        QVERIFY(s);
        QCOMPARE(s->count(), 3);
        QCOMPARE(s->widths, (QList<int>{20, 128, 64}));
        QCOMPARE(s->order, (QList<int>{0, 2, 1}));
        QCOMPARE(s->visible, (QList<bool>{false, true, true}));
        // fits holds only for the saved column count, so a layout saved for 3 columns is not
        // applied to a grid of 4.
        QVERIFY(s->fits(3));
        QVERIFY(!s->fits(4));
    }

    void toText_roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("never rearranged, last hidden") << u"3#20,128,64#0,1,2#1,1,0"_s;
        QTest::newRow("moved columns") << u"4#10,0,300,5#3,1,0,2#1,1,1,1"_s;
        QTest::newRow("one column") << u"1#77#0#1"_s;
    }
    void toText_roundTrips()
    {
        QFETCH(QString, text);
        const auto s = ColumnState::parse(text);
        QVERIFY(s);
        QCOMPARE(s->toText(), text);
    }

    void fromWidths_isTheNeverRearrangedLayout()
    {
        QCOMPARE(ColumnState::fromWidths({20, 128, 64}).toText(), u"3#20,128,64#0,1,2#1,1,1"_s);
    }

    void parse_toleratesBlanksAroundItems()
    {
        // Blanks around items and a trailing line break are dropped, and toText writes the compact
        // form.
        const auto s = ColumnState::parse(u" 2 # 40, 50 #1 ,0# 1,0 \n"_s);
        QVERIFY(s);
        QCOMPARE(s->toText(), u"2#40,50#1,0#1,0"_s);
    }

    void parse_refusesDamagedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("three parts") << u"3#20,128,64#0,1,2"_s;
        QTest::newRow("five parts") << u"3#20,128,64#0,1,2#1,1,0#"_s;
        // The count must equal the length of each list; too many and too few are both refused.
        QTest::newRow("count above lists") << u"4#20,128,64#0,1,2#1,1,0"_s;
        QTest::newRow("count below lists") << u"2#20,128,64#0,1,2#1,1,0"_s;
        QTest::newRow("width missing") << u"3#20,,64#0,1,2#1,1,0"_s;
        QTest::newRow("negative width") << u"3#20,-5,64#0,1,2#1,1,0"_s;
        QTest::newRow("width not a number") << u"3#20,abc,64#0,1,2#1,1,0"_s;
        // Widths have an upper bound, and 99999 lies past it.
        QTest::newRow("absurd width") << u"3#20,99999,64#0,1,2#1,1,0"_s;
        // The order list must name each column index from 0 to count-1 exactly once.
        QTest::newRow("column twice in order") << u"3#20,128,64#0,1,1#1,1,0"_s;
        QTest::newRow("column out of range") << u"3#20,128,64#0,1,3#1,1,0"_s;
        // Visibility flags are only 0 or 1.
        QTest::newRow("flag 2") << u"3#20,128,64#0,1,2#1,2,0"_s;
        QTest::newRow("flag missing") << u"3#20,128,64#0,1,2#1,1"_s;
        QTest::newRow("count not a number") << u"x#20#0#1"_s;
        QTest::newRow("cut off in the middle") << u"3#20,128,6"_s;
    }
    void parse_refusesDamagedText()
    {
        QFETCH(QString, text);
        QVERIFY(!ColumnState::parse(text));
    }

    void isValid_checksHandMadeStates()
    {
        ColumnState s = ColumnState::fromWidths({10, 20});
        QVERIFY(s.isValid());
        // isValid catches a repeated index in the order and a visibility list shorter than the
        // count.
        s.order = {1, 1};
        QVERIFY(!s.isValid());
        s.order = {1, 0};
        s.visible = {true};
        QVERIFY(!s.isValid());
    }
};

QTEST_GUILESS_MAIN(TestColumnState)
#include "tst_columnstate.moc"

/*
 * Checks how a screen size and two stored settings, entries 6 and 7 of LocalSettings, become a
 * scale percent and a font increase, and what is written back. Each row sets both entries as text
 * and reads them through maxScaling and fontIncrease. It then runs computeScaling and stores the
 * returned maxScaling and fontIncrease again before comparing. Judged from the rows, the scale is
 * the smaller of width/800 and height/600 in percent. That scale is capped by entry 6, which is
 * kept between 100 and 180 and defaults to 175.
 */
#include "core/shell/localsettings.h"
#include "core/shell/scaling.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace korvo::core;

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void computeScaling_data();
    void computeScaling();
};

void TestScaling::computeScaling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("entry6");
    QTest::addColumn<QString>("entry7");
    // Expected results; the last two columns are the entry texts after the write-back, where an
    // empty entry 6 comes back as 175.
    QTest::addColumn<int>("scalePercent");
    QTest::addColumn<int>("increase");
    QTest::addColumn<QString>("entry6After");
    QTest::addColumn<QString>("entry7After");

    // 1920/800 gives 240 and 1080/600 gives 180; the smaller, 180, is cut to the default maximum
    // 175, which earns the top font step 2.
    QTest::newRow("1920x1080 limited to the default maximum 175")
        << 1920 << 1080 << QString() << QString() << 175 << 2 << u"175"_s << u"2"_s;
    QTest::newRow("1920x1080 with maximum 180")
        << 1920 << 1080 << u"180"_s << QString() << 180 << 2 << u"180"_s << u"2"_s;
    QTest::newRow("800x600 stays at design size")
        << 800 << 600 << QString() << QString() << 100 << 0 << u"175"_s << u"0"_s;
    QTest::newRow("1024x768 below the first font step")
        << 1024 << 768 << QString() << QString() << 128 << 0 << u"175"_s << u"0"_s;
    // 1280/800 = 160 against 1024/600 ≈ 170, so 160 is used.
    QTest::newRow("1280x1024: the smaller ratio wins")
        << 1280 << 1024 << QString() << QString() << 160 << 2 << u"175"_s << u"2"_s;
    // 1064/800 = 133 and 800/600 ≈ 133, enough for step 1, while 128 in the row above still gives
    // 0.
    QTest::newRow("1064x800 reaches 133 for one step")
        << 1064 << 800 << QString() << QString() << 133 << 1 << u"175"_s << u"1"_s;
    QTest::newRow("250 is stored back as 180")
        << 1920 << 1080 << u"250"_s << QString() << 180 << 2 << u"180"_s << u"2"_s;
    QTest::newRow("50 is stored back as 100")
        << 1920 << 1080 << u"50"_s << QString() << 100 << 0 << u"100"_s << u"0"_s;
    QTest::newRow("maximum 120 limits the scale and the font step")
        << 1920 << 1080 << u"120"_s << QString() << 120 << 0 << u"120"_s << u"0"_s;
    QTest::newRow("entry 6 not a number counts as empty")
        << 1920 << 1080 << u"groß"_s << QString() << 175 << 2 << u"175"_s << u"2"_s;
    // Entry 7 sets the step directly and leaves the computed scale percent alone.
    QTest::newRow("entry 7 given overrides the scale")
        << 1920 << 1080 << QString() << u"1"_s << 175 << 1 << u"175"_s << u"1"_s;
    QTest::newRow("entry 7 above 2 becomes 2")
        << 800 << 600 << QString() << u"5"_s << 100 << 2 << u"175"_s << u"2"_s;
    QTest::newRow("entry 7 negative becomes 0")
        << 1920 << 1080 << QString() << u"-9"_s << 175 << 0 << u"175"_s << u"0"_s;
    QTest::newRow("entry 7 not a number counts as empty")
        << 1920 << 1080 << QString() << u"x1"_s << 175 << 2 << u"175"_s << u"2"_s;
    QTest::newRow("entries with blanks around the number")
        << 1920 << 1080 << u" 150 "_s << u" 1"_s << 150 << 1 << u"150"_s << u"1"_s;
    // A zero size gives the same result as 800x600: scale 100 and no step.
    QTest::newRow("unmeasured screen taken as 800x600")
        << 0 << 0 << QString() << QString() << 100 << 0 << u"175"_s << u"0"_s;
}

void TestScaling::computeScaling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, entry6);
    QFETCH(QString, entry7);
    QFETCH(int, scalePercent);
    QFETCH(int, increase);
    QFETCH(QString, entry6After);
    QFETCH(QString, entry7After);

    // Through the local settings, as the program reads and writes them back.
    korvo::core::LocalSettings local;
    local.setEntry(6, entry6);
    local.setEntry(7, entry7);
    const ScreenScaling s =
        korvo::core::computeScaling(width, height, local.maxScaling(), local.fontIncrease());
    // The write-back turns a missing or out-of-range entry into the stored values compared at the
    // end.
    local.setMaxScaling(s.maxScaling);
    local.setFontIncrease(s.fontIncrease);
    QCOMPARE(s.scalePercent, scalePercent);
    QCOMPARE(s.fontIncrease, increase);
    // Each font size is its base of 8, 10 or 12 plus the step.
    QCOMPARE(s.fontSizeSmall, 8 + increase);
    QCOMPARE(s.fontSizeMedium, 10 + increase);
    QCOMPARE(s.fontSizeLarge, 12 + increase);
    QCOMPARE(local.entry(6), entry6After);
    QCOMPARE(local.entry(7), entry7After);
}

QTEST_GUILESS_MAIN(TestScaling)
#include "tst_scaling.moc"

#include "app/shell/rollupwindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using korvo::app::RollupWindow;

Q_DECLARE_METATYPE(korvo::app::RollupWindow::HideManner)

class TestRollupWindow : public QObject
{
    Q_OBJECT

private slots:
    void show_rendersComposedText();
    void autoClose_data();
    void autoClose();
    void hideRollup_hidesAtOnce();
    void click_hides();
};

void TestRollupWindow::show_rendersComposedText()
{
    RollupWindow rollup;
    rollup.showRollup(0, 0, 2, u"Bestellung.fr3"_s, QString());
    QVERIFY(rollup.isVisible());
    QVERIFY(rollup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(rollup.text().contains(u"<B><FONT color=\"#FF0000\">Korvo</FONT> Info"_s));
    QVERIFY(rollup.text().contains(u"Report <FONT color=\"#0000FF\">Bestellung.fr3</FONT> nicht gefunden !"_s));
    QVERIFY(rollup.text().contains(u":/korvo/icons/dialog-information.png"_s));
}

void TestRollupWindow::autoClose_data()
{
    QTest::addColumn<int>("autoClose");
    QTest::addColumn<RollupWindow::HideManner>("manner");
    QTest::addColumn<bool>("hidesItself");
    QTest::newRow("0 stays") << 0 << RollupWindow::HideManner::None << false;
    QTest::newRow("1 slides out") << 1 << RollupWindow::HideManner::SlideOut << true;
    QTest::newRow("2 fades out") << 2 << RollupWindow::HideManner::FadeOut << true;
    QTest::newRow("5 fades out") << 5 << RollupWindow::HideManner::FadeOut << true;
}

void TestRollupWindow::autoClose()
{
    QFETCH(int, autoClose);
    QFETCH(RollupWindow::HideManner, manner);
    QFETCH(bool, hidesItself);

    RollupWindow rollup;
    rollup.setHideDelay(50);
    rollup.showRollup(autoClose, 0, 1, QString(), QString());
    QCOMPARE(rollup.pendingHideManner(), manner);
    QVERIFY(rollup.isVisible());
    if (hidesItself) {
        QTRY_VERIFY_WITH_TIMEOUT(!rollup.isVisible(), 3000);
    } else {
        QTest::qWait(600);
        QVERIFY(rollup.isVisible());
    }
}

void TestRollupWindow::hideRollup_hidesAtOnce()
{
    RollupWindow rollup;
    rollup.showRollup(2, 0, 1, QString(), QString());
    rollup.hideRollup();
    QVERIFY(!rollup.isVisible());
    QCOMPARE(rollup.pendingHideManner(), RollupWindow::HideManner::None);
    // Shown and hidden in one turn of the event loop (the database update): no native
    // window is left that the window manager could map later on.
    QVERIFY(!rollup.windowHandle());
    QTest::qWait(100);
    QVERIFY(!rollup.isVisible());
    // The next pop-up shows normally.
    rollup.showRollup(0, 0, 0, u"Fertig"_s, QString());
    QVERIFY(rollup.isVisible());
    QVERIFY(rollup.windowHandle());
}

void TestRollupWindow::click_hides()
{
    RollupWindow rollup;
    rollup.showRollup(0, 0, 0, u"Fertig"_s, QString());
    QTest::mouseClick(&rollup, Qt::LeftButton);
    QVERIFY(!rollup.isVisible());
}

QTEST_MAIN(TestRollupWindow)
#include "tst_rollupwindow.moc"

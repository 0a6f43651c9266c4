/*
 * Checks the frameless rollup pop-up: showNotice makes it visible with rich text composed from the
 * notice, and the notice's closing choice becomes a pending hide manner that either hides the
 * window by itself or leaves it open. hideRollup hides at once, clears the pending manner and
 * leaves no native window when it comes in the same event-loop turn as the show. A later
 * showNotice creates a new one. A mouse click also hides the window.
 */
#include "app/shell/rollupwindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using korvo::app::RollupWindow;
using korvo::core::Notice;

// Both enums serve as columns in closing_data.
Q_DECLARE_METATYPE(korvo::app::RollupWindow::HideManner)
Q_DECLARE_METATYPE(korvo::core::Notice::Closing)

class TestRollupWindow : public QObject
{
    Q_OBJECT

private slots:
    void show_rendersComposedText();
    void closing_data();
    void closing();
    void hideRollup_hidesAtOnce();
    void click_hides();
};

// A report-not-found notice that stays, carrying the report's file name.
void TestRollupWindow::show_rendersComposedText()
{
    RollupWindow rollup;
    rollup.showNotice(
        {Notice::Kind::ReportNotFound, u"Bestellung.fr3"_s, {}, Notice::Closing::Stays, false});
    QVERIFY(rollup.isVisible());
    QVERIFY(rollup.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The checks look for substrings, so other markup around these pieces may change without
    // failing the test.
    QVERIFY(rollup.text().contains(u"<B><FONT color=\"#FF0000\">Korvo</FONT> Info"_s));
    QVERIFY(rollup.text().contains(
        u"Report <FONT color=\"#0000FF\">Bestellung.fr3</FONT> nicht gefunden !"_s));
    QVERIFY(rollup.text().contains(u":/korvo/icons/dialog-information.png"_s));
}

void TestRollupWindow::closing_data()
{
    QTest::addColumn<Notice::Closing>("closing");
    QTest::addColumn<RollupWindow::HideManner>("manner");
    QTest::addColumn<bool>("hidesItself");
    // Stays maps to no hide manner, so the window must remain open.
    QTest::newRow("stays") << Notice::Closing::Stays << RollupWindow::HideManner::None << false;
    QTest::newRow("slides out") << Notice::Closing::SlidesOut << RollupWindow::HideManner::SlideOut
                                << true;
    QTest::newRow("fades out") << Notice::Closing::FadesOut << RollupWindow::HideManner::FadeOut
                               << true;
}

void TestRollupWindow::closing()
{
    QFETCH(Notice::Closing, closing);
    QFETCH(RollupWindow::HideManner, manner);
    QFETCH(bool, hidesItself);

    RollupWindow rollup;
    // A 50 ms delay lets a self-hiding window disappear well within the 3000 ms allowed below.
    rollup.setHideDelay(50);
    rollup.showNotice({Notice::Kind::DatabaseUpdateRunning, {}, {}, closing, false});
    // The manner is fixed when the notice is shown, before any hiding starts.
    QCOMPARE(rollup.pendingHideManner(), manner);
    QVERIFY(rollup.isVisible());
    if (hidesItself) {
        QTRY_VERIFY_WITH_TIMEOUT(!rollup.isVisible(), 3000);
    } else {
        // 600 ms is far past the 50 ms delay, so a window that was going to hide would be gone by
        // now.
        QTest::qWait(600);
        QVERIFY(rollup.isVisible());
    }
}

void TestRollupWindow::hideRollup_hidesAtOnce()
{
    RollupWindow rollup;
    // Uses the ready-made database-update notice.
    rollup.showNotice(Notice::databaseUpdateRunning());
    rollup.hideRollup();
    QVERIFY(!rollup.isVisible());
    QCOMPARE(rollup.pendingHideManner(), RollupWindow::HideManner::None);
    // Shown and hidden in one turn of the event loop (the database update): no native
    // window is left that the window manager could map later on.
    QVERIFY(!rollup.windowHandle());
    // Letting queued events run shows that nothing shows the window again afterwards.
    QTest::qWait(100);
    QVERIFY(!rollup.isVisible());
    // The next pop-up shows normally.
    rollup.showNotice({Notice::Kind::Text, u"Fertig"_s, {}, Notice::Closing::Stays, false});
    QVERIFY(rollup.isVisible());
    // Showing again creates a native window afresh.
    QVERIFY(rollup.windowHandle());
}

void TestRollupWindow::click_hides()
{
    RollupWindow rollup;
    rollup.showNotice({Notice::Kind::Text, u"Fertig"_s, {}, Notice::Closing::Stays, false});
    // The hide follows the click at once, with no wait.
    QTest::mouseClick(&rollup, Qt::LeftButton);
    QVERIFY(!rollup.isVisible());
}

QTEST_MAIN(TestRollupWindow)
#include "tst_rollupwindow.moc"

/*
 * Drives the desktop page of the started program through clicks, keys, timers and signals, and
 * checks its three lists (articles, suppliers, backlog) against rows written straight into the
 * database. Each test gets a fresh OrderingRun from init(), writes any settings before start(),
 * then fills tables with raw statements. The lists were read at the start, so a test must make
 * them reload: by the right mouse button, the refresh timer, the desktopRefreshDue signal, or a
 * stale flag plus showing the page. Modal dialogs that start() or a click would block on are
 * answered ahead of time with whenModal. Questions and messages are read back from the scripted
 * user interface.
 */
#include "orderingapphelpers.h"

#include "app/ordering/desktopcontroller.h"
#include "app/ordering/desktoppage.h"
#include "app/ordering/ordercontroller.h"
#include "app/ordering/orderpage.h"
#include "app/printing/previewwindow.h"
#include "app/shell/commandtable.h"
#include "app/shell/logindialog.h"
#include "core/shell/session.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using List = app::DesktopPage::List;
using core::Page;

// QTEST_MAIN runs each private slot as a test case, except the initTestCase, init and cleanup
// hooks; each *_data slot supplies the rows for the slot of the same name without that suffix.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Switches QStandardPaths to its test locations once for the whole run, so standard paths do
    // not point into the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A fresh temporary home for each test function and each data row. The program is not started
    // here, so a test can still write bank6.cfg or korvo.ini first.
    void init() { m_run = std::make_unique<test::OrderingRun>(); }
    // Destroying the run closes the main window with every question answered yes, then deletes the
    // home's local folder.
    void cleanup() { m_run.reset(); }

    void lists_filledFromTheDatabase();
    void lists_filledAtTheStart();
    void rightMouseButton_reloadsBothSides();
    void refreshDue_rebuildsOnlyStaleLists();
    void clickOnEmptyArea_doesNothing();
    void supplierClick_opensTheOrderPage();
    void supplierClick_followsTheOrderLevel_data();
    void supplierClick_followsTheOrderLevel();
    void articleClick_opensTheArticle();
    void enter_opensTheEntryUnderTheCursor();
    void toolButtons_areInTheTabOrder();
    void articles_showQuantityAndSupplier();
    void emptyLists_sayWhatTheyHold();
    void scanField_searchesCodesOf5To13_data();
    void scanField_searchesCodesOf5To13();
    void filter_showsOnlyMatchingEntries();
    void zoom_fillsThePageAndBack();
    void instantReport_previewsTheBasket();

private:
    // Valid only after m_run->start(). The page is reached anew through the main window on each
    // call.
    app::DesktopPage &page() { return *m_run->window().desktop().page(); }
    // Item texts in the list's current order, hidden items included; callers sort the result when
    // order is not what they check.
    QStringList texts(List which)
    {
        QStringList list;
        QListWidget *l = page().list(which);
        for (int i = 0; i < l->count(); ++i)
            list.append(l->item(i)->text());
        return list;
    }
    // The basket and backlog of the edge cases.
    void fillBasketAndBacklog();
    // A right click near the top-left corner of the list's viewport. The tests rely on it to
    // reload the lists at once.
    void rightClick(List which)
    {
        QTest::mouseClick(page().list(which)->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    }

    std::unique_ptr<test::OrderingRun> m_run;
};

// Writes through a second connection after start(). Of three bank1 rows, Klemme has Menge 0 and is
// expected in no list. The rstand table is made with bank1's columns and no rows (WHERE 0) before
// four rows go in. Only the two Huber rows are expected in the backlog: Fertig has LMenge equal to
// Menge, and Storno has Menge 0.
void TestDesktop::fillBasketAndBacklog()
{
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // %1 takes the date 31 days back and %2 today, both as ISO text, so the two Huber rows differ
    // only in their Bdatum.
    const QString old = QDate::currentDate().addDays(-31).toString(Qt::ISODate);
    QVERIFY(
        m_run->raw({u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES "
                    "('Kabel NYM 3x1,5', 'Huber, Licht AG ,Meier', 3), "
                    "('Lampe E27', 'Schulz,Meier', 1), "
                    "('Klemme', 'Wago', 0)"_s,
                    u"CREATE TABLE rstand AS SELECT * FROM bank1 WHERE 0"_s,
                    u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Bdatum) VALUES "
                    "('a', 'Huber', 5, 0, '%1'), ('b', 'Huber', 2, 0, '%2'), "
                    "('c', 'Fertig', 4, 4, '%1'), ('d', 'Storno', 0, 0, '%1')"_s.arg(old, today)}));
}

void TestDesktop::lists_filledFromTheDatabase()
{
    // Rwarn is written to bank6.cfg before start(), so the started program reads it.
    m_run->writeConfig([](core::Config &c) { c.Rwarn = 30; });
    m_run->start();
    fillBasketAndBacklog();
    // The lists were read at the start, before the rows came: the timer marks them stale.
    m_run->window().desktopRefreshTimer().setInterval(5);
    m_run->window().desktopRefreshTimer().start();
    // QTRY_COMPARE polls until the timer has fired and the stale lists are rebuilt. Two rows, not
    // three, because Klemme has Menge 0.
    QTRY_COMPARE(page().list(List::Articles)->count(), 2);

    // Blanks beside the commas dropped, the one inside a name kept, Meier only once.
    QStringList suppliers = texts(List::Suppliers);
    suppliers.sort();
    QCOMPARE(suppliers, (QStringList{u"Huber"_s, u"Licht AG"_s, u"Meier"_s, u"Schulz"_s}));
    QStringList articles = texts(List::Articles);
    articles.sort();
    QCOMPARE(articles, (QStringList{u"Kabel NYM 3x1,5"_s, u"Lampe E27"_s}));
    // Each article entry carries a row key under kNrRole; any number above zero shows it was taken
    // from the row.
    QVERIFY(page().list(List::Articles)->item(0)->data(app::DesktopPage::kNrRole).toLongLong() > 0);

    // One supplier twice: first with the overdue mark, then without.
    QCOMPARE(texts(List::Backlog), (QStringList{u"Huber"_s, u"Huber"_s}));
    QListWidget *backlog = page().list(List::Backlog);
    // Item 0 is expected overdue and item 1 not, so the overdue Huber entry comes first; their
    // icons must differ too, compared through cacheKey.
    QVERIFY(backlog->item(0)->data(app::DesktopPage::kOverdueRole).toBool());
    QVERIFY(!backlog->item(1)->data(app::DesktopPage::kOverdueRole).toBool());
    QVERIFY(backlog->item(0)->icon().cacheKey() != backlog->item(1)->icon().cacheKey());
    // Loading the lists raised no message through the scripted interface.
    QVERIFY(m_run->ui.messages.isEmpty());
}

void TestDesktop::lists_filledAtTheStart()
{
    // A database with a basket before the program starts: the first showing of the desktop
    // (the main window is made before the database is opened) must still fill the lists.
    m_run->start();
    fillBasketAndBacklog();
    // Closing the first window before start() builds a second DesktopApp on the same home. The old
    // app is destroyed only when start() assigns the new one to m_app.
    m_run->app().mainWindow().close();
    m_run->start();
    // No reload is triggered here: the counts come from the first showing of the new desktop
    // alone.
    QCOMPARE(page().list(List::Articles)->count(), 2);
    QCOMPARE(page().list(List::Backlog)->count(), 2);
}

void TestDesktop::rightMouseButton_reloadsBothSides()
{
    m_run->start();
    // Empty at first, because the rows are written only after the lists were read.
    QCOMPARE(page().list(List::Articles)->count(), 0);
    fillBasketAndBacklog();
    // Only the flags would not do it: the right button reloads at once.
    QVERIFY(!m_run->app().session().basketListStale());
    rightClick(List::Backlog);
    QCOMPARE(page().list(List::Articles)->count(), 2);
    QCOMPARE(page().list(List::Backlog)->count(), 2);
    // The reload leaves no article entry selected.
    QVERIFY(page().list(List::Articles)->selectedItems().isEmpty());
}

void TestDesktop::refreshDue_rebuildsOnlyStaleLists()
{
    m_run->start();
    fillBasketAndBacklog();
    core::Session &session = m_run->app().session();
    // Only the backlog flag is set before desktopRefreshDue is emitted by hand, without waiting
    // for the timer.
    session.setBacklogListStale(true);
    emit m_run->window().desktopRefreshDue();
    QCOMPARE(page().list(List::Backlog)->count(), 2);
    QCOMPARE(page().list(List::Articles)->count(), 0); // its flag was not set
    // The rebuild clears the flag it acted on.
    QVERIFY(!session.backlogListStale());

    // An executed order (or a withdrawal) marks the basket; showing the desktop rebuilds it.
    session.setBasketListStale(true);
    m_run->window().showPage(Page::Desktop);
    QCOMPARE(page().list(List::Articles)->count(), 2);
}

void TestDesktop::clickOnEmptyArea_doesNothing()
{
    m_run->start();
    fillBasketAndBacklog();
    // Loads the lists first, so the empty area is checked with entries present.
    rightClick(List::Suppliers);
    for (const List which : {List::Articles, List::Suppliers, List::Backlog}) {
        QListWidget *l = page().list(which);
        // A point 5 pixels above the viewport's bottom edge. With at most four entries per list,
        // the test asserts that no item lies there before clicking.
        const QPoint below(10, l->viewport()->height() - 5);
        QVERIFY(!l->itemAt(below));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, below);
        // A click on no entry must neither change the page nor leave Idle mode.
        QCOMPARE(m_run->window().currentPage(), Page::Desktop);
        QCOMPARE(m_run->app().session().mode(), core::Mode::Idle);
    }
    QVERIFY(m_run->ui.messages.isEmpty());
}

void TestDesktop::supplierClick_opensTheOrderPage()
{
    m_run->start();
    fillBasketAndBacklog();
    rightClick(List::Suppliers);
    QListWidget *l = page().list(List::Suppliers);
    // Licht AG is the name whose inner blank survives the split; MatchExactly finds that one
    // entry.
    const QList<QListWidgetItem *> found = l->findItems(u"Licht AG"_s, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Clicks the middle of the entry's own rectangle, so the click lands on an item and not on
    // empty area.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    QCOMPARE(m_run->window().currentPage(), Page::Order);
    QCOMPARE(m_run->app().session().mode(), core::Mode::Ordering);
    // The order page's supplier field takes the clicked entry's text.
    QCOMPARE(m_run->window().orders().page()->supplier()->text(), u"Licht AG"_s);
}

void TestDesktop::supplierClick_followsTheOrderLevel_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("maintenanceMayOrder");
    QTest::addColumn<bool>("opens");
    // Three rows. Maintenance without the order option is refused, maintenance with it may open,
    // and production is refused even with the option set.
    QTest::newRow("maintenance") << int(core::LoginButton::Maintenance) << false << false;
    QTest::newRow("maintenance may order") << int(core::LoginButton::Maintenance) << true << true;
    QTest::newRow("production may never") << int(core::LoginButton::Production) << true << false;
}

void TestDesktop::supplierClick_followsTheOrderLevel()
{
    QFETCH(int, button);
    QFETCH(bool, maintenanceMayOrder);
    QFETCH(bool, opens);
    // Both PWort fields are cleared and the option flag is written before start(), so the program
    // reads them at once.
    m_run->writeConfig([maintenanceMayOrder](core::Config &c) {
        c.PWort1.clear();
        c.PWort2.clear();
        core::OptionFlags flags = c.optionFlags();
        flags.maintenanceMayOrder = maintenanceMayOrder;
        c.setOptionFlags(flags);
    });
    // With access control on, start() shows the login dialog and blocks in it.
    m_run->writeAccessControl();
    // Armed before start() because start() does not return until the dialog closes. The timer
    // clicks the row's login button once the dialog is the active modal widget.
    test::whenModal([button](QWidget *modal) {
        qobject_cast<app::LoginDialog *>(modal)->button(core::LoginButton(button))->click();
    });
    m_run->start();
    fillBasketAndBacklog();
    rightClick(List::Suppliers);
    // Calls the click handler directly with row 0 of the suppliers list instead of using the
    // mouse.
    m_run->window().desktop().entryClicked(List::Suppliers, 0);
    // A refusal leaves the page unchanged and sends exactly this message; an allowed click sends
    // none.
    QCOMPARE(m_run->window().currentPage() == Page::Order, opens);
    QCOMPARE(m_run->ui.messageTexts(),
             opens ? QStringList() : QStringList{u"Keine Berechtigung für diese Aktion !"_s});
}

void TestDesktop::articleClick_opensTheArticle()
{
    m_run->start();
    fillBasketAndBacklog();
    // A second article whose name contains the first: the search finds both.
    QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, Menge) VALUES ('Lampe E27 matt', 0)"_s}));
    rightClick(List::Articles);
    QListWidget *l = page().list(List::Articles);
    const auto click = [l](const QString &name) {
        const QList<QListWidgetItem *> found = l->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(found.first()).center());
    };
    // Kabel NYM 3x1,5 matches one article only, which opens the editor in ArticleSearch mode.
    click(u"Kabel NYM 3x1,5"_s);
    QCOMPARE(m_run->window().currentPage(), Page::ArticleEditor);
    QCOMPARE(m_run->app().session().mode(), core::Mode::ArticleSearch);

    // The editor page is still shown, so the test goes back to the desktop before the second
    // click.
    m_run->window().backToDesktop();
    click(u"Lampe E27"_s);
    // Lampe E27 matches itself and Lampe E27 matt, so the grid of several articles opens instead
    // of the editor.
    QCOMPARE(m_run->window().currentPage(), Page::ArticleGrid);
}

// Enter on a list opens the entry under the cursor, as a click does; on a list without a
// current entry it does nothing.
void TestDesktop::enter_opensTheEntryUnderTheCursor()
{
    m_run->start();
    fillBasketAndBacklog();
    rightClick(List::Articles);
    QListWidget *l = page().list(List::Articles);
    l->setFocus(Qt::TabFocusReason);
    // With no current item, Return must do nothing and the page stays Desktop.
    l->setCurrentItem(nullptr);
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(m_run->window().currentPage(), Page::Desktop);

    const QList<QListWidgetItem *> found = l->findItems(u"Kabel NYM 3x1,5"_s, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Return acts on the current item, not on the mouse position.
    l->setCurrentItem(found.first());
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(m_run->window().currentPage(), Page::ArticleEditor);
    QCOMPARE(m_run->app().session().mode(), core::Mode::ArticleSearch);

    // The backlog list: its supplier's backlog, as a click would open it.
    m_run->window().backToDesktop();
    int opened = 0;
    QString supplier;
    // The handler replaces what a backlog entry opens, so the test sees the supplier name handed
    // on without any window opening.
    m_run->window().desktop().setBacklogHandler([&](const QString &name) {
        ++opened;
        supplier = name;
    });
    QListWidget *backlog = page().list(List::Backlog);
    backlog->setFocus(Qt::TabFocusReason);
    // Row 1 is the second Huber entry; both entries carry the same name.
    backlog->setCurrentRow(1);
    // Keypad Enter (Key_Enter with KeypadModifier) is tested here and Return above, so both keys
    // are covered.
    QTest::keyClick(backlog, Qt::Key_Enter, Qt::KeypadModifier);
    // Exactly one call: the key must not open the entry twice.
    QCOMPARE(opened, 1);
    QCOMPARE(supplier, u"Huber"_s);
}

// Every tool button of the desktop is reached with Tab.
void TestDesktop::toolButtons_areInTheTabOrder()
{
    m_run->start();
    m_run->window().activateWindow();
    // Keyboard focus moves only in the active window, so the test waits for activation before
    // tabbing.
    QVERIFY(QTest::qWaitForWindowActive(&m_run->window()));
    QWidget *start = page().list(List::Articles);
    start->setFocus(Qt::TabFocusReason);
    QSet<QWidget *> reached;
    // Sixty Tab presses from the articles list, recording every widget that held focus. A chain
    // longer than that would leave later buttons unreached.
    for (int i = 0; i < 60; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Eight buttons in all: the add button, one filter button per list, and zoom and report
    // buttons for the supplier and backlog lists only.
    QList<QToolButton *> buttons{page().addButton()};
    for (const List which : {List::Articles, List::Suppliers, List::Backlog})
        buttons.append(page().filterButton(which));
    for (const List which : {List::Suppliers, List::Backlog})
        buttons.append({page().zoomButton(which), page().reportButton(which)});
    // A missing button is named by its objectName in the failure text.
    for (QToolButton *b : buttons)
        QVERIFY2(reached.contains(b), qPrintable(b->objectName()));
}

// "zu bestellen:" shows each article's quantity with its unit and its supplier beside the
// name (the entry's text stays the name, which a click searches for).
void TestDesktop::articles_showQuantityAndSupplier()
{
    m_run->start();
    // BE and LFirma are filled on the first row and NULL on the second, so both forms of the
    // detail text are checked.
    QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, LFirma, Menge, BE) VALUES "
                        "('Kabel NYM 3x1,5', 'Huber', 25, 2), ('Lampe E27', NULL, 3, NULL)"_s}));
    rightClick(List::Articles);
    QListWidget *l = page().list(List::Articles);
    QCOMPARE(l->count(), 2);
    QMap<QString, QString> details;
    for (int i = 0; i < l->count(); ++i)
        details.insert(l->item(i)->text(),
                       l->item(i)->data(app::DesktopPage::kDetailRole).toString());
    // Expected: BE 2 shows as m, a NULL BE as Stk., and the supplier with its separator appears
    // only when LFirma is set.
    QCOMPARE(details.value(u"Kabel NYM 3x1,5"_s), u"25 m  ·  Huber"_s);
    QCOMPARE(details.value(u"Lampe E27"_s), u"3 Stk."_s);
    // Drawn: the detail is on the screen, right of the name.
    const QImage before = l->viewport()->grab().toImage();
    // Compares two grabs of the viewport, before and after clearing item 0's detail. Equal images
    // would mean the detail was never painted.
    l->item(0)->setData(app::DesktopPage::kDetailRole, QString());
    QVERIFY(l->viewport()->grab().toImage() != before);
}

void TestDesktop::emptyLists_sayWhatTheyHold()
{
    m_run->start();
    for (const List which : {List::Articles, List::Suppliers, List::Backlog}) {
        QListWidget *l = page().list(which);
        QCOMPARE(l->count(), 0);
        // The empty-state text is a QLabel named emptyState inside the viewport, its text taken
        // from DesktopPage::emptyText.
        auto *empty = l->viewport()->findChild<QLabel *>(u"emptyState"_s);
        QVERIFY(empty);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), app::DesktopPage::emptyText(which));
    }
    fillBasketAndBacklog();
    rightClick(List::Articles);
    for (const List which : {List::Articles, List::Suppliers, List::Backlog})
        QVERIFY(!page().list(which)->viewport()->findChild<QLabel *>(u"emptyState"_s)->isVisible());
}

void TestDesktop::scanField_searchesCodesOf5To13_data()
{
    // Every code would find an article if it were looked up.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    // Codes of 4 and 14 characters lie outside 5 to 13, so nothing is looked up and the page stays
    // Desktop, although 4711 and the 14-character code both occur in article data.
    QTest::newRow("4 characters") << u"4711"_s << int(Page::Desktop);
    // 47110 appears only in Schütz 47110, so the single hit opens the editor.
    QTest::newRow("5 characters, one article") << u"47110"_s << int(Page::ArticleEditor);
    // 4006381333931 is Sensor's Bestnr and also the start of Sensor alt's, so two hits open the
    // grid.
    QTest::newRow("13 characters, two articles") << u"4006381333931"_s << int(Page::ArticleGrid);
    QTest::newRow("14 characters") << u"40063813339310"_s << int(Page::Desktop);
    // Six lower-case letters still match Ventil 24V and Ventil 230V, so case does not matter to
    // the match.
    QTest::newRow("typed in small letters") << u"ventil"_s << int(Page::ArticleGrid);
}

void TestDesktop::scanField_searchesCodesOf5To13()
{
    QFETCH(QString, code);
    QFETCH(int, page);
    m_run->start();
    QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, Bestnr) VALUES "
                        "('Schütz 47110', 'S1'), ('Ventil 24V', 'V1'), ('Ventil 230V', 'V2'), "
                        "('Sensor', '4006381333931'), ('Sensor alt', '40063813339310')"_s}));
    QLineEdit *scan = m_run->window().scanField();
    QVERIFY(scan->isEnabled());
    scan->setFocus();
    // keyClicks types the code key by key, as a scanner would, before Return.
    QTest::keyClicks(scan, code);
    QTest::keyClick(scan, Qt::Key_Return);
    QCOMPARE(int(m_run->window().currentPage()), page);
    // Every row expects the field cleared after Return and no message, whether an article was
    // found or not.
    QVERIFY(scan->text().isEmpty());
    QVERIFY(m_run->ui.messages.isEmpty());
}

void TestDesktop::filter_showsOnlyMatchingEntries()
{
    m_run->start();
    fillBasketAndBacklog();
    rightClick(List::Suppliers);
    app::DesktopPage &p = page();
    // The search box stays hidden until the filter button is pressed.
    QVERIFY(p.searchBox(List::Suppliers)->isHidden());
    p.filterButton(List::Suppliers)->click();
    QVERIFY(p.searchBox(List::Suppliers)->isVisible());
    // Of Huber, Licht AG, Meier and Schulz, only Meier contains ei. The others are hidden, not
    // removed, so the count stays the same.
    QTest::keyClicks(p.searchBox(List::Suppliers), u"ei"_s);
    QStringList shown;
    QListWidget *l = p.list(List::Suppliers);
    for (int i = 0; i < l->count(); ++i) {
        if (!l->item(i)->isHidden())
            shown.append(l->item(i)->text());
    }
    QCOMPARE(shown, QStringList{u"Meier"_s});
    // The search box counts as typing: the scan field takes the focus back later.
    QVERIFY(m_run->window().scanFocusTimer().isActive());

    // Hiding the box clears it: every entry again.
    p.filterButton(List::Suppliers)->click();
    // A second press of the same button hides the box and clears it.
    QVERIFY(p.searchBox(List::Suppliers)->isHidden());
    QVERIFY(p.searchBox(List::Suppliers)->text().isEmpty());
    for (int i = 0; i < l->count(); ++i)
        QVERIFY(!l->item(i)->isHidden());
}

void TestDesktop::zoom_fillsThePageAndBack()
{
    m_run->start();
    app::DesktopPage &p = page();
    // The lists' parent widgets are the panes that hide and resize, so the checks run on them.
    QWidget *suppliers = p.list(List::Suppliers)->parentWidget();
    QWidget *backlog = p.list(List::Backlog)->parentWidget();
    QWidget *articles = p.list(List::Articles)->parentWidget();
    // The width before zooming, kept to compare against after the zoom is undone.
    const int normalWidth = backlog->width();

    p.zoomButton(List::Backlog)->click();
    QVERIFY(p.isZoomed(List::Backlog));
    QVERIFY(suppliers->isHidden() && articles->isHidden());
    // QTRY is used because the layout settles only after the click's events are processed.
    QTRY_VERIFY(backlog->width() > normalWidth);

    p.zoomButton(List::Backlog)->click();
    QVERIFY(!p.isZoomed(List::Backlog));
    QVERIFY(suppliers->isVisible() && articles->isVisible());
    // The pane must return to exactly the width it had before the zoom, not merely get narrower.
    QTRY_COMPARE(backlog->width(), normalWidth);
}

void TestDesktop::instantReport_previewsTheBasket()
{
    m_run->start();
    fillBasketAndBacklog();
    QString shown;
    // Records the modal's class and closes it, so the click below returns.
    test::whenModal([&shown](QWidget *modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    // The supplier list's report button is expected to open a PreviewWindow as a modal, without
    // any message.
    page().reportButton(List::Suppliers)->click();
    QCOMPARE(shown, QString::fromLatin1(app::PreviewWindow::staticMetaObject.className()));
    QVERIFY(m_run->ui.messages.isEmpty());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

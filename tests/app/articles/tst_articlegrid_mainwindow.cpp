/*
 * Tests the article search inside a full DesktopApp and its main window. Each test builds the app
 * in a fresh temporary home, adds three Würth articles straight through a cursor and triggers
 * commands by Action through the window's command table. It then checks the current page, the
 * title bar, the grid and the editor. searchFor only installs the dialog runner; the search itself
 * runs when SearchArticles is triggered. Further tests check that access levels gate the data
 * checks, that pages are built only when first shown and that a page without a provider gets a
 * placeholder.
 */
#include "app/articles/articlebrowser.h"
#include "app/articles/articleeditorpage.h"
#include "app/articles/articlegridmodel.h"
#include "app/articles/articlegridpage.h"
#include "app/articles/searchdialog.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/commandtable.h"
#include "app/shell/desktopapp.h"
#include "app/shell/mainwindow.h"
#include "app/shell/pagearea.h"
#include "app/shell/placeholderpage.h"
#include "app/shell/titlebar.h"
#include "core/data/cursor.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo;
using core::Action;

// The article search as the main window offers it: menu and navigation commands, page 2.
class TestArticleGridMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode sends QStandardPaths to separate test locations instead of the user's own
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_home = m_dir->path() + u"/home/"_s;
        // Removes any local folder left under this home, so no saved layout changes the defaults.
        QDir(core::Paths(m_home).localFolder()).removeRecursively();
        // The scripted interface records messages and answers questions; the window starts at 1024
        // x 768.
        m_app = std::make_unique<app::DesktopApp>(core::Paths(m_home), &m_ui, QSize(1024, 768));
        m_app->start();
        // Articles are written straight into bank1 after start; none has a price or stock, and all
        // share one supplier.
        core::Cursor c(m_app->installation().database(), u"bank1"_s);
        QVERIFY(c.open());
        for (const QString &name : {u"Schraube M8"_s, u"Mutter M8"_s, u"Kugellager 6204"_s}) {
            QVERIFY(c.append() && c.setValue(u"Artikel", name)
                    && c.setValue(u"LFirma", u"Würth"_s));
            QVERIFY(c.post());
        }
    }
    void cleanup()
    {
        // Restores the default answer in case a test changed it, then closes the window before the
        // app is destroyed.
        m_ui.defaultYes = true;
        m_app->mainWindow().close();
        m_app.reset();
    }

    void artikelSuchen_showsHitListPage()
    {
        app::MainWindow &w = m_app->mainWindow();
        searchFor(u"m8"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleGrid);
        // The grid page shows the search title; the clipboard command then copies the list, with
        // names between tabs.
        QCOMPARE(w.titleBar().title(), u"    Suchanfrage  -  Trefferliste"_s);
        QCOMPARE(w.articleBrowser().gridPage()->grid()->model()->rowCount(), 2);

        QVERIFY(w.commands().trigger(Action::Clipboard));
        QVERIFY(QApplication::clipboard()->text().contains(u"\tSchraube M8\t"_s));

        // The back button returns to the desktop and resets the mode to Idle.
        QTest::mouseClick(w.articleBrowser().gridPage()->backButton(), Qt::LeftButton);
        QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);
        QCOMPARE(m_app->session().mode(), korvo::core::Mode::Idle);
    }

    void artikelSuchen_oneHitOpensEditorPage()
    {
        app::MainWindow &w = m_app->mainWindow();
        searchFor(u"kugel"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_app->session().mode(), korvo::core::Mode::ArticleSearch);
        QCOMPARE(m_app->installation().articles().record().text(u"Artikel"), u"Kugellager 6204"_s);
    }

    void dataChecks_needLevel5()
    {
        app::MainWindow &w = m_app->mainWindow();
        // With access control on and the Production level, both data checks are refused with one
        // message each, the check stays None and the desktop stays.
        m_app->session().setAccessControlEnabled(true);
        m_app->session().setAccessLevel(korvo::core::AccessLevel::Production);
        m_ui.messages.clear();
        QVERIFY(!w.commands().trigger(Action::CheckPrices));
        QVERIFY(!w.commands().trigger(Action::ArticlesWithoutPrice));
        QCOMPARE(m_ui.messageTexts(),
                 (QStringList{u"Keine Berechtigung für diese Aktion !"_s,
                              u"Keine Berechtigung für diese Aktion !"_s}));
        QCOMPARE(m_app->session().dataCheck(), korvo::core::DataCheck::None);
        QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);

        // At the Maintenance level the same command sets its check and lists the result in the
        // grid.
        m_app->session().setAccessLevel(korvo::core::AccessLevel::Maintenance);
        QVERIFY(w.commands().trigger(Action::ArticlesWithoutPrice));
        QCOMPARE(m_app->session().dataCheck(), korvo::core::DataCheck::ArticlesWithoutPrice);
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleGrid);
    }

    // At 1280 px, without a saved layout, the hit list shows the name, stock, price and
    // supplier without scrolling, and how many articles it lists.
    void hitList_readableAt1280()
    {
        app::MainWindow &w = m_app->mainWindow();
        // The resize can settle later, so the width is polled.
        w.resize(1280, 800);
        QTRY_COMPARE(w.width(), 1280);
        searchFor(u"m8"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleGrid);
        app::ArticleGridPage *page = w.articleBrowser().gridPage();
        QCOMPARE(page->countLabel()->text(), u"2 Artikel"_s);
        QVERIFY(page->countLabel()->isVisible());

        QTableView *view = page->grid();
        QHeaderView *h = view->horizontalHeader();
        const int visibleWidth = view->viewport()->width();
        QVERIFY2(visibleWidth > 700, qPrintable(QString::number(visibleWidth)));
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        // Each of the four leading columns is visible, starts at or after the left edge and ends
        // within the viewport, with the grid not scrolled.
        for (int column : {int(app::ArticleGridModel::Artikel), int(app::ArticleGridModel::Bestand),
                           int(app::ArticleGridModel::Preis), int(app::ArticleGridModel::LFirma)}) {
            QVERIFY(!h->isSectionHidden(column));
            const int right = h->sectionViewportPosition(column) + h->sectionSize(column);
            QVERIFY2(h->sectionViewportPosition(column) >= 0 && right <= visibleWidth,
                     qPrintable(u"%1 ends at %2 of %3"_s.arg(column).arg(right).arg(visibleWidth)));
        }
        // The name has room: at least a third of the grid.
        QVERIFY(h->sectionSize(app::ArticleGridModel::Artikel) >= visibleWidth / 3);
    }

    // A double click on a hit opens the editor with its first click; the second lands on
    // the editor's fields and must not select the article name to be typed over.
    void doubleClickOnHit_leavesTheEditorsFieldsAlone()
    {
        app::MainWindow &w = m_app->mainWindow();
        // However slow the machine, the second click comes within the interval.
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        searchFor(u"m8"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QTableView *view = w.articleBrowser().gridPage()->grid();
        const QPoint cell =
            view->visualRect(view->model()->index(0, app::ArticleGridModel::Artikel)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleEditor);
        QLineEdit *name = w.articleEditor().lineEdit(u"Artikel"_s);
        QVERIFY(!name->text().isEmpty());
        const QPoint onName = name->rect().center();
        // Press, double click and release on the name field stand for the second click of a double
        // click landing in the editor; it must neither select the name nor focus the field.
        QTest::mousePress(name, Qt::LeftButton, {}, onName);
        QTest::mouseDClick(name, Qt::LeftButton, {}, onName);
        QTest::mouseRelease(name, Qt::LeftButton, {}, onName);
        QVERIFY(!name->hasSelectedText());
        QVERIFY(!name->hasFocus());
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
    }

    // Without a saved layout, a later list with longer supplier names widens "Lieferant"
    // so that they stay readable at 1280 px, and the column still ends within the grid.
    void hitList_supplierReadableInLaterLists()
    {
        app::MainWindow &w = m_app->mainWindow();
        w.resize(1280, 800);
        QTRY_COMPARE(w.width(), 1280);
        // A fifth article with a long supplier name is added before any grid exists.
        core::Cursor c(m_app->installation().database(), u"bank1"_s);
        QVERIFY(c.open() && c.append() && c.setValue(u"Artikel", u"Kabelbinder 200 mm"_s)
                && c.setValue(u"LFirma", u"Hansa Industriebedarf GmbH"_s) && c.post());
        // The first list has only short supplier names; the second, with "*", lists all four and
        // must widen Lieferant past the long name's text width while still ending inside the
        // viewport.
        searchFor(u"m8"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        searchFor(u"*"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QTableView *view = w.articleBrowser().gridPage()->grid();
        QCOMPARE(view->model()->rowCount(), 4);
        QHeaderView *h = view->horizontalHeader();
        const int column = app::ArticleGridModel::LFirma;
        const QFontMetrics metrics(view->font());
        QVERIFY2(h->sectionSize(column)
                     > metrics.horizontalAdvance(u"Hansa Industriebedarf GmbH"_s),
                 qPrintable(QString::number(h->sectionSize(column))));
        QVERIFY(h->sectionViewportPosition(column) + h->sectionSize(column)
                <= view->viewport()->width());
    }

    // "Ausgabeliste" has its own title and shows to whom and since when each article is
    // lent, right of its name; the hit list of a search has neither, and the stored layout
    // of the grid keeps its own columns only.
    void issueList_showsBorrowerAndIssueDateUnderItsTitle()
    {
        using M = app::ArticleGridModel;
        app::MainWindow &w = m_app->mainWindow();
        core::Cursor c(m_app->installation().database(), u"bank1"_s);
        // Only this article has a borrower and a start date, so the issue list shows one row.
        QVERIFY(c.open() && c.append() && c.setValue(u"Artikel", u"Akkuschrauber"_s)
                && c.setValue(u"ALwer", u"Schmidt"_s)
                && c.setValue(u"Startdatum", QDate(2026, 3, 1)) && c.post());
        QVERIFY(w.commands().trigger(Action::IssueList));
        QCOMPARE(w.titleBar().title(), u"    Ausgabeliste  -  ausgegebene Artikel"_s);
        app::ArticleGridPage *page = w.articleBrowser().gridPage();
        M *model = page->model();
        QCOMPARE(model->rowCount(), 1);
        // The issue list uses its own column count instead of ColumnCount, with borrower and issue
        // date captions.
        QCOMPARE(model->columnCount(), int(M::IssueListColumnCount));
        QCOMPARE(model->headerData(M::ALwer, Qt::Horizontal).toString(), u"Ausgegeben an"_s);
        QCOMPARE(model->headerData(M::Startdatum, Qt::Horizontal).toString(), u"Ausgabe am"_s);
        QCOMPARE(model->index(0, M::ALwer).data().toString(), u"Schmidt"_s);
        // The issue date is shown as day, month and year with dots.
        QCOMPARE(model->index(0, M::Startdatum).data().toString(), u"01.03.2026"_s);
        QHeaderView *header = page->grid()->horizontalHeader();
        const int name = header->visualIndex(M::Artikel);
        // Borrower and issue date follow the name directly in visual order.
        QCOMPARE(header->visualIndex(M::ALwer), name + 1);
        QCOMPARE(header->visualIndex(M::Startdatum), name + 2);
        const int width = page->grid()->viewport()->width();
        for (const int column : {int(M::ALwer), int(M::Startdatum)}) {
            QVERIFY(!header->isSectionHidden(column));
            QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <= width);
        }
        // Saved while the issue list is shown, the layout holds the grid's own columns.
        QVERIFY(w.articleBrowser().saveLayout());
        const auto stored = app::ColumnStateSaver::readFile(page->layout().filePath());
        QVERIFY(stored);
        QVERIFY(stored->fits(M::ColumnCount));

        // The same model and header then return to the search title and ColumnCount, and the name
        // keeps the visual position it had in the issue list.
        searchFor(u"m8"_s);
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        QCOMPARE(w.currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(w.titleBar().title(), u"    Suchanfrage  -  Trefferliste"_s);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), int(M::ColumnCount));
        QCOMPARE(header->count(), int(M::ColumnCount));
        QCOMPARE(header->visualIndex(M::Artikel), name);
    }

    // At start only the desktop is built; the hit list is built by the search that shows
    // it, and the editor by the row click that opens it.
    void pages_builtWhenFirstShown()
    {
        using korvo::core::Page;
        app::MainWindow &w = m_app->mainWindow();
        app::PageArea &pages = w.pages();
        // Right after start only the desktop is built; none of the listed pages exists, nor does
        // any grid or editor page widget.
        QVERIFY(pages.isBuilt(Page::Desktop));
        for (const Page page : {Page::ArticleGrid, Page::ArticleEditor, Page::AddressList,
                                Page::AddressDetail, Page::Order, Page::Archive, Page::History})
            QVERIFY2(!pages.isBuilt(page), qPrintable(QString::number(int(page))));
        QVERIFY(!w.findChild<app::ArticleGridPage *>());
        QVERIFY(!w.findChild<app::ArticleEditorPage *>());

        // The search dialog belongs to the main window also before the hit list exists.
        QWidget *dialogParent = nullptr;
        w.articleBrowser().setDialogRunner([&dialogParent](app::SearchDialog &d) {
            dialogParent = d.parentWidget();
            d.show();
            d.firstTerm()->setText(u"m8"_s);
            d.startSearch();
        });
        QVERIFY(w.commands().trigger(Action::SearchArticles));
        // The dialog's parent is the main window even though no grid page exists yet.
        QCOMPARE(dialogParent, &w);
        QCOMPARE(w.currentPage(), Page::ArticleGrid);
        auto *grid = w.findChild<app::ArticleGridPage *>();
        QVERIFY(grid);
        QCOMPARE(grid, w.articleBrowser().gridPage());
        QCOMPARE(pages.currentWidget(), grid);
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->grid()->model()->rowCount(), 2);
        QCOMPARE(w.titleBar().title(), u"    Suchanfrage  -  Trefferliste"_s);
        // The search builds the grid page but not the editor.
        QVERIFY(!pages.isBuilt(Page::ArticleEditor));

        const QString second =
            grid->grid()->model()->index(1, app::ArticleGridModel::Artikel).data().toString();
        // Clicks row 1 directly through the browser; this builds the editor, which shows that
        // row's name.
        w.articleBrowser().rowClicked(1);
        QCOMPARE(w.currentPage(), Page::ArticleEditor);
        auto *editor = w.findChild<app::ArticleEditorPage *>();
        QVERIFY(editor);
        QCOMPARE(&w.articleEditor(), editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->lineEdit(u"Artikel"_s)->text(), second);
    }

    // Each command that shows a page builds it the first time and keeps it.
    void command_buildsItsPageOnce_data()
    {
        QTest::addColumn<Action>("command");
        QTest::addColumn<korvo::core::Page>("page");
        QTest::newRow("Adressen") << Action::Addresses << korvo::core::Page::AddressList;
        QTest::newRow("neuer Artikel") << Action::NewArticle << korvo::core::Page::ArticleEditor;
        QTest::newRow("Bestellen") << Action::Order << korvo::core::Page::Order;
        QTest::newRow("Rückstände") << Action::Backlog << korvo::core::Page::Archive;
    }
    void command_buildsItsPageOnce()
    {
        QFETCH(Action, command);
        QFETCH(korvo::core::Page, page);
        app::MainWindow &w = m_app->mainWindow();
        app::PageArea &pages = w.pages();
        // Remembers the widget at the page's index before building, so the test can see it
        // replaced by a real page that is not a placeholder, with the page count unchanged.
        QWidget *standIn = pages.widget(korvo::core::pageIndex(page));
        QVERIFY(!pages.isBuilt(page));

        QVERIFY(w.commands().trigger(command));
        QCOMPARE(w.currentPage(), page);
        QVERIFY(pages.isBuilt(page));
        QWidget *built = pages.currentWidget();
        QVERIFY(built != standIn);
        QVERIFY(!qobject_cast<app::PlaceholderPage *>(built));
        QVERIFY(built->isVisible());
        QCOMPARE(pages.count(), korvo::core::kPageCount);

        // After returning to the desktop, the same command must show the widget built the first
        // time.
        w.backToDesktop();
        QVERIFY(w.commands().trigger(command));
        QCOMPARE(pages.currentWidget(), built);
    }

    // A page nobody provides shows its placeholder once it is shown.
    void placeholder_builtWhenShown()
    {
        app::PageArea &pages = m_app->mainWindow().pages();
        QVERIFY(!pages.isBuilt(korvo::core::Page::Labels));
        // Labels has no provider, so showing it builds a visible placeholder.
        pages.showPage(korvo::core::Page::Labels);
        QVERIFY(qobject_cast<app::PlaceholderPage *>(pages.currentWidget()));
        QVERIFY(pages.currentWidget()->isVisible());
    }

private:
    // Only installs the runner; the caller triggers SearchArticles, which runs it with the
    // captured term.
    void searchFor(const QString &term)
    {
        m_app->mainWindow().articleBrowser().setDialogRunner([term](app::SearchDialog &d) {
            d.show();
            d.firstTerm()->setText(term);
            d.startSearch();
        });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    // Declared before m_app, so it is destroyed after the app that was given its address.
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<app::DesktopApp> m_app;
};

QTEST_MAIN(TestArticleGridMainWindow)
#include "tst_articlegrid_mainwindow.moc"

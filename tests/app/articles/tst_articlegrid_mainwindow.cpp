#include "app/articles/articlebrowser.h"
#include "app/articles/articlegridmodel.h"
#include "app/articles/articlegridpage.h"
#include "app/articles/searchdialog.h"
#include "app/shell/commandtable.h"
#include "app/shell/desktopapp.h"
#include "app/shell/mainwindow.h"
#include "app/shell/pagearea.h"
#include "app/shell/titlebar.h"
#include "core/data/cursor.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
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
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_home = m_dir->path() + u"/home/"_s;
        QDir(core::Paths(m_home).localFolder()).removeRecursively();
        m_app = std::make_unique<app::DesktopApp>(core::Paths(m_home), &m_ui, QSize(1024, 768));
        m_app->start();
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
        QCOMPARE(w.titleBar().title(), u"    Suchanfrage  -  Trefferliste"_s);
        QCOMPARE(w.articleBrowser().gridPage()->grid()->model()->rowCount(), 2);

        QVERIFY(w.commands().trigger(Action::Clipboard));
        QVERIFY(QApplication::clipboard()->text().contains(u"\tSchraube M8\t"_s));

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

private:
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
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<app::DesktopApp> m_app;
};

QTEST_MAIN(TestArticleGridMainWindow)
#include "tst_articlegrid_mainwindow.moc"

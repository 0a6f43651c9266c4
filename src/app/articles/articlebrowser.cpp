#include "app/articles/articlebrowser.h"

#include "app/shell/pagehost.h"
#include "app/articles/articlegridmodel.h"
#include "app/articles/articlegridpage.h"
#include "app/articles/searchdialog.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/progresswindow.h"
#include "core/articles/articleclipboard.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlesearch.h"
#include "core/data/cursor.h"
#include "core/shell/opening.h"
#include "core/data/record.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>

namespace korvo::app {

ArticleBrowser::ArticleBrowser(core::Installation &installation, core::Session &session,
                               core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_search(std::make_unique<core::ArticleSearch>(installation.articles(), installation.config(),
                                                     session, ui))
    , m_runDialog([](SearchDialog &dialog) { dialog.exec(); })
{
    m_grid = own(new ArticleGridPage(
        *this, installation.paths().localFolder() + ColumnStateSaver::fileName(kGridNumber)));
}

ArticleBrowser::~ArticleBrowser()
{
    // The pages belong to the host's page area once placed there.
    deleteUnplaced();
}

core::Cursor &ArticleBrowser::articles()
{
    return m_installation.articles();
}

ArticleGridPage *ArticleBrowser::gridPage() const
{
    return m_grid;
}

SearchDialog &ArticleBrowser::searchDialog()
{
    if (!m_dialog) {
        m_dialog = own(new SearchDialog(*m_search, m_installation.database(), m_ui,
                                        m_grid ? m_grid->window() : nullptr));
    }
    return *m_dialog;
}

void ArticleBrowser::setProgressWindow(ProgressWindow *window)
{
    m_progress = window;
}

// --- commands ----------------------------------------------------------------------------

void ArticleBrowser::searchArticles()
{
    core::ArticleSearch::Progress progress;
    QElapsedTimer sinceRepaint;
    if (m_progress && m_session.dataCheck() == core::DataCheck::ArticlePricePlausibility) {
        progress = [this, &sinceRepaint](int done, int total) {
            if (done == 1) {
                m_progress->setMaximum(total);
                m_progress->show();
                sinceRepaint.start();
            }
            // The bar moves with every article; repainting is kept to a few times a second.
            if (done == total || sinceRepaint.elapsed() > 50) {
                m_progress->setValue(done);
                sinceRepaint.restart();
            }
        };
    }
    const core::ArticleSearch::Outcome outcome =
        m_search->run([this] { m_runDialog(searchDialog()); }, progress);
    if (m_progress)
        m_progress->hide();
    showResult(int(outcome));
}

void ArticleBrowser::showResult(int outcome)
{
    switch (core::ArticleSearch::Outcome(outcome)) {
    case core::ArticleSearch::Outcome::Editor:
        m_host.showPage(core::Page::ArticleEditor);
        break;
    case core::ArticleSearch::Outcome::Grid:
        m_host.showPage(core::Page::ArticleGrid);
        break;
    case core::ArticleSearch::Outcome::Cancelled:
    case core::ArticleSearch::Outcome::Failed:
        // The command switched the filter off before the dialog: a hit list on the screen
        // shows what the cursor now lists, so that a click opens the article it shows.
        if (m_shownPage == core::Page::ArticleGrid && m_grid)
            m_grid->reload();
        break;
    }
}

void ArticleBrowser::searchWithoutPrice()
{
    m_session.setDataCheck(core::DataCheck::ArticlesWithoutPrice);
    searchArticles();
}

void ArticleBrowser::checkPrices()
{
    m_session.setDataCheck(core::DataCheck::ArticlePricePlausibility);
    searchArticles();
}

bool ArticleBrowser::copyToClipboard()
{
    core::Cursor &c = articles();
    if (!core::openArticleTable(c, m_ui))
        return false;
    m_ui.setBusy(true);
    const core::ArticleClipboard clipboard(core::ArticleClipboard::Captions::current(m_installation.config()),
                                           QLocale::system().decimalPoint());
    const std::optional<QString> text = clipboard.text(c);
    m_ui.setBusy(false);
    if (!text) {
        m_ui.showWarning(c.lastError());
        return false;
    }
    QGuiApplication::clipboard()->setText(*text);
    return true;
}

// --- the grid page -----------------------------------------------------------------------

void ArticleBrowser::rowClicked(int row)
{
    core::Cursor &c = articles();
    if (!c.isOpen() || c.state() != core::Cursor::State::Browse)
        return;
    const core::Mode mode = m_session.mode();
    if (mode == core::Mode::ArticleSearch && !m_session.filter().inventoryView) {
        if (c.moveTo(row))
            m_host.showPage(core::Page::ArticleEditor);
    } else if (mode == core::Mode::WithdrawalSearch) {
        if (!c.moveTo(row))
            return;
        if (c.record().integer(u"Bestand") > 0) {
            if (m_withdrawal)
                m_withdrawal();
            else
                m_ui.showWarning(tr("Die Materialentnahme folgt in einer späteren Version."));
        } else {
            m_ui.showWarning(core::messages::stockZero());
        }
    }
    if (m_grid)
        m_grid->model()->currentChanged();
}

bool ArticleBrowser::saveLayout()
{
    m_session.filter().inventoryView = false;
    QString error;
    if (m_grid && m_grid->layout().save(&error))
        return true;
    m_ui.showWarning(error);
    return false;
}

void ArticleBrowser::back()
{
    m_host.backToDesktop();
}

void ArticleBrowser::restoreArtiklOrder()
{
    core::Cursor &c = articles();
    if (c.order() == core::Cursor::Order::Artikl)
        return;
    // The next command that needs the table opens it again.
    c.close();
    c.setOrder(core::Cursor::Order::Artikl);
}

void ArticleBrowser::pageShown(core::Page page)
{
    // Leaving the grid ends the inventory view.
    if (m_shownPage == core::Page::ArticleGrid && page != core::Page::ArticleGrid)
        m_session.filter().inventoryView = false;
    m_shownPage = page;

    if (page == core::Page::Desktop) {
        m_session.setDataCheck(core::DataCheck::None);
        m_session.filter().issueList = false;
        restoreArtiklOrder();
    } else if (page == core::Page::ArticleGrid && m_grid) {
        m_grid->prepareShow(m_session.filter().inventoryView);
        m_grid->reload();
        m_grid->focusGrid();
    }
}

} // namespace korvo::app

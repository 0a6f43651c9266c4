/*
 * Drives the article search commands and the hit list page for the main window. Each command
 * prepares the session (data check, mode, filter), runs the search with a callback that shows the
 * dialog or sets the terms, and hands the outcome to showResult(), which fills the grid page and
 * asks the host for the editor or grid page. The grid page and the search dialog are built on
 * first use and held by QPointer. pageShown() records the shown page in m_shownPage, which
 * showResult() and the grid refresh rely on; returning to the desktop clears the data check and
 * the issue list and restores the cursor's Artikl order.
 */
#include "app/articles/articlebrowser.h"

#include "app/articles/articlegridmodel.h"
#include "app/articles/articlegridpage.h"
#include "app/articles/searchdialog.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/pagehost.h"
#include "app/shell/progresswindow.h"
#include "app/shell/windowmessages.h"
#include "core/articles/articleclipboard.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlesearch.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/access.h"
#include "core/shell/config.h"
#include "core/shell/installation.h"
#include "core/shell/opening.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korvo::app {

ArticleBrowser::ArticleBrowser(core::Installation &installation, core::Session &session,
                               core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_search(std::make_unique<core::ArticleSearch>(installation.articles(), installation.config(),
                                                     session, ui))
    , m_runDialog([](SearchDialog &dialog) { dialog.exec(); })
{
    // Soon after the window is up the search index is read in the background, so that the
    // first search finds it ready (not at once: the start itself has the cores first).
    QTimer::singleShot(500, this, [this] {
        // The index is only prepared if a database is open when the timer fires, and the flag for
        // searching without specials is read from the config at that moment.
        if (m_installation.databaseOpen())
            m_search->index().prepareInBackground(
                m_installation.config().optionFlags().searchWithoutSpecials);
    });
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

ArticleGridPage *ArticleBrowser::gridPage()
{
    if (!m_grid) {
        // The layout path is the local folder joined with the file name ColumnStateSaver gives
        // grid number kGridNumber (11).
        m_grid = own(new ArticleGridPage(
            *this, m_installation.paths().localFolder() + ColumnStateSaver::fileName(kGridNumber)));
    }
    return m_grid;
}

SearchDialog &ArticleBrowser::searchDialog()
{
    if (!m_dialog) {
        // The window that holds the pages (the hit list may not be built yet).
        QWidget *window =
            m_grid && m_grid->parentWidget() ? m_grid->window() : qobject_cast<QWidget *>(parent());
        m_dialog = own(new SearchDialog(*m_search, m_installation.database(), m_ui, window));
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
    // The callback stays empty unless a progress window is set and the data check is the price
    // plausibility pass.
    core::ArticleSearch::Progress progress;
    QElapsedTimer sinceRepaint;
    if (m_progress && m_session.dataCheck() == core::DataCheck::ArticlePricePlausibility) {
        progress = [this, &sinceRepaint](int done, int total) {
            // The first report (done == 1) sets the window's maximum, shows it and starts the
            // repaint clock.
            if (done == 1) {
                m_progress->setMaximum(total);
                m_progress->show();
                sinceRepaint.start();
            }
            // The pass reports its start and its end; repainting is kept to a few times a
            // second.
            if (done == total || sinceRepaint.elapsed() > 50) {
                // More than 50 ms since the last update, or the last report, moves the bar.
                m_progress->setValue(done);
                sinceRepaint.restart();
            }
        };
    }
    const core::ArticleSearch::Result result =
        m_search->run([this] { m_runDialog(searchDialog()); }, progress);
    // The window is hidden whatever the outcome.
    if (m_progress)
        m_progress->hide();
    showResult(int(result.outcome), result.list);
}

void ArticleBrowser::searchFor(const QString &term)
{
    // Clears any data check left from an earlier command before the term search.
    m_session.setDataCheck(core::DataCheck::None);
    const core::ArticleSearch::Result result = m_search->run([this, &term] {
        // A term made only of specials is refused with a warning and the run is cancelled.
        if (m_search->textSearch(term, QString()) == core::ArticleSearch::Terms::OnlySpecials) {
            m_ui.showWarning(core::ArticleSearch::onlySpecialsMessage());
            m_search->cancel();
        }
    });
    showResult(int(result.outcome), result.list);
}

void ArticleBrowser::searchForWithdrawal()
{
    m_session.setDataCheck(core::DataCheck::None);
    // The mode before the run is kept so that a cancelled or failed withdrawal search restores it.
    const core::Mode before = m_session.mode();
    const core::ArticleSearch::Result result = m_search->run([this] {
        m_session.setMode(core::Mode::WithdrawalSearch);
        m_runDialog(searchDialog());
    });
    switch (result.outcome) {
    case core::ArticleSearch::Outcome::Cancelled:
    case core::ArticleSearch::Outcome::Failed:
        m_session.setMode(before);
        showResult(int(result.outcome), result.list);
        return;
    case core::ArticleSearch::Outcome::Grid:
        showResult(int(result.outcome), result.list);
        return;
    case core::ArticleSearch::Outcome::Editor:
        // A single hit does not open the editor here: the hit list is shown and the withdrawal
        // started on the hit.
        break;
    }
    // One hit: the cursor stands on it.
    gridPage()->setResult(result.list);
    m_host.showPage(core::Page::ArticleGrid);
    // The withdrawal only starts if the mode is still the withdrawal search and the cursor is
    // browsing, not editing.
    if (m_session.mode() == core::Mode::WithdrawalSearch
        && articles().state() == core::Cursor::State::Browse)
        withdrawCurrent();
}

void ArticleBrowser::showIssueList()
{
    m_session.setDataCheck(core::DataCheck::None);
    core::Cursor &c = articles();
    // Nothing happens when the article table could not be opened.
    if (!core::openArticleTable(c, m_ui))
        return;
    // The filter is reset to a plain issue list: no technical search, no inventory view, no first
    // term.
    core::FilterState &state = m_session.filter();
    state.technicalSearch = false;
    state.inventoryView = false;
    state.setFirstTerm(QString());
    state.issueList = true;
    m_session.setMode(core::Mode::ArticleSearch);
    const core::KeyedResult list = m_search->listMatches();
    // A failed listing still goes to the grid, after the search's last error is shown.
    if (!list.ok())
        m_ui.showWarning(m_search->lastError());
    gridPage()->setResult(list);
    m_host.showPage(core::Page::ArticleGrid);
}

void ArticleBrowser::showResult(int outcome, const core::KeyedResult &list)
{
    // outcome carries an ArticleSearch::Outcome as int and is cast back here.
    switch (core::ArticleSearch::Outcome(outcome)) {
    case core::ArticleSearch::Outcome::Editor:
        gridPage()->setResult(list);
        m_host.showPage(core::Page::ArticleEditor);
        break;
    case core::ArticleSearch::Outcome::Grid:
        gridPage()->setResult(list);
        m_host.showPage(core::Page::ArticleGrid);
        break;
    case core::ArticleSearch::Outcome::Cancelled:
    case core::ArticleSearch::Outcome::Failed:
        // The command listed every article before the dialog: a hit list on the screen
        // shows that list (or why it failed), the one the editor now steps through.
        if (m_shownPage == core::Page::ArticleGrid && m_grid)
            m_grid->setResult(list);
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
    // Busy is switched off before the result is checked, so it ends on both the failing and the
    // succeeding path.
    m_ui.setBusy(true);
    const core::ArticleClipboard clipboard(
        core::ArticleClipboard::Captions::current(m_installation.config()),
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
    // Clicks are ignored while the cursor is closed or not browsing, for instance while an article
    // is being edited.
    if (!c.isOpen() || c.state() != core::Cursor::State::Browse)
        return;
    // The row's article, wherever the cursor lists it.
    const qint64 key = m_grid ? m_grid->model()->keyAt(row) : -1;
    const core::Mode mode = m_session.mode();
    // In the inventory view an article search opens nothing; only the current row is refreshed.
    if (mode == core::Mode::ArticleSearch && !m_session.filter().inventoryView) {
        if (c.moveToKey(key))
            m_host.showPage(core::Page::ArticleEditor);
    } else if (mode == core::Mode::WithdrawalSearch) {
        if (!c.moveToKey(key))
            return;
        withdrawCurrent();
    }
    // Reached after opening the editor, after a withdrawal or with no action; a failed move during
    // a withdrawal search returns before this.
    if (m_grid)
        m_grid->model()->currentChanged();
}

void ArticleBrowser::withdrawRow(int row)
{
    core::Cursor &c = articles();
    if (!m_withdrawal || !m_grid || !c.isOpen() || c.state() != core::Cursor::State::Browse)
        return;
    // A refused access for the withdrawal action, judged from the option flags and the session,
    // stops here.
    if (core::accessRefused(core::Action::Withdrawal, m_installation.config().optionFlags(),
                            m_session, m_ui))
        return;
    // The cursor must reach the row's article before the withdrawal runs on the current record.
    if (!c.moveToKey(m_grid->model()->keyAt(row)))
        return;
    withdrawCurrent();
    m_grid->model()->currentChanged();
}

void ArticleBrowser::withdrawCurrent()
{
    // A stock of zero or below is refused with the stock message before any handler runs.
    if (articles().record().integer(u"Bestand") <= 0)
        m_ui.showWarning(core::messages::stockZero());
    else if (m_withdrawal)
        m_withdrawal();
    else
        m_ui.showWarning(tr("Die Materialentnahme folgt in einer späteren Version."));
}

bool ArticleBrowser::saveLayout()
{
    // The inventory view is left even when the save fails.
    m_session.filter().inventoryView = false;
    QString error;
    if (m_grid && m_grid->layout().save(&error)) {
        m_host.showStatusMessage(messages::layoutSaved());
        return true;
    }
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
    // Nothing to do when the order is already Artikl.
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
    // The previous page decides below whether the grid takes the search's current list again or
    // just reloads.
    const std::optional<core::Page> previous = m_shownPage;
    m_shownPage = page;

    // The desktop ends all article list state: data check, issue list and the changed order.
    if (page == core::Page::Desktop) {
        m_session.setDataCheck(core::DataCheck::None);
        m_session.filter().issueList = false;
        restoreArtiklOrder();
    } else if (page == core::Page::ArticleGrid && m_grid) {
        // The issue list under its own title.
        if (m_session.filter().issueList)
            m_host.setPageTitle(u"    "_s + messages::issueListTitle());
        m_grid->prepareShow(m_session.filter().inventoryView);
        // Back from the editor: it may have added or deleted articles of the list.
        if (previous == core::Page::ArticleEditor)
            m_grid->setResult(m_search->currentList());
        else
            m_grid->reload();
        m_grid->focusGrid();
    }
}

} // namespace korvo::app

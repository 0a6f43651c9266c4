#pragma once

#include <QPointer>

#include "app/shell/pagecontroller.h"

#include <functional>
#include <memory>
#include <optional>

namespace korvo::core {
class ArticleSearch;
class Cursor;
struct KeyedResult;
} // namespace korvo::core

namespace korvo::app {

class ArticleGridPage;
class ProgressWindow;
class SearchDialog;

// The article lists of the main window: the commands "Artikel suchen", "&Artikel ohne
// Preis suchen", "Stückpreis / Preis pro 100 &prüfen" and "In Zwischenablage kopieren",
// the search dialog, and the hit list page with its row clicks, "zurück" and the saved
// column layout. The hit list owns the search's result (the article keys); a search with
// one hit, and a row click during an article search, open the article editor on the
// article through the host.
//
// The host (the main window) tells pageShown() which page it shows.
class ArticleBrowser final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArticleBrowser)

public:
    // The grid layout file in the local folder.
    static constexpr int kGridNumber = 11;

    // Shows the search dialog modally (tests replace it).
    using DialogRunner = std::function<void(SearchDialog &)>;

    ArticleBrowser(core::Installation &installation, core::Session &session,
                   core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~ArticleBrowser() override;

    core::Cursor &articles();
    core::ArticleSearch &search() { return *m_search; }
    // The hit list page, built on first use.
    ArticleGridPage *gridPage();
    // Made on first use, as a child of the grid page's window.
    SearchDialog &searchDialog();

    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // The progress window of the plausibility pass; none: no progress shown.
    void setProgressWindow(ProgressWindow *window);
    // A row click during a withdrawal search on an article in stock starts the withdrawal
    // (without a handler a notice says that it comes later).
    void setWithdrawalHandler(std::function<void()> handler) { m_withdrawal = std::move(handler); }

    // --- commands ------------------------------------------------------------------------

    // "Artikel suchen": the search dialog (or, while an article data check is set, that data
    // check again), then the editor for one hit or the grid.
    void searchArticles();
    // The search without its dialog, with term as the only search term (the desktop's scan
    // field and its list of articles to order): the editor for one hit, else the grid.
    void searchFor(const QString &term);
    // "Materialentnahme": the search dialog in withdrawal mode. Cancelled: nothing. One hit:
    // its withdrawal over the hit list; more (or none): the hit list, whose row clicks
    // withdraw.
    void searchForWithdrawal();
    // "Ausgabeliste": the articles lent out and not yet back, in the hit list.
    void showIssueList();
    // "&Artikel ohne Preis suchen" and "Stückpreis / Preis pro 100 &prüfen" (with the
    // plausibility marking pass). The command table has checked the access level.
    void searchWithoutPrice();
    void checkPrices();
    // "In Zwischenablage kopieren": the current list as tab-separated text.
    bool copyToClipboard();

    // --- the grid page -------------------------------------------------------------------

    // A click (or Enter) on a row: the editor during an article search (not in the
    // inventory view), the withdrawal during a withdrawal search; nothing while the article
    // is being edited.
    void rowClicked(int row);
    // "Materialentnahme" of a row's context menu (any list, level 1): the withdrawal of the
    // row's article, "Bestand = 0 !" without stock; nothing while the article is being
    // edited or without a withdrawal handler.
    bool canWithdraw() const { return bool(m_withdrawal); }
    void withdrawRow(int row);
    // The save button: the column layout into grid11.ini; leaves the inventory view.
    bool saveLayout();
    // "zurück": the idle desktop.
    void back();

    void pageShown(core::Page page) override;

private:
    void showResult(int outcome, const core::KeyedResult &list);
    void restoreArtiklOrder();
    void withdrawCurrent();

    std::unique_ptr<core::ArticleSearch> m_search;
    QPointer<ArticleGridPage> m_grid;
    QPointer<SearchDialog> m_dialog;
    QPointer<ProgressWindow> m_progress;
    DialogRunner m_runDialog;
    std::function<void()> m_withdrawal;
    std::optional<core::Page> m_shownPage;
};

} // namespace korvo::app

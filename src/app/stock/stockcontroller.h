#pragma once

#include "app/shell/pagecontroller.h"

#include <QPointer>

#include <functional>

namespace korvo::app {

class ArticleBrowser;
class ArticleEditorPage;
class HistoryPage;
class WithdrawalDialog;

// The stock movements of the main window: the withdrawal of the article cursor's current
// article (from the editor, the withdrawal search and its hit list), the loan history page
// "Historie" and the issue list "Ausgabeliste". The bookings themselves are core's; this
// shows them and brings the pages that show the article up to date.
class StockController final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StockController)

public:
    // Shows the withdrawal window modally (tests replace it).
    using DialogRunner = std::function<void(WithdrawalDialog &)>;

    StockController(core::Installation &installation, core::Session &session,
                    core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~StockController() override;

    // The loan history page, built on first use.
    HistoryPage *historyPage();
    // The article editor once it is built (its figures follow a withdrawal).
    void setArticleEditor(ArticleEditorPage *editor) { m_editor = editor; }
    void setArticleBrowser(ArticleBrowser *browser) { m_browser = browser; }
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // "Warenentnahme" for the current article: "Bestand = 0 !" without stock, else the
    // window. "OK" books the withdrawal (with any changes pending in the editor, written
    // first); the editor, still on the article booked, and the hit list show the new
    // figures, the status bar says what was booked, and an article that entered the order
    // basket is announced. "Abbrechen" drops the changes pending in the editor.
    void withdrawCurrent();
    // "Materialentnahme": the article search in withdrawal mode, then the withdrawal.
    void startWithdrawalSearch();
    // "M-Liste": the ended loans of the current article on the page "Historie".
    void showLoanHistory();
    // "Ausgabeliste": the articles lent out and not yet back, in the hit list.
    void showIssueList();

    void pageShown(core::Page page) override;

private:
    // After a booking the article cursor stands on the article booked, read anew.
    void showBookedArticle(qint64 nr);

    QPointer<HistoryPage> m_history;
    QPointer<ArticleEditorPage> m_editor;
    QPointer<ArticleBrowser> m_browser;
    DialogRunner m_runDialog;
};

} // namespace korvo::app

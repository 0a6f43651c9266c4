/*
 * Runs the stock actions on the article cursor's current record. withdrawCurrent gathers the
 * article's figures and the editor's pending changes, runs WithdrawalDialog through a replaceable
 * runner, and after a booking moves the cursor back onto the article, refreshes the editor and a
 * visible grid, and reports the result in the status bar. showLoanHistory reads table historie for
 * the current key into the lazily built HistoryPage. The withdrawal search and the issue list are
 * passed to the ArticleBrowser when one is set. The editor, browser and history page are held in
 * QPointers, so a page that has been destroyed reads as null.
 */
#include "app/stock/stockcontroller.h"

#include "app/articles/articlebrowser.h"
#include "app/articles/articleeditorpage.h"
#include "app/articles/articlegridpage.h"
#include "app/shell/pagehost.h"
#include "app/shell/windowmessages.h"
#include "app/stock/historypage.h"
#include "app/stock/withdrawaldialog.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlerules.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "core/ordering/reorder.h"
#include "core/shell/config.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"
#include "core/stock/stockmessages.h"
#include "core/stock/withdrawal.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The unit text of BE: "Stk." without one.
QString unitText(const QVariant &unitCode, const QStringList &units)
{
    // A null code, or a code whose index lies outside the session's unit list, gives the piece
    // unit; with three units, index 2 gives units.at(2) and index 3 gives the piece unit.
    if (unitCode.isNull())
        return core::messages::pieceUnit();
    const int index = core::articlerules::unitIndex(unitCode);
    return index >= 0 && index < units.size() ? units.at(index) : core::messages::pieceUnit();
}

} // namespace

StockController::StockController(core::Installation &installation, core::Session &session,
                                 core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_runDialog([](WithdrawalDialog &dialog) { dialog.exec(); })
{ }

HistoryPage *StockController::historyPage()
{
    // The page is built on first use and kept after that; once it has been destroyed, the QPointer
    // is null and the next call builds a new one.
    if (!m_history) {
        m_history = own(new HistoryPage);
        connect(m_history, &HistoryPage::backRequested, this,
                [this] { m_host.showPage(core::Page::ArticleEditor); });
    }
    return m_history;
}

StockController::~StockController()
{
    deleteUnplaced();
}

void StockController::withdrawCurrent()
{
    core::Cursor &c = m_installation.articles();
    // Without an open article cursor there is nothing to withdraw from, and nothing is shown.
    if (!c.isOpen())
        return;
    // A new article has no stock of its own in the table yet.
    if (c.state() == core::Cursor::State::Insert) {
        m_ui.showWarning(tr("Bitte den Artikel zuerst speichern."));
        return;
    }
    const core::Record &r = c.record();
    // canStart judges the stored Bestand; when it refuses, only the stock-zero warning is shown
    // and no dialog opens.
    if (!core::withdrawal::canStart(r.integer(u"Bestand"))) {
        m_ui.showWarning(core::messages::stockZero());
        return;
    }
    core::Database &db = m_installation.database();
    WithdrawalArticle article;
    article.nr = c.currentKey();
    article.name = r.text(u"Artikel");
    article.stock = r.integer(u"Bestand");
    article.unit = unitText(r.value(u"BE"), m_session.units());
    const QString place = r.text(u"Lagerplatz");
    if (!place.isEmpty())
        article.storageHint = m_installation.config().Feld7 + u"\n\n"_s + place + u"\n"_s;
    // Quantities still on order are looked up by the article's name and its Bestnr value.
    article.inTransit = core::reorder::quantityOnOrder(db, article.name, r.value(u"Bestnr"));
    // What is typed in the editor goes with the booking, written before it in the same
    // transaction: posted afterwards it would overwrite the booked stock and basket.
    article.editorChanges = c.changes();

    // Over the window that holds the pages, also before the editor is built.
    WithdrawalDialog dialog(db, m_ui, article,
                            m_editor ? m_editor->window() : qobject_cast<QWidget *>(parent()));
    m_runDialog(dialog);
    const core::WithdrawalResult &result = dialog.withdrawal();
    // Acceptance alone is not enough: the result must also report a withdrawal, since the dialog
    // also closes as accepted when the outcome is Unchanged.
    const bool booked = dialog.result() == QDialog::Accepted && result.withdrawn();

    // "Abbrechen" drops the changes pending in the editor; after a booking they are stored.
    if (booked || dialog.result() == QDialog::Rejected)
        c.cancel();
    if (booked)
        showBookedArticle(article.nr);
    // The editor is told after every ending, including a cancel, because the cursor's record may
    // have been discarded or read anew.
    if (m_editor)
        m_editor->recordChangedOutside();
    if (!booked)
        return;
    // Only a grid that is on screen is reloaded.
    if (m_browser && m_host.currentPage() == core::Page::ArticleGrid)
        m_browser->gridPage()->reload();
    // The basket quantity is read from the record after showBookedArticle has read it anew.
    const qint64 basket = c.record().integer(u"Menge");
    m_host.showStatusMessage(
        messages::withdrawalBooked(result.quantity, article.unit, article.name, result.stock)
        + (result.enteredBasket ? u' ' + messages::reorderProposed(basket, article.unit)
                                : QString()));
    if (result.enteredBasket) {
        m_session.setBasketListStale(true);
        m_ui.showMessage(m_session.programName(),
                         tr("Der Artikel „%1“ wurde mit %2 %3 in die Bestellvorschläge "
                            "aufgenommen (Besteller „Materialentnahme Korvo“).")
                             .arg(article.name)
                             .arg(basket)
                             .arg(article.unit),
                         core::UserInterface::Icon::Information);
    }
}

void StockController::showBookedArticle(qint64 nr)
{
    // The set stays as it is: read again, a list such as the issue list could drop the
    // article just booked, and the editor would stand on another one.
    core::Cursor &c = m_installation.articles();
    c.rereadRecords();
    // The cursor is moved only if it is not already on the key; when moveToKey fails, the warning
    // is shown and the cursor stays where the reread left it.
    if (c.currentKey() != nr && !c.moveToKey(nr))
        m_ui.showWarning(core::messages::articleMissing());
}

void StockController::startWithdrawalSearch()
{
    if (m_browser)
        m_browser->searchForWithdrawal();
}

void StockController::showLoanHistory()
{
    core::Cursor &c = m_installation.articles();
    if (!c.isOpen())
        return;
    const core::Record &r = c.record();
    historyPage()->setArticle(r.text(u"Artikel"), r.text(u"HFirma"));
    QList<HistoryPage::Loan> loans;
    core::Database &db = m_installation.database();
    // A missing table gives a warning, and the page still opens, with no loans.
    if (!db.tableExists(u"historie"_s)) {
        m_ui.showWarning(core::messages::historyMissing());
    } else if (auto q = db.exec(u"SELECT Startdatum, Enddatum, Name FROM historie WHERE DSnr = ?"
                                " ORDER BY Startdatum, Enddatum"_s,
                                {c.currentKey()})) {
        // Rows come sorted by start date, then end date; null dates from the query become null
        // QDates, which show as blank cells.
        while (q->next())
            loans.append({q->value(0).toDate(), q->value(1).toDate(), q->value(2).toString()});
    } else {
        // A failed query shows the database's error, and the page opens empty as well.
        m_ui.showWarning(db.lastError());
    }
    historyPage()->setLoans(loans);
    m_host.showPage(core::Page::History);
    // The four spaces are part of the title text in every language.
    m_host.setPageTitle(u"    "_s + tr("Historie"));
}

void StockController::showIssueList()
{
    if (m_browser)
        m_browser->showIssueList();
}

void StockController::pageShown(core::Page page)
{
    // No stock page reacts to being shown.
    Q_UNUSED(page)
}

} // namespace korvo::app

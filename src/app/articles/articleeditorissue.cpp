// The material issue on the article editor: the loan dates, ending a returned loan into the
// history, and showing the article again after a withdrawal changed it.

#include "app/articles/articleeditorpage.h"

#include "app/articles/orderbox.h"
#include "app/common/fieldbinder.h"
#include "core/data/cursor.h"
#include "core/shell/installation.h"
#include "core/shell/userinterface.h"
#include "core/stock/loan.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

bool isLoanDate(QStringView field)
{
    return field == u"Startdatum" || field == u"Enddatum";
}

} // namespace

// A loan date as the record takes it: blanks alone empty the field, and a date the panel
// can read (also with a two-digit year) is written as such.
QString ArticleEditorPage::storedText(const QString &field, const QString &text)
{
    if (!isLoanDate(field))
        return text;
    const QString trimmed = text.trimmed();
    const QDate date = core::loan::parseDate(trimmed);
    return date.isValid() ? date.toString(Qt::ISODate) : trimmed;
}

void ArticleEditorPage::insertToday(const QString &field)
{
    if (!m_editor->hasRecord())
        return;
    putValue(field, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    // A new issue date starts a new loan.
    if (field == "Startdatum"_L1)
        putValue(u"Enddatum"_s, QString());
}

void ArticleEditorPage::toggleIssue()
{
    if (!m_editor->hasRecord())
        return;
    // A new article has no Nr yet that a history record could name.
    if (!m_editor->isNew()) {
        const auto text = [this](const QString &field) { return lineEdit(field)->text(); };
        const core::LoanEntry entry{text(u"Startdatum"_s), text(u"Enddatum"_s), text(u"ALwer"_s)};
        const core::LoanResult result =
            core::loan::end(m_installation.database(), m_editor->articles().currentKey(), entry);
        switch (result.outcome) {
        case core::LoanResult::Outcome::Open:
            break;
        case core::LoanResult::Outcome::UnreadableDate: {
            m_ui.showWarning(tr("Das Datum kann nicht gelesen werden. Die Ausgabe wurde nicht in "
                                "die Historie übernommen."));
            const bool issuedBad = !result.issued.isValid();
            focusField(issuedBad ? u"Startdatum"_s : u"Enddatum"_s);
            return;
        }
        case core::LoanResult::Outcome::HistoryMissing:
        case core::LoanResult::Outcome::Failed:
            m_ui.showWarning(result.message);
            break;
        case core::LoanResult::Outcome::Recorded: {
            // The stored article is free again; the page's record follows. Without other
            // changes pending it is written at once, so that it never shows the old loan.
            const bool otherChanges = m_editor->isEditing();
            for (const QString &field : ArticleViews::issueFields())
                putValue(field, QString());
            if (otherChanges)
                m_loanEndedUnsaved = true;
            else if (!m_editor->articles().post())
                m_ui.showWarning(m_editor->articles().lastError());
            break;
        }
        }
    }
    m_views->showView(m_views->currentView() == View::Issue ? View::Stock : View::Issue);
}

void ArticleEditorPage::showLoanHistory()
{
    if (m_loanHistory && m_editor->hasRecord())
        m_loanHistory();
}

void ArticleEditorPage::recordChangedOutside()
{
    // A booking stored the pending changes, the ended loan among them.
    if (!m_editor->isEditing())
        m_loanEndedUnsaved = false;
    if (!m_shown || !m_editor->hasRecord())
        return;
    loadFields();
    updateStatusLine();
    updateWithdrawal();
    m_orderBox->restore();
}

} // namespace korvo::app

// The article editor's commands: Save, Cancel, Delete, Copy, the views, printing, the
// withdrawal, the pick lists and the supplier pick and lookup. A command that works on the
// record writes the pending typing into it first, so that a text the record refuses is
// reported before the command runs.

#include "app/articles/articleeditorpage.h"
#include "app/shell/windowmessages.h"

#include "app/addresses/addressbook.h"
#include "app/addresses/addressdetailpage.h"
#include "app/articles/orderbox.h"
#include "app/articles/picklistpanel.h"
#include "app/common/fieldbinder.h"
#include "app/shell/pagehost.h"
#include "core/articles/articlerules.h"
#include "core/data/cursor.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace ar = core::articlerules;
using Next = core::ArticleEditor::Next;

bool ArticleEditorPage::flush()
{
    if (const std::optional<QString> refused = m_fields->storeAll()) {
        m_ui.showWarning(m_editor->lastError());
        focusField(*refused);
        return false;
    }
    return true;
}

void ArticleEditorPage::putValue(const QString &field, const QString &value)
{
    if (!m_fields->put(field, value))
        m_ui.showWarning(m_editor->lastError());
}

void ArticleEditorPage::apply(const core::ArticleEditor::Outcome &outcome)
{
    if (outcome.next != Next::Stay) {
        go(outcome.next);
        if (outcome.next == Next::NewSupplier && m_book) {
            m_book->newAddress();
            if (QLineEdit *firma = m_book->detailPage()->field(u"Lieferant"_s))
                firma->setText(outcome.newSupplier);
        }
        return;
    }
    if (m_editor->hasRecord()) {
        loadFields();
        updatePriceCaption();
        updateUnits();
    }
    updateCopy();
    if (!outcome.focus.isEmpty())
        focusField(outcome.focus);
}

void ArticleEditorPage::go(Next next)
{
    m_pickList->hide();
    switch (next) {
    case Next::Stay:
    case Next::NewSupplier:
        break;
    case Next::Desktop:
        m_host.backToDesktop();
        break;
    case Next::Browser:
        m_host.showPage(core::Page::ArticleGrid);
        break;
    }
}

void ArticleEditorPage::save()
{
    if (!m_editor->hasRecord() || !flush())
        return;
    const auto outcome = m_editor->save(lineEdit(u"Preis"_s)->text(), lineEdit(u"VPE"_s)->text());
    // A refused save leaves the record in edit state.
    const bool saved = !m_editor->isEditing();
    apply(outcome);
    if (saved)
        m_host.showStatusMessage(messages::recordSaved());
}

void ArticleEditorPage::cancel()
{
    m_fields->discardEdits();
    m_orderBox->restore();
    const Next next = m_editor->cancel();
    // A loan ended meanwhile is stored already; the record read before would show it again.
    // Only the record is read anew: the set read again could lose it (the issue list) and
    // leave the cursor on another article.
    if (std::exchange(m_loanEndedUnsaved, false))
        m_editor->articles().rereadRecords();
    go(next);
}

void ArticleEditorPage::remove()
{
    if (!m_editor->hasRecord())
        return;
    const Next next = m_editor->remove();
    if (next != Next::Stay)
        m_fields->discardEdits();
    go(next);
}

void ArticleEditorPage::copyRemembered()
{
    if (!m_editor->hasRecord() || !flush())
        return;
    if (!m_editor->copyRemembered())
        return;
    loadFields();
    updatePriceCaption();
    updateUnits();
    focusField(u"Artikel"_s);
}

void ArticleEditorPage::toggleUnits()
{
    m_views->showView(m_unitsNext ? View::Units : View::Stock);
    m_unitsNext = !m_unitsNext;
}

void ArticleEditorPage::toggleTechnicalData()
{
    if (currentView() == View::TechnicalData) {
        m_views->showView(View::Stock);
        return;
    }
    m_views->showView(View::TechnicalData);
    fillDataGroups();
    labelDataEdits();
}

void ArticleEditorPage::toggleMemo()
{
    m_views->showView(currentView() == View::Memo ? View::Stock : View::Memo);
}

void ArticleEditorPage::chooseDataGroup()
{
    m_fields->markEdited(u"Datengruppe"_s);
    if (!m_fields->store(u"Datengruppe"_s))
        m_ui.showWarning(m_editor->lastError());
    labelDataEdits();
}

void ArticleEditorPage::print()
{
    if (!m_print || !m_editor->hasRecord() || !flush())
        return;
    m_print();
}

void ArticleEditorPage::withdraw()
{
    if (!m_editor->hasRecord())
        return;
    if (!m_editor->checkWithdrawal())
        return;
    // What is typed goes with the booking (or is dropped with "Abbrechen").
    if (m_withdraw && !flush())
        return;
    if (m_withdraw)
        m_withdraw();
    else
        m_ui.showWarning(tr("Die Materialentnahme ist in dieser Version noch nicht verfügbar."));
}

void ArticleEditorPage::orderEnter()
{
    QLineEdit *quantity = m_orderBox->quantity();
    if (ar::orderQuantityEnter(quantity->text()) == ar::OrderEnter::Save) {
        save();
        return;
    }
    // A code scanned into the field: the quantity stays as stored, the withdrawal runs.
    m_fields->load(u"Menge"_s);
    withdraw();
}

void ArticleEditorPage::linkEntered()
{
    m_fields->store(u"Link"_s);
    updateLink();
    m_linkEdit->hide();
    m_link->show();
}

void ArticleEditorPage::pickSupplier()
{
    if (!m_book || !m_editor->hasRecord() || m_editor->readOnly() || !flush())
        return;
    if (!m_editor->beginEdit()) {
        m_ui.showWarning(m_editor->lastError());
        return;
    }
    m_book->pickFor(core::PickerReturn::ArticleEditorSupplier);
}

void ArticleEditorPage::showSupplier()
{
    if (!m_book || !m_editor->hasRecord() || !flush())
        return;
    m_book->lookupSupplier(lineEdit(u"LFirma"_s)->text(), m_editor->isNew());
}

void ArticleEditorPage::openPickList(const QString &field)
{
    if (!m_editor->hasRecord() || m_editor->readOnly())
        return;
    const std::optional<QStringList> values = m_editor->pickValues(field);
    if (!values) {
        m_ui.showWarning(m_editor->lastError());
        return;
    }
    // Over the views, wherever the form is scrolled to.
    const QRect area(m_views->mapTo(this, QPoint(0, 0)), m_views->size());
    m_pickList->setGeometry(area.x(), area.y(), area.width(), std::max(area.height(), 260));
    m_pickList->open(field, *values);
}

void ArticleEditorPage::pickEntry(const QString &field, const QString &value)
{
    if (!m_fields->widget(field))
        return;
    putValue(field, value);
    updatePickButtons();
    focusField(field);
}

void ArticleEditorPage::chooseQuantityUnit(int index)
{
    if (!m_editor->setQuantityUnit(index)) {
        m_ui.showWarning(m_editor->lastError());
        updateUnits();
        return;
    }
    m_orderBox->unitCaption()->setText(m_views->unitCombo()->itemText(index));
}

void ArticleEditorPage::choosePriceUnit(int priceUnit)
{
    if (!m_editor->setPriceUnit(priceUnit))
        m_ui.showWarning(m_editor->lastError());
    updatePriceCaption();
}

} // namespace korvo::app

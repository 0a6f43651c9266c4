/*
 * Drives the order page. The page is built on first use and its requests are wired to this
 * controller. Each time the page is shown, its output choice, cost centres, requester and report
 * templates are rebuilt. "Weiter" collects the fields into an `OrderHeader`, keeps it in
 * `m_header`, and hands it to the runner installed from outside, then returns to the desktop. The
 * requester is read from and written to the config fields `wer`, `BestellerT`, `werS` and
 * `Besteller`. The supplier picker fills the page's supplier field through the address book's pick
 * target.
 */
#include "app/ordering/ordercontroller.h"

#include "app/addresses/addressbook.h"
#include "app/shell/pagehost.h"
#include "core/articles/searchtext.h"
#include "core/ordering/ordertemplates.h"
#include "core/printing/reportplaces.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace ot = core::ordertemplates;

namespace {

// Maps the configured default output to the page's choice; FormPrint and Standard both give
// Standard.
OrderOutput defaultOutput(const core::OptionFlags &flags)
{
    switch (flags.defaultOutput) {
    case core::PrintOutput::FormPrint:
        // The drawn order form is not there yet: an order must not go out without a document.
        return OrderOutput::Standard;
    case core::PrintOutput::CustomerSpecific:
        return OrderOutput::Customer;
    case core::PrintOutput::Standard:
        break;
    }
    return OrderOutput::Standard;
}

// The outputs that print a report template name their requester wer, the others BestellerT.
bool usesWorkingRequester(OrderOutput output)
{
    return output == OrderOutput::Standard || output == OrderOutput::DemandNotice;
}

// The page's lists are sorted.
void refill(QComboBox *combo, const QStringList &items, const QString &text)
{
    // Blocking signals stops `clear()` and `addItems()` from firing `currentTextChanged`. On the
    // template combo, that signal would store an empty or passing template name through the
    // connection made in `page()`.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(text);
}

} // namespace

OrderController::OrderController(core::Installation &installation, core::Session &session,
                                 core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
{ }

OrderController::~OrderController()
{
    deleteUnplaced();
}

// `m_page` is a `QPointer`, so if the page is destroyed it reads null and the next call builds and
// connects a new page.
OrderPage *OrderController::page()
{
    if (m_page)
        return m_page;
    m_page = own(new OrderPage(m_session));
    connect(m_page, &OrderPage::continueRequested, this, &OrderController::continueToOrder);
    connect(m_page, &OrderPage::cancelRequested, this, &OrderController::cancel);
    connect(m_page, &OrderPage::requesterRequested, this, &OrderController::askRequester);
    connect(m_page, &OrderPage::pickSupplierRequested, this, &OrderController::pickSupplier);
    // The template chosen last is kept for the next start.
    connect(m_page->reportTemplate(), &QComboBox::currentTextChanged, this,
            [this](const QString &name) { m_installation.localSettings().setOrderTemplate(name); });
    return m_page;
}

void OrderController::setAddressBook(AddressBook *book)
{
    m_book = book;
    if (!book)
        return;
    // Both getters return nullptr until the page exists, so a pick before the page is built finds
    // no target widget. A null book only clears `m_book`.
    book->setPickTarget(
        core::PickerReturn::OrderSupplier,
        AddressBook::PickTarget::lineEdit(
            [this] { return m_page ? m_page->supplier() : nullptr; },
            [this]() -> QWidget * { return m_page ? m_page->costCentre() : nullptr; }));
}

void OrderController::openOrderPage(const std::optional<QString> &supplier)
{
    m_session.setMode(core::Mode::Ordering);
    // The supplier is written before `showPage()`; `prepare()` does not touch that field, so the
    // text survives. Without a supplier, the field keeps its previous text.
    if (supplier)
        page()->supplier()->setText(*supplier);
    m_host.showPage(core::Page::Order);
}

void OrderController::pageShown(core::Page page)
{
    // A page shown before the order page was ever built is skipped.
    if (page == core::Page::Order && m_page)
        prepare();
}

// The cost-centre and template lists are refilled, sorted case-insensitively. The cost centre
// keeps the text it had before the refill. The requester is cleared first so that the Customer
// output, which `arrange()` leaves alone, starts empty. The template is chosen by
// `initialTemplate` from the names and the stored setting.
void OrderController::prepare()
{
    core::Config &config = m_installation.config();
    OrderPage &p = *m_page;
    p.setCustomerCaption(tr("kundenspez."));
    const OrderOutput output = defaultOutput(config.optionFlags());
    p.setOutput(output);

    QStringList costCentres = ot::costCentreChoices(config.Kostenstellen);
    costCentres.sort(Qt::CaseInsensitive);
    refill(p.costCentre(), costCentres, p.costCentre()->currentText());

    p.requester()->clear();
    arrange(output);

    QStringList names = ot::templateNames(
        core::ReportPlaces(m_installation.paths().home(), m_installation.paths().localFolder()),
        m_session.languageId());
    names.sort(Qt::CaseInsensitive);
    refill(p.reportTemplate(), names,
           ot::initialTemplate(names, m_installation.localSettings().orderTemplate()));

    p.supplier()->setFocus(Qt::OtherFocusReason);
}

void OrderController::arrange(OrderOutput output)
{
    const core::Config &config = m_installation.config();
    m_page->arrangeFor(output);
    if (output == OrderOutput::Customer)
        return;
    // Form takes its requester from `Besteller`; Standard and DemandNotice take it from `werS`.
    m_page->requester()->setText(output == OrderOutput::Form ? config.Besteller : config.werS);
}

// A non-empty requester overwrites both `wer` and `BestellerT`; an empty one leaves the config as
// it is. The cut cost centre is written back to the combo, so the page shows the value that went
// into the header. `neededBy` and `reason` are filled only for the Customer output and stay empty
// otherwise.
void OrderController::continueToOrder()
{
    if (!m_page)
        return;
    core::Config &config = m_installation.config();
    OrderPage &p = *m_page;
    m_session.setMode(core::Mode::Ordering);

    const QString requester = p.requester()->text();
    if (!requester.isEmpty()) {
        config.wer = requester;
        config.BestellerT = requester;
    }
    const QString costCentre = core::cutCostCentre(p.costCentre()->currentText());
    p.costCentre()->setCurrentText(costCentre);

    OrderHeader h;
    core::OrderRequest &r = h.request;
    r.output = p.output();
    r.supplier = p.supplier()->text();
    r.costCentre = costCentre;
    r.remark = p.remark()->text();
    r.requester = core::requesterFor(r.output, config.wer, config.BestellerT);
    r.today = QDate::currentDate();
    h.supplierSearchText =
        core::normalizedSearchText(r.supplier, config.optionFlags().searchWithoutSpecials);
    if (r.output == OrderOutput::Customer) {
        h.neededBy = p.neededBy()->text();
        h.reason = p.reason()->text();
    }
    h.reportTemplate = p.reportTemplate()->currentText();
    // The title is two spaces, then "Bedarfsmeldung / Firma " for a demand notice or "Bestellung
    // bei Firma " otherwise, then the supplier.
    h.title = u"  "_s
        + (r.output == OrderOutput::DemandNotice ? tr("Bedarfsmeldung / Firma ")
                                                 : tr("Bestellung bei Firma "))
        + r.supplier;
    // Stored before the runner check, so `header()` reflects this "Weiter" even when no runner is
    // set and the page stays open with a warning.
    m_header = h;

    if (!m_runOrderForm) {
        m_ui.showWarning(tr("Das Bestellformular folgt in einer späteren Version."));
        return;
    }
    m_runOrderForm(m_header);
    // The runner returns only when the order-form window has closed, so the desktop comes back
    // afterwards.
    m_host.backToDesktop();
}

void OrderController::cancel()
{
    m_host.backToDesktop();
}

// Standard and DemandNotice edit `wer`, starting from `werS`; the other outputs edit `BestellerT`,
// starting from `Besteller`. Either way `Besteller` then takes `wer`. For example, cancelling
// under Standard sets `wer` to `werS` and `Besteller` to the same value.
void OrderController::askRequester()
{
    if (!m_page)
        return;
    core::Config &config = m_installation.config();
    const bool working = usesWorkingRequester(m_page->output());
    const QString initial = working ? config.werS : config.Besteller;
    // A cancelled input keeps the value it started with.
    const QString answer =
        m_ui.askText(tr("Besteller"), tr("neuen Besteller eingeben:"), initial, false)
            .value_or(initial);
    if (working)
        config.wer = answer;
    else
        config.BestellerT = answer;
    config.Besteller = config.wer;
}

void OrderController::pickSupplier()
{
    if (m_book)
        m_book->pickFor(core::PickerReturn::OrderSupplier);
}

} // namespace korvo::app

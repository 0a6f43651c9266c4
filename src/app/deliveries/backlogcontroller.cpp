/*
 * Runs the backlog part of deliveries: the query page where the user filters open order lines, the
 * order form that lists them, and the receipt window for booking one line. The query page and
 * receipt window are made on first use; the order form comes from m_orderFormSource.
 * openQueryPage() sets the backlog mode and shows the archive page, whose shown event calls
 * prepare(); search() or openSupplierBacklog() builds a filter and runList() shows the list
 * modally. A row action routes each chosen line to receiveLine(), which refreshes the list after
 * booking.
 */
#include "app/deliveries/backlogcontroller.h"

#include "app/addresses/addressbook.h"
#include "app/deliveries/receiptwindow.h"
#include "app/ordering/orderformwindow.h"
#include "app/shell/pagehost.h"
#include "core/articles/searchtext.h"
#include "core/deliveries/backlogarchive.h"
#include "core/deliveries/backlogquery.h"
#include "core/deliveries/deliverymessages.h"
#include "core/ordering/orderlist.h"
#include "core/shell/config.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace korvo::app {

BacklogController::BacklogController(core::Installation &installation, core::Session &session,
                                     core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_runDialog([](QDialog &dialog) { return dialog.exec(); })
{ }

BacklogController::~BacklogController()
{
    // The receipt window is created without a parent, so the controller deletes it.
    delete m_receipt;
    deleteUnplaced();
}

DeliveryQueryPage *BacklogController::page()
{
    if (m_page)
        return m_page;
    // Made on first request, with its signals connected once.
    m_page = own(new DeliveryQueryPage(m_session));
    connect(m_page, &DeliveryQueryPage::searchRequested, this, &BacklogController::search);
    connect(m_page, &DeliveryQueryPage::backRequested, this, &BacklogController::back);
    connect(m_page, &DeliveryQueryPage::pickSupplierRequested, this,
            &BacklogController::pickSupplier);
    return m_page;
}

ReceiptWindow *BacklogController::receiptWindow()
{
    // Kept for reuse across receipts; its lifetime is the controller's.
    if (!m_receipt)
        m_receipt = new ReceiptWindow(m_installation, m_session, m_ui);
    return m_receipt;
}

void BacklogController::setAddressBook(AddressBook *book)
{
    m_book = book;
    if (!book)
        return;
    // The picked supplier goes into the page's supplier field; the lambdas look the page up at
    // pick time and return null while no page exists.
    book->setPickTarget(
        core::PickerReturn::QuerySupplier,
        AddressBook::PickTarget::lineEdit(
            [this] { return m_page ? m_page->supplier() : nullptr; },
            [this]() -> QWidget * { return m_page ? m_page->orderNumber() : nullptr; }));
}

void BacklogController::openQueryPage()
{
    m_returningFromPicker = false;
    m_session.setMode(core::Mode::Backlog);
    // prepare() runs from pageShown(), once the host has shown the page.
    m_host.showPage(core::Page::Archive);
}

void BacklogController::pageShown(core::Page page)
{
    // The archive page serves other modes too, so it is only prepared for the backlog.
    if (page == core::Page::Archive && m_page && m_session.mode() == core::Mode::Backlog)
        prepare();
}

void BacklogController::prepare()
{
    DeliveryQueryPage &p = *m_page;
    const core::Config &config = m_installation.config();
    p.arrangeForBacklog(QDate::currentDate().year());
    {
        // Blocked so that refilling the order numbers does not signal a choice.
        const QSignalBlocker blocker(p.orderNumber());
        p.orderNumber()->clear();
        p.orderNumber()->addItems(
            core::backlogquery::recentOrderNumbers(config.AufFix, config.AufVar));
        // No entry selected and an empty text, so no order number filters by default.
        p.orderNumber()->setCurrentIndex(-1);
        p.orderNumber()->setEditText(QString());
    }
    // Coming back from the address book, the supplier just picked stays in the field.
    if (!m_returningFromPicker)
        p.supplier()->clear();
    m_returningFromPicker = false;
    p.supplier()->setFocus(Qt::OtherFocusReason);
}

void BacklogController::pickSupplier()
{
    if (!m_book)
        return;
    // Set before opening the picker so the prepare() that follows on return keeps the supplier.
    m_returningFromPicker = true;
    m_book->pickFor(core::PickerReturn::QuerySupplier);
}

void BacklogController::back()
{
    m_host.backToDesktop();
}

void BacklogController::search()
{
    if (!m_page)
        return;
    const bool withoutSpecials = m_installation.config().optionFlags().searchWithoutSpecials;
    const QString supplier = m_page->supplier()->text();
    core::OrderListFilter filter(core::OrderListMode::Backlog, withoutSpecials);
    filter.setSupplier(supplier);
    filter.setOrderNumber(m_page->orderNumber()->currentText());
    filter.setRequester(m_page->requester()->text());
    filter.setCommission(m_page->commission()->text());
    filter.setCostCentre(m_page->costCentre()->text());
    // Set again because the picker may have changed the mode meanwhile.
    m_session.setMode(core::Mode::Backlog);
    runList(supplier, filter);
}

void BacklogController::openSupplierBacklog(const QString &supplier)
{
    core::OrderListFilter filter(core::OrderListMode::Backlog,
                                 m_installation.config().optionFlags().searchWithoutSpecials);
    filter.setSupplier(supplier);
    runList(supplier, filter);
}

void BacklogController::runList(const QString &supplier, const core::OrderListFilter &filter)
{
    // The order form is fetched once from the source and kept.
    if (!m_orderForm && m_orderFormSource)
        m_orderForm = m_orderFormSource();
    if (!m_orderForm)
        return;
    const bool withoutSpecials = m_installation.config().optionFlags().searchWithoutSpecials;
    // A supplier that normalizes to empty, such as only spaces, lists the backlog of all
    // suppliers.
    const QString title = core::normalizedSearchText(supplier, withoutSpecials).isEmpty()
        ? QString(u"  "_s + tr("Rückstände aller Lieferanten"))
        : QString(u"  "_s + tr("Rückstände der Firma  ") + supplier);
    // Reset on every run so a chosen row books through this controller.
    m_orderForm->setRowAction([this](qint64 key) { receiveLine(key); });
    if (!m_orderForm->openBacklog(title, supplier, filter))
        return;
    m_runDialog(*m_orderForm);
    // Only after the dialog returns, lines archived while it was open are reported, under this
    // year's archive table.
    if (const int archived = m_orderForm->archivedLines(); archived > 0)
        m_host.showStatusMessage(core::messages::linesArchived(
            archived, core::backlogarchive::tableName(QDate::currentDate().year())));
}

void BacklogController::receiveLine(qint64 key)
{
    ReceiptWindow *receipt = receiptWindow();
    // The line can no longer be open; refreshing drops it from the list.
    if (!receipt->openLine(key)) {
        // Archived or cancelled elsewhere meanwhile.
        if (m_orderForm)
            m_orderForm->refresh();
        return;
    }
    receipt->setWindowTitle(m_session.programName());
    m_runDialog(*receipt);
    // No result means the window was closed without booking; the list is not refreshed then.
    if (!receipt->result())
        return;
    m_host.showStatusMessage(
        core::receipt::summary(*receipt->result(), receipt->details().line, receipt->unitText()));
    if (m_orderForm)
        m_orderForm->refresh();
}

} // namespace korvo::app

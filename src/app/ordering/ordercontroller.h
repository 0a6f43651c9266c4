#pragma once

#include "app/ordering/orderpage.h"
#include "app/shell/pagecontroller.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace korvo::app {

class AddressBook;

// The header of an order as "Weiter" leaves it: what the order-form window lists and books,
// and what only the window needs.
struct OrderHeader
{
    core::OrderRequest request;
    QString supplierSearchText; // the supplier normalised as a search term
    QString neededBy;           // customer-specific output only
    QString reason;             // customer-specific output only
    QString reportTemplate;     // "Reportvorlage"
    QString title;              // the order-form window's title
};

// The order page: opening it (from the desktop with a supplier, or from "Bestellen"), its
// fields and choices, the supplier picker through the address list, and "Weiter", which
// hands the header to the order-form window.
class OrderController final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderController)

public:
    // Shows the order-form window for the header (modally); the page goes back to the
    // desktop when it returns.
    using OrderFormRunner = std::function<void(const OrderHeader &)>;

    OrderController(core::Installation &installation, core::Session &session,
                    core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~OrderController() override;

    // The order page, built on first use.
    OrderPage *page();
    void setAddressBook(AddressBook *book);
    void setOrderFormRunner(OrderFormRunner runner) { m_runOrderForm = std::move(runner); }

    // The order page, with the supplier filled in when one is given. The caller has checked
    // the access level.
    void openOrderPage(const std::optional<QString> &supplier = std::nullopt);

    // "Weiter": the header computed from the fields; the order-form window for it.
    void continueToOrder();
    // "Abbrechen": back to the desktop, nothing changed.
    void cancel();
    // "Besteller": a new requester by input box.
    void askRequester();
    void pickSupplier();

    // The header of the last "Weiter".
    const OrderHeader &header() const { return m_header; }

    void pageShown(core::Page page) override;

private:
    // What showing the page rebuilds: output, cost centres, requester, templates.
    void prepare();
    void arrange(OrderOutput output);

    QPointer<OrderPage> m_page;
    AddressBook *m_book = nullptr;
    OrderFormRunner m_runOrderForm;
    OrderHeader m_header;
};

} // namespace korvo::app

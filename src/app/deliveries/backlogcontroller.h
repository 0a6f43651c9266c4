#pragma once

#include "app/deliveries/deliveryquerypage.h"
#include "app/shell/pagecontroller.h"

#include <QPointer>

#include <functional>

class QDialog;

namespace korvo::core {
class OrderListFilter;
}

namespace korvo::app {

class AddressBook;
class OrderFormWindow;
class ReceiptWindow;

// The backlog: the query page in its backlog variant ("Rückstände abfragen"), the backlog
// list in the order-form window (by query or for one supplier from the desktop) and the goods
// receipt of a line of it.
class BacklogController final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BacklogController)

public:
    BacklogController(core::Installation &installation, core::Session &session,
                      core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~BacklogController() override;

    // The query page and the receipt window, built on first use.
    DeliveryQueryPage *page();
    ReceiptWindow *receiptWindow();
    void setAddressBook(AddressBook *book);
    // The order-form window made when the backlog list is first opened.
    void setOrderFormSource(std::function<OrderFormWindow *()> source)
    {
        m_orderFormSource = std::move(source);
    }
    // Shows a dialog modally (tests replace it): the backlog list and the receipt window.
    void setDialogRunner(std::function<int(QDialog &)> runner) { m_runDialog = std::move(runner); }

    // "Rückstände": the query page in its backlog variant. The caller checked the level.
    void openQueryPage();
    // "Suchen": the backlog list of the page's criteria.
    void search();
    // "zurück": the desktop.
    void back();
    void pickSupplier();
    // The backlog list of one supplier, without the query page; returns when it is closed.
    void openSupplierBacklog(const QString &supplier);
    // A double click or Enter on a line of the list: the receipt window for it; the list is
    // read again after a booking.
    void receiveLine(qint64 key);

    void pageShown(core::Page page) override;

private:
    void prepare();
    void runList(const QString &supplier, const core::OrderListFilter &filter);

    QPointer<DeliveryQueryPage> m_page;
    ReceiptWindow *m_receipt = nullptr;
    AddressBook *m_book = nullptr;
    OrderFormWindow *m_orderForm = nullptr;
    std::function<OrderFormWindow *()> m_orderFormSource;
    std::function<int(QDialog &)> m_runDialog;
    // The page is shown again after the address picker: its supplier stays.
    bool m_returningFromPicker = false;
};

} // namespace korvo::app

#pragma once

#include "core/deliveries/receipt.h"
#include "core/deliveries/receiptdetails.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace korvo::core {
class Installation;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

// The goods-receipt window ("Wareneingang") for one backlog line: the open quantity, the
// quantity received now, the storage-place hint and the information grid. "OK", "Alles" and
// "Storno" book through the receipt of the deliveries core (line and article in one
// transaction); "Abbrechen" and Esc book nothing. Enter is "OK".
class ReceiptWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReceiptWindow)

public:
    ReceiptWindow(core::Installation &installation, core::Session &session, core::UserInterface &ui,
                  QWidget *parent = nullptr);
    ~ReceiptWindow() override;

    // Fills the window for the line and asks for the supplier when the line has none. False
    // when the line is no longer in the backlog. Then exec().
    bool openLine(qint64 key);

    // The booking of this opening; nothing when none was made (Abbrechen, an empty "OK").
    const std::optional<core::ReceiptResult> &result() const { return m_result; }
    const core::ReceiptDetails &details() const { return m_details; }
    // The quantity unit of the line ("Stk." without one).
    QString unitText() const;

    QLabel *articleLabel() const { return m_articleLabel; }
    QLineEdit *articleField() const { return m_article; }
    QLineEdit *openField() const { return m_open; }
    QLineEdit *quantityField() const { return m_quantity; }
    QLabel *openUnitLabel() const { return m_openUnit; }
    QLabel *quantityUnitLabel() const { return m_quantityUnit; }
    QToolButton *infoButton() const { return m_info; }
    QTableWidget *infoGrid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *allButton() const { return m_all; }
    QPushButton *cancelLineButton() const { return m_cancelLine; }
    QPushButton *abortButton() const { return m_abort; }

    // --- actions -------------------------------------------------------------------------

    // "OK": the typed quantity; an empty field closes the window, a bad one is refused.
    void receiveQuantity();
    // "Alles": the whole open quantity.
    void receiveAll();
    // "Storno": the line is cancelled.
    void cancelLine();
    // Shows or hides the information grid.
    void toggleInfo();

    // Esc and "Abbrechen": nothing is booked.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void book(const core::ReceiptInput &input);
    void fillInfoGrid();
    void layOutInfoGrid();
    int infoRowHeight() const;
    // The window as high as its content needs.
    void fitHeight();

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;

    QLabel *m_heading;
    QLabel *m_articleLabel;
    QLineEdit *m_article;
    QLineEdit *m_open;
    QLabel *m_openUnit;
    QLineEdit *m_quantity;
    QLabel *m_quantityUnit;
    QToolButton *m_info;
    QTableWidget *m_grid;
    QPushButton *m_abort;
    QPushButton *m_ok;
    QPushButton *m_all;
    QPushButton *m_cancelLine;

    qint64 m_key = -1;
    core::ReceiptDetails m_details;
    // The answer to the supplier question, written with the booking.
    std::optional<QString> m_supplierAnswer;
    std::optional<core::ReceiptResult> m_result;
};

} // namespace korvo::app

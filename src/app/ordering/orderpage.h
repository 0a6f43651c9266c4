#pragma once

#include "core/ordering/order.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace korvo::core {
class Session;
}

namespace korvo::app {

using core::OrderOutput;

// The order page ("Artikel bestellen"): the header of an order. The page shows the fields;
// the order controller fills and reads them.
class OrderPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderPage)

public:
    explicit OrderPage(const core::Session &session, QWidget *parent = nullptr);

    QLineEdit *supplier() const { return m_supplier; }
    QToolButton *supplierPicker() const { return m_pick; }
    QComboBox *costCentre() const { return m_costCentre; }
    QLineEdit *remark() const { return m_remark; }
    QLabel *remarkLabel() const { return m_remarkLabel; }
    QLineEdit *requester() const { return m_requester; }
    QLabel *requesterLabel() const { return m_requesterLabel; }
    QLineEdit *neededBy() const { return m_neededBy; }
    QLineEdit *reason() const { return m_reason; }
    QLabel *reasonLabel() const { return m_reasonLabel; }
    QComboBox *reportTemplate() const { return m_template; }
    QRadioButton *outputButton(OrderOutput output) const;
    QPushButton *continueButton() const { return m_continue; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *requesterButton() const { return m_requesterButton; }

    OrderOutput output() const;
    void setOutput(OrderOutput output);
    // The customer-specific output's caption, the settings' "Customer" text.
    void setCustomerCaption(const QString &caption);
    // Shows the fields of the output: the customer-specific one asks for "Maschine",
    // "benötigt am" and "Grund" and offers "Besteller"; the others ask for the requester.
    void arrangeFor(OrderOutput output);

signals:
    void continueRequested();
    void cancelRequested();
    void requesterRequested();
    void pickSupplierRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const core::Session &m_session;
    QLabel *m_supplierLabel;
    QLineEdit *m_supplier;
    QToolButton *m_pick;
    QLabel *m_costCentreLabel;
    QComboBox *m_costCentre;
    QLabel *m_remarkLabel;
    QLineEdit *m_remark;
    QLabel *m_requesterLabel;
    QLineEdit *m_requester;
    QLineEdit *m_neededBy;
    QLabel *m_reasonLabel;
    QLineEdit *m_reason;
    QLabel *m_templateLabel;
    QComboBox *m_template;
    QGroupBox *m_outputBox;
    QButtonGroup *m_outputs;
    QPushButton *m_continue;
    QPushButton *m_cancel;
    QPushButton *m_requesterButton;
    bool m_customerArranged = false;
};

} // namespace korvo::app

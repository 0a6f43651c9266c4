#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace korvo::core {
class Session;
}

namespace korvo::app {

// The query page of the backlog and the archive: supplier (with the address picker), order
// number, requester, commission and cost centre; the archive adds a search word and the year.
// The page shows the fields; the backlog controller fills and reads them.
class DeliveryQueryPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeliveryQueryPage)

public:
    explicit DeliveryQueryPage(const core::Session &session, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLineEdit *searchWord() const { return m_searchWord; }
    QLabel *searchWordLabel() const { return m_searchWordLabel; }
    QSpinBox *year() const { return m_year; }
    QPushButton *turnoverButton() const { return m_turnover; }
    QLineEdit *supplier() const { return m_supplier; }
    QToolButton *supplierPicker() const { return m_pick; }
    QComboBox *orderNumber() const { return m_orderNumber; }
    QLineEdit *requester() const { return m_requester; }
    QLineEdit *commission() const { return m_commission; }
    QLineEdit *costCentre() const { return m_costCentre; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *backButton() const { return m_back; }

    // The backlog variant: "Rückstände abfragen", no search word, the year and "Umsatz" off.
    void arrangeForBacklog(int currentYear);

signals:
    void searchRequested();
    void backRequested();
    void pickSupplierRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QLabel *m_searchWordLabel;
    QLineEdit *m_searchWord;
    QLabel *m_yearLabel;
    QSpinBox *m_year;
    QPushButton *m_turnover;
    QLabel *m_supplierLabel;
    QLineEdit *m_supplier;
    QToolButton *m_pick;
    QLabel *m_orderNumberLabel;
    QComboBox *m_orderNumber;
    QLabel *m_requesterLabel;
    QLineEdit *m_requester;
    QLabel *m_commissionLabel;
    QLineEdit *m_commission;
    QLabel *m_costCentreLabel;
    QLineEdit *m_costCentre;
    QPushButton *m_search;
    QPushButton *m_back;
};

} // namespace korvo::app

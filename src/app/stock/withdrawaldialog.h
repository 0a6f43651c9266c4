#pragma once

#include "core/stock/withdrawal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvo::core {
class Database;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

// The article a withdrawal is for, as the editor or the grid shows it.
struct WithdrawalArticle
{
    qint64 nr = 0;
    QString name;         // Artikel
    qint64 stock = 0;     // Bestand
    QString unit;         // unit text of BE ("Stk." when none)
    QString storageHint;  // hint of the article fields; empty without a storage place
    qint64 inTransit = 0; // still on order (open backlog lines)
    // Fields typed in the editor and not saved yet; they are written with the booking.
    core::withdrawal::EditorChanges editorChanges;
};

// "Warenentnahme": the quantity to take from stock (a negative one returns material).
// "OK" books it through the withdrawal rule; a refused quantity is said and the window
// stays open. Enter in the quantity runs "OK", a text longer than 5 characters (a code
// scanned into the field) counting as one piece; Escape cancels.
class WithdrawalDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WithdrawalDialog)

public:
    WithdrawalDialog(core::Database &db, core::UserInterface &ui, const WithdrawalArticle &article,
                     QWidget *parent = nullptr);

    QLineEdit *quantityEdit() const { return m_quantity; }
    QLineEdit *inTransitEdit() const { return m_inTransit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // What "OK" booked (Withdrawn: the stock and whether the basket changed).
    const core::WithdrawalResult &withdrawal() const { return m_result; }

    // "OK".
    void confirm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::Database &m_db;
    core::UserInterface &m_ui;
    qint64 m_nr;
    core::withdrawal::EditorChanges m_editorChanges;
    QLineEdit *m_quantity;
    QLineEdit *m_inTransit;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    core::WithdrawalResult m_result;
};

} // namespace korvo::app

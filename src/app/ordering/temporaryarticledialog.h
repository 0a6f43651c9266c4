#pragma once

#include "core/ordering/temporaryarticle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvo::app {

// "Artikel ohne Datenbank bestellen": quantity, article text, order number and price of an
// item without an article record. Enter moves on to the next field and, in the price field,
// acts as "Weiter"; Escape closes without change.
class TemporaryArticleDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemporaryArticleDialog)

public:
    explicit TemporaryArticleDialog(QWidget *parent = nullptr);

    // The fields as typed.
    core::TemporaryArticleInput input() const;
    // Empties the fields (and puts the focus into the quantity), for a new opening.
    void clear();

    QLineEdit *quantity() const { return m_quantity; }
    QLineEdit *article() const { return m_article; }
    QLineEdit *partNumber() const { return m_partNumber; }
    QLineEdit *price() const { return m_price; }
    QRadioButton *metres() const { return m_metres; }
    QRadioButton *perHundred() const { return m_perHundred; }
    QPushButton *continueButton() const { return m_continue; }
    // Says why "Weiter" did not take the input; hidden while there is nothing to say.
    QLabel *problemLabel() const { return m_problem; }

    // "Weiter": the dialog closes only with an input it can take.
    void accept() override;

private:
    QLineEdit *m_quantity;
    QLineEdit *m_article;
    QLineEdit *m_partNumber;
    QLineEdit *m_price;
    QRadioButton *m_pieces;
    QRadioButton *m_metres;
    QRadioButton *m_perPiece;
    QRadioButton *m_perHundred;
    QPushButton *m_continue;
    QPushButton *m_cancel;
    QLabel *m_problem;
};

} // namespace korvo::app

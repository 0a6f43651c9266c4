/*
 * Shows one article's name, stock and quantity on order, and reads the quantity to withdraw.
 * confirm passes the typed text, the article number and the editor's pending changes to
 * core::withdrawal::withdraw, and keeps the result for the caller. Outcomes Unchanged and
 * Withdrawn close the dialog as accepted; any other outcome shows its message and keeps the window
 * open for a correction. An event filter on the quantity field catches Enter, so no default button
 * is needed.
 */
#include "app/stock/withdrawaldialog.h"

#include "core/shell/userinterface.h"
#include "core/stock/quantity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvo::app {

WithdrawalDialog::WithdrawalDialog(core::Database &db, core::UserInterface &ui,
                                   const WithdrawalArticle &article, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_ui(ui)
    , m_nr(article.nr)
    , m_editorChanges(article.editorChanges)
    , m_quantity(new QLineEdit(this))
    , m_inTransit(new QLineEdit(QString::number(article.inTransit), this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Abbrechen"), this))
{
    // No close box: the window ends through "OK" or "Abbrechen".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The title is copied from the parent's top-level window; without a parent it stays at its
    // default.
    if (parent)
        setWindowTitle(parent->window()->windowTitle());

    auto *heading = new QLabel(tr("Warenentnahme"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is 1.4 times the label's default size, e.g. 10 pt becomes 14 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);

    auto *nameLabel = new QLabel(tr("Artikel"), this);
    auto *name = new QLineEdit(article.name, this);
    name->setReadOnly(true);
    // The whole name, read from its start.
    const QFontMetrics metrics = name->fontMetrics();
    name->setMinimumWidth(
        qMin(metrics.horizontalAdvance(article.name) + 16, metrics.averageCharWidth() * 60));
    // Setting the text leaves the cursor at the end, so the field is scrolled back to show the
    // name's start.
    name->setCursorPosition(0);
    // Both the caption and the name carry the hint; an empty hint shows no tooltip.
    nameLabel->setToolTip(article.storageHint);
    name->setToolTip(article.storageHint);
    auto *stock = new QLineEdit(QString::number(article.stock), this);
    stock->setReadOnly(true);
    // What is still on order: a withdrawal that the reorder rule lets pass is covered by it.
    m_inTransit->setObjectName(QStringLiteral("inTransit"));
    m_inTransit->setReadOnly(true);
    // The field is left out of the focus chain, so focus moves only between the quantity and the
    // buttons.
    m_inTransit->setFocusPolicy(Qt::NoFocus);
    auto *quantityLabel = new QLabel(tr("Entnahme"), this);
    quantityLabel->setBuddy(m_quantity);

    auto *fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    // The name spans the value and unit columns; the other rows put their unit text in column 2.
    fields->addWidget(name, 0, 1, 1, 2);
    fields->addWidget(new QLabel(tr("aktueller Bestand"), this), 1, 0);
    fields->addWidget(stock, 1, 1);
    fields->addWidget(new QLabel(article.unit, this), 1, 2);
    fields->addWidget(new QLabel(tr("unterwegs"), this), 2, 0);
    fields->addWidget(m_inTransit, 2, 1);
    fields->addWidget(new QLabel(article.unit, this), 2, 2);
    fields->addWidget(quantityLabel, 3, 0);
    fields->addWidget(m_quantity, 3, 1);
    fields->addWidget(new QLabel(article.unit, this), 3, 2);

    // Enter belongs to the quantity field (see eventFilter), not to a default button.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &WithdrawalDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_quantity->installEventFilter(this);
    // Focus starts on the quantity, so typed or scanned input goes straight into it.
    m_quantity->setFocus();
}

void WithdrawalDialog::confirm()
{
    // Each attempt overwrites the stored result, so withdrawal() reports only the last try; before
    // any confirm it holds a default-constructed result.
    m_result = core::withdrawal::withdraw(m_db, m_nr, m_quantity->text(), m_editorChanges);
    switch (m_result.outcome) {
    case core::WithdrawalResult::Outcome::Unchanged:
    case core::WithdrawalResult::Outcome::Withdrawn:
        // Unchanged also closes as accepted; the caller tells it apart from a booking through the
        // result.
        accept();
        return;
    case core::WithdrawalResult::Outcome::Refused:
    case core::WithdrawalResult::Outcome::ArticleMissing:
    case core::WithdrawalResult::Outcome::Failed:
        m_ui.showWarning(m_result.message);
        m_quantity->setFocus();
        // With the text selected, the next input replaces the refused value.
        m_quantity->selectAll();
        return;
    }
}

bool WithdrawalDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_quantity && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The text is converted only on Enter; a click on "OK" books the text exactly as
            // typed.
            m_quantity->setText(core::quantity::scannedIntoQuantity(m_quantity->text()));
            confirm();
            // Returning true consumes the key, so the dialog never sees this Enter.
            return true;
        }
    }
    // Every other event takes its normal path; an Escape in the field reaches the dialog, which
    // rejects.
    return QDialog::eventFilter(watched, event);
}

} // namespace korvo::app

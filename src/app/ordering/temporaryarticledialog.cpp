/*
 * Collects the fields of an article ordered without a database record and refuses to close until
 * they pass a core check. input() gathers the four texts and the two radio choices into a
 * TemporaryArticleInput. accept() runs core::temporaryArticleProblem on that input and either
 * shows the returned message or closes. clear() empties the texts and hides the message so the
 * same dialog can be opened again, but it leaves the radio choices as they were.
 */
#include "app/ordering/temporaryarticledialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// Two choices of their own beside a field.
QWidget *choicePair(QWidget *parent, QRadioButton *first, QRadioButton *second)
{
    // The box owns its QButtonGroup, so each pair is exclusive only within itself; the unit choice
    // and the price-basis choice never clear each other.
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    // The first button starts checked, so pieces and per-piece are the initial choices.
    first->setChecked(true);
    row->addWidget(first);
    row->addWidget(second);
    return box;
}

} // namespace

TemporaryArticleDialog::TemporaryArticleDialog(QWidget *parent)
    : QDialog(parent)
    , m_quantity(new QLineEdit(this))
    , m_article(new QLineEdit(this))
    , m_partNumber(new QLineEdit(this))
    , m_price(new QLineEdit(this))
    , m_pieces(new QRadioButton(tr("Stk"), this))
    , m_metres(new QRadioButton(tr("m"), this))
    , m_perPiece(new QRadioButton(tr("/Stk"), this))
    , m_perHundred(new QRadioButton(tr("/100"), this))
    , m_continue(new QPushButton(tr("Weiter"), this))
    , m_cancel(new QPushButton(tr("Abbrechen"), this))
    , m_problem(new QLabel(this))
{
    setObjectName(u"temporaryArticleDialog"_s);
    // Takes the title of the parent's top-level window; without a parent, the title stays unset.
    if (parent)
        setWindowTitle(parent->window()->windowTitle());
    m_quantity->setObjectName(u"quantityEdit"_s);
    m_article->setObjectName(u"articleEdit"_s);
    m_partNumber->setObjectName(u"partNumberEdit"_s);
    m_price->setObjectName(u"priceEdit"_s);
    m_article->setMinimumWidth(320);
    // Enter goes on; in the price field it applies. Buttons are no default, so that Enter in a
    // field never closes the dialog by accident.
    m_continue->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    for (QLineEdit *edit : {m_quantity, m_article, m_partNumber})
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // Enter in the price field reaches the overridden accept through virtual dispatch, so it is
    // checked exactly like the Weiter button.
    connect(m_price, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(m_continue, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel closes through reject and skips the check entirely.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *heading = new QLabel(tr("Artikel ohne Datenbank bestellen"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Menge"), this), 0, 0);
    form->addWidget(m_quantity, 0, 1);
    form->addWidget(choicePair(this, m_pieces, m_metres), 0, 2);
    form->addWidget(new QLabel(tr("Artikel"), this), 1, 0);
    form->addWidget(m_article, 1, 1, 1, 2);
    form->addWidget(new QLabel(tr("Best.Nr."), this), 2, 0);
    form->addWidget(m_partNumber, 2, 1, 1, 2);
    form->addWidget(new QLabel(tr("Preis"), this), 3, 0);
    form->addWidget(m_price, 3, 1);
    form->addWidget(choicePair(this, m_perPiece, m_perHundred), 3, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_continue);

    m_problem->setObjectName(u"problemLabel"_s);
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x1c, 0x1c));
    m_problem->setPalette(warning);
    // Stays hidden until accept finds a problem.
    m_problem->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    // focusNextChild follows this tab order, so Enter moves through the edits in the same
    // sequence: quantity, article, part number, then price.
    setTabOrder(m_quantity, m_article);
    setTabOrder(m_article, m_partNumber);
    setTabOrder(m_partNumber, m_price);
}

core::TemporaryArticleInput TemporaryArticleDialog::input() const
{
    core::TemporaryArticleInput in;
    in.quantity = m_quantity->text();
    in.article = m_article->text();
    in.partNumber = m_partNumber->text();
    in.price = m_price->text();
    // Only the second button of each pair is read; false means pieces and per piece.
    in.metres = m_metres->isChecked();
    in.perHundred = m_perHundred->isChecked();
    return in;
}

void TemporaryArticleDialog::accept()
{
    // A returned message refuses the input and keeps the dialog open with the message shown;
    // std::nullopt lets it close.
    if (const std::optional<QString> problem = core::temporaryArticleProblem(input())) {
        m_problem->setText(*problem);
        m_problem->show();
        return;
    }
    // Hidden before closing so a later opening does not start with an old message.
    m_problem->hide();
    QDialog::accept();
}

void TemporaryArticleDialog::clear()
{
    m_problem->hide();
    for (QLineEdit *edit : {m_quantity, m_article, m_partNumber, m_price})
        edit->clear();
    // Puts the cursor back in the first field for the next entry.
    m_quantity->setFocus(Qt::OtherFocusReason);
}

} // namespace korvo::app

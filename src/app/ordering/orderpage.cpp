/*
 * Builds the order header form and leaves all data handling to its owner: widgets are exposed
 * through getters, and the buttons only re-emit as the page's own signals. A radio group gives the
 * OrderOutput values ids 0 through Customer, so output() and setOutput convert directly between
 * enum and id. arrangeFor records whether the customer layout is active and swaps the visible
 * fields. retranslate reads that flag to choose captions, so it runs after every arrangement and
 * on each language change. The constructor creates the widgets, lays them out, then calls
 * retranslate and arrangeFor(Standard).
 */
#include "app/ordering/orderpage.h"

#include "app/shell/theme.h"
#include "core/shell/session.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// An editable combo that never adds typed text as an item; its minimum contents length of 24
// characters keeps the form from shrinking around short entries.
QComboBox *makeCombo(QWidget *parent, const QString &objectName)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(24);
    return combo;
}

QLineEdit *makeEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

} // namespace

// Every child is created with this page as parent, so Qt's parent ownership deletes them together
// with the page.
OrderPage::OrderPage(const core::Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_supplierLabel(new QLabel(this))
    , m_supplier(makeEdit(this, u"supplierEdit"_s))
    , m_pick(new QToolButton(this))
    , m_costCentreLabel(new QLabel(this))
    , m_costCentre(makeCombo(this, u"costCentreCombo"_s))
    , m_remarkLabel(new QLabel(this))
    , m_remark(makeEdit(this, u"remarkEdit"_s))
    , m_requesterLabel(new QLabel(this))
    , m_requester(makeEdit(this, u"requesterEdit"_s))
    , m_neededBy(makeEdit(this, u"neededByEdit"_s))
    , m_reasonLabel(new QLabel(this))
    , m_reason(makeEdit(this, u"reasonEdit"_s))
    , m_templateLabel(new QLabel(this))
    , m_template(makeCombo(this, u"templateCombo"_s))
    , m_outputBox(new QGroupBox(this))
    , m_outputs(new QButtonGroup(this))
    , m_continue(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_requesterButton(new QPushButton(this))
{
    setObjectName(u"orderPage"_s);
    m_pick->setObjectName(u"supplierPicker"_s);
    m_pick->setIcon(theme::icon(u"x-office-address-book-symbolic"_s, theme::kText, 16));
    // Keeping the picker out of the focus chain lets Tab and the Enter handler below move from the
    // supplier edit straight to the cost centre.
    m_pick->setFocusPolicy(Qt::NoFocus);
    connect(m_pick, &QToolButton::clicked, this, &OrderPage::pickSupplierRequested);
    m_continue->setObjectName(u"continueButton"_s);
    m_continue->setDefault(true);
    m_continue->setIcon(theme::icon(u"go-next-symbolic"_s, theme::kText, 16));
    m_cancel->setObjectName(u"cancelButton"_s);
    m_requesterButton->setObjectName(u"requesterButton"_s);
    m_requesterButton->setIcon(theme::icon(u"avatar-default-symbolic"_s, theme::kText, 16));
    connect(m_continue, &QPushButton::clicked, this, &OrderPage::continueRequested);
    connect(m_cancel, &QPushButton::clicked, this, &OrderPage::cancelRequested);
    connect(m_requesterButton, &QPushButton::clicked, this, &OrderPage::requesterRequested);

    // Enter goes on to the next field, as in a paper form.
    for (QLineEdit *edit : {m_supplier, m_remark, m_requester, m_neededBy, m_reason,
                            m_costCentre->lineEdit(), m_template->lineEdit()})
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    auto *outputs = new QVBoxLayout(m_outputBox);
    // One radio button per OrderOutput value from 0 through Customer, each using its enum value as
    // group id and "output<id>" as name. This relies on the enum running consecutively from 0 and
    // ending at Customer.
    for (int i = 0; i <= int(OrderOutput::Customer); ++i) {
        auto *button = new QRadioButton(m_outputBox);
        button->setObjectName(u"output"_s + QString::number(i));
        m_outputs->addButton(button, i);
        outputs->addWidget(button);
    }
    outputs->addStretch();
    // The drawn order form comes in a later version; until then nothing may select it.
    outputButton(OrderOutput::Form)->setEnabled(false);

    // One scaled gap drives all spacing: grid rows use it once, grid columns and outer margins use
    // it twice, and the top row uses it three times.
    const int gap = theme::scaled(8, session);
    auto *supplierRow = new QHBoxLayout;
    supplierRow->setSpacing(2);
    supplierRow->addWidget(m_supplier, 1);
    supplierRow->addWidget(m_pick);
    auto *requesterRow = new QHBoxLayout;
    requesterRow->addWidget(m_requester, 1);
    requesterRow->addWidget(m_neededBy, 1);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(gap * 2);
    form->setVerticalSpacing(gap);
    // line counts grid rows and is incremented after each field, so the order of these calls is
    // the top-to-bottom order on screen.
    int line = 0;
    form->addWidget(m_supplierLabel, line, 0);
    form->addLayout(supplierRow, line++, 1);
    form->addWidget(m_costCentreLabel, line, 0);
    form->addWidget(m_costCentre, line++, 1);
    form->addWidget(m_remarkLabel, line, 0);
    form->addWidget(m_remark, line++, 1);
    form->addWidget(m_requesterLabel, line, 0);
    form->addLayout(requesterRow, line++, 1);
    form->addWidget(m_reasonLabel, line, 0);
    form->addWidget(m_reason, line++, 1);
    form->addWidget(m_templateLabel, line, 0);
    form->addWidget(m_template, line++, 1);
    form->setColumnMinimumWidth(1, theme::scaled(320, session));

    auto *top = new QHBoxLayout;
    top->setSpacing(gap * 3);
    top->addLayout(form);
    // Top alignment keeps the output box at its own height instead of stretching to the form's
    // height.
    top->addWidget(m_outputBox, 0, Qt::AlignTop);
    top->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_requesterButton);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_continue);

    auto *column = new QVBoxLayout;
    column->addLayout(top);
    column->addSpacing(gap * 2);
    column->addLayout(buttons);

    // The form keeps its natural size in the top left corner of a large page.
    auto *row = new QHBoxLayout;
    row->addLayout(column);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(gap * 2, gap * 2, gap * 2, gap * 2);
    layout->addLayout(row);
    layout->addStretch();
    // This first retranslate fills every output caption, including the Customer fallback, before
    // any arrangement is chosen.
    retranslate();
    // Starts in the non-customer arrangement: the requester edit is shown, and needed-by, reason
    // and the requester button are hidden.
    arrangeFor(OrderOutput::Standard);
}

QRadioButton *OrderPage::outputButton(OrderOutput output) const
{
    // Ids equal OrderOutput values; an id with no button gives a null pointer.
    return qobject_cast<QRadioButton *>(m_outputs->button(int(output)));
}

OrderOutput OrderPage::output() const
{
    // checkedId is -1 while no button is checked, for example before setOutput is first called,
    // and that case is reported as Standard.
    const int id = m_outputs->checkedId();
    return id < 0 ? OrderOutput::Standard : OrderOutput(id);
}

void OrderPage::setOutput(OrderOutput output)
{
    // An output with no button is ignored; the group is exclusive, so checking one button unchecks
    // the previous one.
    if (QRadioButton *button = outputButton(output))
        button->setChecked(true);
}

void OrderPage::setCustomerCaption(const QString &caption)
{
    // A non-empty caption set here survives later retranslate calls, because retranslate only
    // fills the Customer text while it is empty.
    outputButton(OrderOutput::Customer)->setText(caption);
}

void OrderPage::arrangeFor(OrderOutput output)
{
    // The flag is stored before retranslate runs so the labels switch along with the fields:
    // remark becomes "Maschine" and the requester row becomes "benötigt am".
    m_customerArranged = output == OrderOutput::Customer;
    m_requesterButton->setVisible(m_customerArranged);
    m_neededBy->setVisible(m_customerArranged);
    m_reason->setVisible(m_customerArranged);
    m_reasonLabel->setVisible(m_customerArranged);
    // m_requester and m_neededBy share one row and are shown alternately, so the row's single
    // label serves whichever edit is visible.
    m_requester->setVisible(!m_customerArranged);
    retranslate();
}

void OrderPage::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when translators change; captions are re-read, and the event still
    // goes on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OrderPage::retranslate()
{
    m_supplierLabel->setText(tr("Lieferant"));
    m_pick->setToolTip(tr("Lieferant aus den Adressen wählen"));
    m_costCentreLabel->setText(tr("Kostenstelle"));
    m_remarkLabel->setText(m_customerArranged ? tr("Maschine") : tr("Bem. / Komm."));
    m_requesterLabel->setText(m_customerArranged ? tr("benötigt am") : tr("Besteller"));
    m_reasonLabel->setText(tr("Grund"));
    m_templateLabel->setText(tr("Reportvorlage"));
    m_outputBox->setTitle(tr("Druckausgabe auf:"));
    outputButton(OrderOutput::Standard)->setText(tr("Standard"));
    outputButton(OrderOutput::Form)->setText(tr("Formular"));
    outputButton(OrderOutput::Form)->setToolTip(tr("Folgt in einer späteren Version."));
    outputButton(OrderOutput::DemandNotice)->setText(tr("Bedarfsmeldung"));
    // Filled only while empty, so an empty caption passed to setCustomerCaption is replaced here
    // by the default.
    if (outputButton(OrderOutput::Customer)->text().isEmpty())
        outputButton(OrderOutput::Customer)->setText(tr("kundenspez."));
    m_continue->setText(tr("Weiter"));
    m_cancel->setText(tr("Abbrechen"));
    m_requesterButton->setText(tr("Besteller"));
}

} // namespace korvo::app

/*
 * Builds the query form for backlog and archive searches: a title, labelled fields in a two-column
 * grid, and "zurück" and "Suchen" buttons below. The page itself only emits searchRequested,
 * backRequested and pickSupplierRequested; the caller reads the fields through the accessors.
 * Every child widget is created with this page as its parent, so Qt deletes them with it. Captions
 * are set in retranslate(), once from the constructor and again on each language change.
 * arrangeForBacklog() then adjusts the page for the backlog variant.
 */
#include "app/deliveries/deliveryquerypage.h"

#include "app/shell/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

DeliveryQueryPage::DeliveryQueryPage(const core::Session &session, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_searchWordLabel(new QLabel(this))
    , m_searchWord(new QLineEdit(this))
    , m_yearLabel(new QLabel(this))
    , m_year(new QSpinBox(this))
    , m_turnover(new QPushButton(this))
    , m_supplierLabel(new QLabel(this))
    , m_supplier(new QLineEdit(this))
    , m_pick(new QToolButton(this))
    , m_orderNumberLabel(new QLabel(this))
    , m_orderNumber(new QComboBox(this))
    , m_requesterLabel(new QLabel(this))
    , m_requester(new QLineEdit(this))
    , m_commissionLabel(new QLabel(this))
    , m_commission(new QLineEdit(this))
    , m_costCentreLabel(new QLabel(this))
    , m_costCentre(new QLineEdit(this))
    , m_search(new QPushButton(this))
    , m_back(new QPushButton(this))
{
    // Object names give each widget a fixed name that findChild and style sheets can use.
    setObjectName(u"deliveryQueryPage"_s);
    QFont titleFont = m_title->font();
    // The title is four points larger than the inherited font, e.g. 9 pt becomes 13 pt.
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setObjectName(u"queryTitle"_s);
    m_searchWord->setObjectName(u"searchWordField"_s);
    m_year->setObjectName(u"yearField"_s);
    // QSpinBox clamps any value set later into this range, including the year given to
    // arrangeForBacklog.
    m_year->setRange(1990, 2999);
    m_turnover->setObjectName(u"turnoverButton"_s);
    m_supplier->setObjectName(u"supplierField"_s);
    m_pick->setObjectName(u"supplierPicker"_s);
    m_pick->setIcon(theme::icon(u"x-office-address-book-symbolic"_s, theme::kText, 16));
    // Without focus, the picker is skipped by Tab and by focusNextChild, so Enter in the supplier
    // field moves straight to the order number.
    m_pick->setFocusPolicy(Qt::NoFocus);
    m_orderNumber->setObjectName(u"orderNumberCombo"_s);
    // This must come before the returnPressed loop below, because QComboBox::lineEdit() returns
    // null while the combo box is not editable.
    m_orderNumber->setEditable(true);
    // NoInsert keeps text typed into the combo box from being added to its list when Enter is
    // pressed.
    m_orderNumber->setInsertPolicy(QComboBox::NoInsert);
    m_requester->setObjectName(u"requesterField"_s);
    m_commission->setObjectName(u"commissionField"_s);
    m_costCentre->setObjectName(u"costCentreField"_s);
    m_search->setObjectName(u"searchButton"_s);
    m_search->setDefault(true);
    m_search->setIcon(theme::icon(u"system-search-symbolic"_s, theme::kText, 16));
    m_back->setObjectName(u"backButton"_s);

    connect(m_search, &QPushButton::clicked, this, &DeliveryQueryPage::searchRequested);
    connect(m_back, &QPushButton::clicked, this, &DeliveryQueryPage::backRequested);
    connect(m_pick, &QToolButton::clicked, this, &DeliveryQueryPage::pickSupplierRequested);
    // Enter in the last field searches; in the others it goes on to the next field.
    for (QLineEdit *edit : {m_searchWord, m_supplier, m_orderNumber->lineEdit(), m_requester,
                            m_commission})
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(m_costCentre, &QLineEdit::returnPressed, this, &DeliveryQueryPage::searchRequested);

    // All spacing comes from one gap scaled for the session: g between rows, 2g between columns,
    // and 2g around the page.
    const int gap = theme::scaled(8, session);
    auto *supplierRow = new QHBoxLayout;
    // The tight spacing keeps the picker button close against the supplier field.
    supplierRow->setSpacing(2);
    supplierRow->addWidget(m_supplier, 1);
    supplierRow->addWidget(m_pick);
    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(m_year);
    yearRow->addWidget(m_turnover);
    yearRow->addStretch();

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(gap * 2);
    form->setVerticalSpacing(gap);
    // line counts grid rows. Each row puts its label in column 0 and its field in column 1, then
    // steps on, so the seven rows land on 0 to 6 in this order.
    int line = 0;
    form->addWidget(m_searchWordLabel, line, 0);
    form->addWidget(m_searchWord, line++, 1);
    form->addWidget(m_yearLabel, line, 0);
    form->addLayout(yearRow, line++, 1);
    form->addWidget(m_supplierLabel, line, 0);
    form->addLayout(supplierRow, line++, 1);
    form->addWidget(m_orderNumberLabel, line, 0);
    form->addWidget(m_orderNumber, line++, 1);
    form->addWidget(m_requesterLabel, line, 0);
    form->addWidget(m_requester, line++, 1);
    form->addWidget(m_commissionLabel, line, 0);
    form->addWidget(m_commission, line++, 1);
    form->addWidget(m_costCentreLabel, line, 0);
    form->addWidget(m_costCentre, line++, 1);
    // The field column has a fixed minimum width, scaled for the session, so the fields do not
    // shrink below it.
    form->setColumnMinimumWidth(1, theme::scaled(320, session));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_search);

    auto *column = new QVBoxLayout;
    column->addWidget(m_title);
    column->addSpacing(gap);
    column->addLayout(form);
    column->addSpacing(gap * 2);
    column->addLayout(buttons);

    // The stretch after the column holds the form at its own width at the left; the final stretch
    // below holds it at the top.
    auto *row = new QHBoxLayout;
    row->addLayout(column);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(gap * 2, gap * 2, gap * 2, gap * 2);
    layout->addLayout(row);
    layout->addStretch();
    // Captions are filled only by retranslate(), so this call sets them once at construction.
    retranslate();
}

// This only hides and disables widgets; nothing here shows the search word or enables the year
// again. The title is set only here, not in retranslate().
void DeliveryQueryPage::arrangeForBacklog(int currentYear)
{
    m_title->setText(tr("Rückstände abfragen"));
    m_searchWord->hide();
    m_searchWordLabel->hide();
    // The value is set before the spin box is disabled, so the page shows the given year even
    // though it cannot be changed.
    m_year->setValue(currentYear);
    m_year->setEnabled(false);
    m_turnover->setEnabled(false);
}

// LanguageChange arrives when a translator is installed or removed. The captions are refreshed
// before the base class handles the event.
void DeliveryQueryPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Covers every caption except the title, which arrangeForBacklog sets.
void DeliveryQueryPage::retranslate()
{
    m_searchWordLabel->setText(tr("Suchwort"));
    m_yearLabel->setText(tr("Jahr"));
    m_turnover->setText(tr("Umsatz"));
    m_supplierLabel->setText(tr("Lieferant"));
    m_pick->setToolTip(tr("Lieferant aus den Adressen wählen"));
    m_orderNumberLabel->setText(tr("Auftragsnr"));
    m_requesterLabel->setText(tr("Besteller"));
    m_commissionLabel->setText(tr("Kommission"));
    m_costCentreLabel->setText(tr("Kostenstelle"));
    m_search->setText(tr("Suchen"));
    m_back->setText(tr("zurück"));
}

} // namespace korvo::app

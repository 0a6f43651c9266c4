/*
 * Builds a stacked widget of five pages of article fields: stock, units, technical data, memo and
 * issue. Each page is a group box that its build function adds in a fixed order. Field widgets get
 * object names from stockFields and issueFields, or patterns such as Data1 to Data5, and the stock
 * and issue fields are kept in maps keyed by those names. retranslate sets all captions after
 * every page exists, and again on each language change. showView and viewOf translate between the
 * View enum and the page boxes.
 */
#include "app/articles/articleviews.h"

#include "app/shell/theme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

const QStringList &ArticleViews::stockFields()
{
    // Built once, on first call; the order gives the stock page's row order.
    static const QStringList fields = {u"Bestand"_s, u"Mindest"_s, u"Nmenge"_s, u"VPE"_s};
    return fields;
}

ArticleViews::ArticleViews(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(u"views"_s);
    buildStock();
    buildUnits();
    buildTechnicalData();
    buildMemo();
    buildIssue();
    retranslate();
}

void ArticleViews::buildStock()
{
    m_stockBox = new QGroupBox(this);
    m_stockBox->setObjectName(u"stockView"_s);
    auto *grid = new QGridLayout(m_stockBox);
    int row = 0;
    for (const QString &field : stockFields()) {
        auto *label = new QLabel(m_stockBox);
        label->setObjectName(u"caption"_s + field);
        auto *edit = new QLineEdit(m_stockBox);
        edit->setObjectName(field);
        edit->setMaximumWidth(120);
        label->setBuddy(edit);
        // Keyed by field name, so retranslate can find each caption.
        m_stockCaptions.insert(field, label);
        m_stockEdits.insert(field, edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // A stretching third column and a stretching row after the last field keep the fields in the
    // top left corner.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    addWidget(m_stockBox);
}

void ArticleViews::buildUnits()
{
    m_unitBox = new QGroupBox(this);
    m_unitBox->setObjectName(u"unitView"_s);
    m_unitLabel = new QLabel(m_unitBox);
    m_unitCombo = new QComboBox(m_unitBox);
    m_unitCombo->setObjectName(u"unitCombo"_s);
    m_priceUnitBox = new QGroupBox(m_unitBox);
    m_perPiece = new QRadioButton(m_priceUnitBox);
    m_perPiece->setObjectName(u"perPiece"_s);
    m_perHundred = new QRadioButton(m_priceUnitBox);
    m_perHundred->setObjectName(u"perHundred"_s);
    // The ids are the price units (PE) the choices stand for.
    m_priceUnits = new QButtonGroup(this);
    m_priceUnits->addButton(m_perPiece, 1);
    m_priceUnits->addButton(m_perHundred, 100);
    auto *priceUnits = new QVBoxLayout(m_priceUnitBox);
    priceUnits->addWidget(m_perPiece);
    priceUnits->addWidget(m_perHundred);
    auto *layout = new QVBoxLayout(m_unitBox);
    layout->addWidget(m_unitLabel);
    layout->addWidget(m_unitCombo);
    layout->addWidget(m_priceUnitBox);
    layout->addStretch();
    addWidget(m_unitBox);
}

void ArticleViews::buildTechnicalData()
{
    m_techBox = new QGroupBox(this);
    m_techBox->setObjectName(u"techView"_s);
    auto *grid = new QGridLayout(m_techBox);
    m_techTitle = new QLabel(m_techBox);
    QFont bold = m_techTitle->font();
    bold.setBold(true);
    m_techTitle->setFont(bold);
    grid->addWidget(m_techTitle, 0, 0, 1, 2);
    m_dataGroupLabel = new QLabel(m_techBox);
    m_dataGroup = new QComboBox(m_techBox);
    m_dataGroup->setObjectName(u"Datengruppe"_s);
    grid->addWidget(m_dataGroupLabel, 1, 0);
    grid->addWidget(m_dataGroup, 1, 1);
    // Five caption and field pairs, named Data1 to Data5, fill grid rows 2 to 6; row 7 takes the
    // spare height.
    for (int i = 0; i < 5; ++i) {
        auto *caption = new QLabel(m_techBox);
        caption->setObjectName(u"captionData"_s + QString::number(i + 1));
        auto *edit = new QLineEdit(m_techBox);
        edit->setObjectName(u"Data"_s + QString::number(i + 1));
        edit->setMaxLength(40);
        caption->setBuddy(edit);
        m_dataCaptions.append(caption);
        m_dataEdits.append(edit);
        grid->addWidget(caption, i + 2, 0);
        grid->addWidget(edit, i + 2, 1);
    }
    grid->setRowStretch(7, 1);
    addWidget(m_techBox);
}

void ArticleViews::buildMemo()
{
    m_memoBox = new QGroupBox(this);
    m_memoBox->setObjectName(u"memoView"_s);
    m_memo = new QPlainTextEdit(m_memoBox);
    m_memo->setObjectName(u"Memo"_s);
    auto *layout = new QVBoxLayout(m_memoBox);
    layout->addWidget(m_memo);
    addWidget(m_memoBox);
}

const QStringList &ArticleViews::issueFields()
{
    // retranslate and buildIssue look these fields up by name, so the names here must match those
    // lookups.
    static const QStringList fields = {u"Startdatum"_s, u"ALwer"_s, u"Enddatum"_s};
    return fields;
}

void ArticleViews::buildIssue()
{
    m_issueBox = new QGroupBox(this);
    m_issueBox->setObjectName(u"issueView"_s);
    for (const QString &field : issueFields()) {
        auto *edit = new QLineEdit(m_issueBox);
        edit->setObjectName(field);
        m_issueEdits.insert(field, edit);
    }
    const auto todayButton = [this](const QString &name) {
        auto *button = new QToolButton(m_issueBox);
        button->setObjectName(name);
        button->setIcon(theme::icon(u"appointment-soon-symbolic"_s, theme::kAccent, 16));
        button->setAutoRaise(true);
        return button;
    };
    m_issuedToday = todayButton(u"issuedToday"_s);
    m_returnedToday = todayButton(u"returnedToday"_s);
    m_issueStartCaption = new QLabel(m_issueBox);
    m_issueEndCaption = new QLabel(m_issueBox);
    // The captions' buddies come from the map, so these keys must be names from issueFields.
    m_issueStartCaption->setBuddy(m_issueEdits.value(u"Startdatum"_s));
    m_issueEndCaption->setBuddy(m_issueEdits.value(u"Enddatum"_s));
    m_issueNameBox = new QGroupBox(m_issueBox);
    auto *nameLayout = new QVBoxLayout(m_issueNameBox);
    nameLayout->addWidget(m_issueEdits.value(u"ALwer"_s));

    // Each date button sits right beside its field.
    const auto dateRow = [this](const QString &field, QToolButton *button) {
        auto *row = new QHBoxLayout;
        row->setSpacing(1);
        row->addWidget(m_issueEdits.value(field), 1);
        row->addWidget(button, 0, Qt::AlignVCenter);
        return row;
    };
    m_issueClose = new QPushButton(m_issueBox);
    m_issueClose->setObjectName(u"issueClose"_s);
    m_issueBack = new QPushButton(m_issueBox);
    m_issueBack->setObjectName(u"issueBack"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_issueClose);
    buttons->addWidget(m_issueBack);

    // Rows: 0 the issue date, 1 the name box across both columns, 2 the return date, 3 the
    // buttons, and 4 takes the spare height.
    auto *grid = new QGridLayout(m_issueBox);
    grid->addWidget(m_issueStartCaption, 0, 0);
    grid->addLayout(dateRow(u"Startdatum"_s, m_issuedToday), 0, 1);
    grid->addWidget(m_issueNameBox, 1, 0, 1, 2);
    grid->addWidget(m_issueEndCaption, 2, 0);
    grid->addLayout(dateRow(u"Enddatum"_s, m_returnedToday), 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    addWidget(m_issueBox);
}

void ArticleViews::showView(View view)
{
    switch (view) {
    case View::Stock:
        setCurrentWidget(m_stockBox);
        break;
    case View::Units:
        setCurrentWidget(m_unitBox);
        break;
    case View::TechnicalData:
        setCurrentWidget(m_techBox);
        break;
    case View::Memo:
        setCurrentWidget(m_memoBox);
        break;
    case View::Issue:
        setCurrentWidget(m_issueBox);
        break;
    }
}

ArticleViews::View ArticleViews::viewOf(const QWidget *control) const
{
    // Stock is not in the list: any widget that is not one of the other four boxes or inside one
    // maps to Stock, including the stock box and null.
    for (const auto &[box, view] :
         {std::pair{m_unitBox, View::Units}, std::pair{m_techBox, View::TechnicalData},
          std::pair{m_memoBox, View::Memo}, std::pair{m_issueBox, View::Issue}}) {
        // isAncestorOf lets a field inside a page map to that page's view.
        if (box == control || box->isAncestorOf(control))
            return view;
    }
    return View::Stock;
}

ArticleViews::View ArticleViews::currentView() const
{
    return viewOf(currentWidget());
}

void ArticleViews::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QStackedWidget::changeEvent(event);
}

void ArticleViews::retranslate()
{
    m_stockBox->setTitle(tr("Bestandsführung"));
    // Captions are found by field name, so these keys must match the entries of stockFields.
    m_stockCaptions.value(u"Bestand"_s)->setText(tr("Bestand "));
    m_stockCaptions.value(u"Mindest"_s)->setText(tr("Mindestmenge"));
    m_stockCaptions.value(u"Nmenge"_s)->setText(tr("Nachbestellmenge"));
    m_stockCaptions.value(u"VPE"_s)->setText(tr("Verpack.einheit"));
    m_unitBox->setTitle(tr("Einheiten"));
    m_unitLabel->setText(tr("Mengeneinheit"));
    m_priceUnitBox->setTitle(tr("Preis pro"));
    m_perPiece->setText(tr("Stück"));
    m_perHundred->setText(tr("100 Stück"));
    m_techTitle->setText(tr("Technische Daten:"));
    m_dataGroupLabel->setText(tr("Datengruppe"));
    m_memoBox->setTitle(tr("Beschreibung"));
    m_issueBox->setTitle(tr("Materialausgabe :"));
    m_issueStartCaption->setText(tr("am:"));
    m_issueNameBox->setTitle(tr("Ausgegeben an:"));
    m_issueEndCaption->setText(tr("zurück:"));
    m_issuedToday->setToolTip(tr("Heutiges Datum einfügen"));
    m_returnedToday->setToolTip(tr("Heutiges Datum einfügen"));
    m_issueClose->setText(tr("Schliessen"));
    m_issueClose->setToolTip(tr("Speichern und schliessen"));
    m_issueBack->setText(tr("zurück"));
}

} // namespace korvo::app

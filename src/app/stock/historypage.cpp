/*
 * Builds the read-only loan history page: the article's name and manufacturer in two fields, a
 * three-column table of loans, and a back button whose click is passed on as backRequested. The
 * caller fills the page through setArticle and setLoans. All captions are set in retranslate, once
 * at construction and again on every language change.
 */
#include "app/stock/historypage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

HistoryPage::HistoryPage(QWidget *parent)
    : QWidget(parent)
    , m_articleCaption(new QLabel(this))
    , m_article(new QLineEdit(this))
    , m_manufacturer(new QLineEdit(this))
    , m_group(new QGroupBox(this))
    , m_grid(new QTableWidget(0, 3, m_group))
    , m_back(new QPushButton(this))
{
    setObjectName(u"historyPage"_s);
    // The object names match the record fields whose texts the controller passes to setArticle.
    m_article->setObjectName(u"Artikel"_s);
    m_article->setReadOnly(true);
    m_manufacturer->setObjectName(u"HFirma"_s);
    m_manufacturer->setReadOnly(true);
    m_articleCaption->setBuddy(m_article);

    m_grid->setObjectName(u"historyGrid"_s);
    // The table only displays loans: no cell can be edited, and a click selects the whole row.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_grid);

    m_back->setObjectName(u"historyBack"_s);
    connect(m_back, &QPushButton::clicked, this, &HistoryPage::backRequested);

    auto *articleRow = new QHBoxLayout;
    articleRow->addWidget(m_articleCaption);
    articleRow->addWidget(m_article, 2);
    articleRow->addWidget(m_manufacturer, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(articleRow);
    layout->addWidget(m_group, 1);
    layout->addLayout(buttons);
    retranslate();
}

void HistoryPage::setArticle(const QString &name, const QString &manufacturer)
{
    m_article->setText(name);
    m_manufacturer->setText(manufacturer);
}

void HistoryPage::setLoans(const QList<Loan> &loans)
{
    // Dropping to zero rows first deletes every old item before the rows for the new list are
    // made.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(loans.size()));
    // A null date, such as a loan with no Enddatum, gives an empty string, so its cell stays
    // blank.
    const auto dateText = [](const QDate &d) { return d.toString(u"dd.MM.yyyy"_s); };
    for (int row = 0; row < loans.size(); ++row) {
        const Loan &loan = loans.at(row);
        m_grid->setItem(row, 0, new QTableWidgetItem(dateText(loan.issued)));
        m_grid->setItem(row, 1, new QTableWidgetItem(dateText(loan.returned)));
        m_grid->setItem(row, 2, new QTableWidgetItem(loan.person));
    }
}

void HistoryPage::changeEvent(QEvent *event)
{
    // The labels are updated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HistoryPage::retranslate()
{
    m_articleCaption->setText(tr("Artikel:"));
    // Every text that can be translated is set here, so the constructor and a language change show
    // the same captions.
    m_group->setTitle(tr("Ausgabeliste"));
    // The person's column keeps the field's name.
    m_grid->setHorizontalHeaderLabels({tr("Ausgabe"), tr("Rückgabe"), u"Name"_s});
    m_back->setText(tr("zurück"));
}

} // namespace korvo::app

/*
 * Builds the technical-data search page: a group list and five captioned value lists, all read
 * from the database through core::Statements. Choosing a group sets the captions and fills each
 * value list with that group's distinct values, each list led by an empty entry that means no
 * choice. Choosing a value refills the lists that still have no choice, passing along the choices
 * made so far. Signal blockers keep the code's own clears and fills from firing these handlers
 * again, and every read error is emitted as failed.
 */
#include "app/articles/technicalsearchpage.h"

#include "core/data/statements.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMap>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

TechnicalSearchPage::TechnicalSearchPage(core::Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_header(new QLabel(this))
    , m_groupLabel(new QLabel(this))
    , m_group(new QComboBox(this))
{
    setObjectName(u"technicalSearchPage"_s);
    QFont headerFont = m_header->font();
    headerFont.setBold(true);
    headerFont.setPointSize(headerFont.pointSize() + 2);
    m_header->setFont(headerFont);
    m_group->setObjectName(u"groupList"_s);

    auto *form = new QFormLayout;
    form->addRow(m_groupLabel, m_group);
    for (int i = 0; i < 5; ++i) {
        m_captions[i] = new QLabel(this);
        m_values[i] = new QComboBox(this);
        m_values[i]->setObjectName(u"valueList"_s + QString::number(i + 1));
        m_values[i]->setMinimumContentsLength(20);
        form->addRow(m_captions[i], m_values[i]);
        // Any value change refills the open lists; fill and clearValues block this signal so they
        // do not recurse.
        connect(m_values[i], &QComboBox::currentIndexChanged, this, [this] { refillOpenLists(); });
    }
    connect(m_group, &QComboBox::currentIndexChanged, this,
            [this](int index) { chooseGroup(index < 0 ? QString() : m_group->itemText(index)); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addLayout(form);
    layout->addStretch();
    retranslate();
}

void TechnicalSearchPage::fillGroups()
{
    // Blocked so neither the clear nor the new items choose a group; the value lists are left as
    // they were.
    const QSignalBlocker block(m_group);
    m_group->clear();
    // With no current group, refillOpenLists does nothing.
    m_currentGroup.clear();
    core::Statements statements(m_db);
    const std::optional<QStringList> groups = statements.technicalGroups();
    if (!groups) {
        // On error the group list stays empty.
        emit failed(statements.lastError());
        return;
    }
    m_group->addItems(*groups);
    m_group->setCurrentIndex(-1);
}

void TechnicalSearchPage::clearValues()
{
    for (int i = 0; i < 5; ++i) {
        m_captions[i]->clear();
        const QSignalBlocker block(m_values[i]);
        m_values[i]->clear();
    }
}

std::array<QString, 5> TechnicalSearchPage::values() const
{
    std::array<QString, 5> v;
    // An empty text stands for the no-choice entry or for a list that was never filled.
    for (int i = 0; i < 5; ++i)
        v[i] = m_values[i]->currentText();
    return v;
}

void TechnicalSearchPage::fill(int i, const QStringList &values)
{
    // i counts from 1, as in the distinctDataValues calls, so the array index is i - 1.
    QComboBox *list = m_values[i - 1];
    const QSignalBlocker block(list);
    list->clear();
    // The empty entry: no choice, any value.
    list->addItem(QString());
    list->addItems(values);
    list->setCurrentIndex(0);
}

void TechnicalSearchPage::chooseGroup(const QString &group)
{
    m_currentGroup = group;
    clearValues();
    if (group.isEmpty())
        return;
    core::Statements statements(m_db);
    const std::optional<core::TechnicalGroup> captions = statements.technicalGroup(group);
    if (!captions) {
        emit failed(statements.lastError());
        return;
    }
    // A read error stops the loop, leaving the earlier lists filled and the later ones empty.
    for (int i = 1; i <= 5; ++i) {
        m_captions[i - 1]->setText(captions->captions[i - 1]);
        const std::optional<QStringList> values = statements.distinctDataValues(i, group);
        if (!values) {
            emit failed(statements.lastError());
            return;
        }
        fill(i, *values);
    }
}

void TechnicalSearchPage::refillOpenLists()
{
    if (m_currentGroup.isEmpty())
        return;
    QMap<int, QString> chosen;
    for (int i = 1; i <= 5; ++i) {
        const QString text = m_values[i - 1]->currentText();
        // A list with a text counts as a choice and keeps it. For example, with only list 2 set to
        // X, lists 1, 3, 4 and 5 are read anew with {2: X} passed along.
        if (!text.isEmpty())
            chosen.insert(i, text);
    }
    core::Statements statements(m_db);
    for (int i = 1; i <= 5; ++i) {
        if (chosen.contains(i))
            continue;
        const std::optional<QStringList> values =
            statements.distinctDataValues(i, m_currentGroup, chosen);
        if (!values) {
            emit failed(statements.lastError());
            return;
        }
        // fill sets each refilled list back to its empty entry.
        fill(i, *values);
    }
}

void TechnicalSearchPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TechnicalSearchPage::retranslate()
{
    m_header->setText(tr(" Suche nach technischen Daten"));
    m_groupLabel->setText(tr("Auswahl:"));
}

} // namespace korvo::app

/*
 * Shows a field's existing database values in a list behind a case-insensitive substring filter,
 * and reports the value chosen. A QStringListModel holds the values and a QSortFilterProxyModel
 * filters them. The list view, clicks, keys and visibleEntries all work on proxy rows, which keep
 * the source order because no sort is requested. open loads a field with its values, and every
 * pick or close hides the panel before emitting picked or closed.
 */
#include "app/articles/picklistpanel.h"

#include "app/grid/emptystate.h"
#include "app/shell/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

PickListPanel::PickListPanel(QWidget *parent)
    : QFrame(parent)
    , m_title(new QLabel(this))
    , m_filter(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_close(new QToolButton(this))
    , m_model(new QStringListModel(this))
    , m_proxy(new QSortFilterProxyModel(this))
{
    setObjectName(u"pickListPanel"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The view sees only proxy rows, so the row numbers that clicks deliver are proxy rows.
    m_list->setModel(m_proxy);
    m_list->setObjectName(u"pickList"_s);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    new EmptyState(*m_list, [] { return PickListPanel::tr("Keine Einträge"); });
    m_filter->setObjectName(u"pickFilter"_s);
    m_filter->setClearButtonEnabled(true);
    m_close->setObjectName(u"pickClose"_s);
    m_close->setIcon(theme::icon(u"process-stop-symbolic"_s, theme::kText, 16));
    m_close->setAutoRaise(true);

    auto *head = new QHBoxLayout;
    head->addWidget(m_title, 1);
    head->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(head);
    layout->addWidget(m_filter);
    layout->addWidget(m_list, 1);

    // Each keystroke refilters with the box's text taken literally, with no wildcard or pattern
    // meaning.
    connect(m_filter, &QLineEdit::textChanged, m_proxy,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { pickRow(index.row()); });
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // Both the filter box and the list are watched, so Escape, Down and Enter work from either.
    m_filter->installEventFilter(this);
    m_list->installEventFilter(this);
    retranslate();
}

void PickListPanel::open(const QString &field, const QStringList &values)
{
    m_field = field;
    m_model->setStringList(values);
    // Cleared after the new values are set, so a filter left from the previous opening hides none
    // of them.
    m_filter->clear();
    show();
    raise();
    m_filter->setFocus(Qt::OtherFocusReason);
}

QStringList PickListPanel::visibleEntries() const
{
    QStringList entries;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        entries.append(m_proxy->index(row, 0).data().toString());
    return entries;
}

void PickListPanel::pickRow(int row)
{
    const QModelIndex index = m_proxy->index(row, 0);
    // An out-of-range row, such as 0 when the filter keeps nothing, gives an invalid index and
    // picks nothing.
    if (!index.isValid())
        return;
    const QString value = index.data().toString();
    // Hidden before the signal, so a receiver that reopens the panel is not undone by a later
    // hide.
    hide();
    emit picked(m_field, value);
}

bool PickListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        // Escape closes the panel just as the close button does, from the filter or from the list.
        case Qt::Key_Escape:
            hide();
            emit closed();
            return true;
        case Qt::Key_Down:
            // From the filter box into the list.
            if (watched == m_filter && m_proxy->rowCount() > 0) {
                m_list->setFocus(Qt::OtherFocusReason);
                // The first kept entry becomes current, so an Enter right after picks it.
                m_list->setCurrentIndex(m_proxy->index(0, 0));
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == m_list && m_list->currentIndex().isValid()) {
                pickRow(m_list->currentIndex().row());
                return true;
            }
            // Enter in the filter picks only when one entry is left, e.g. when the filter matches
            // a single value. With more entries left, the key falls through to the normal
            // handling.
            if (watched == m_filter && m_proxy->rowCount() == 1) {
                pickRow(0);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void PickListPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void PickListPanel::retranslate()
{
    m_title->setText(tr("In der Datenbank vorhanden:"));
    m_filter->setPlaceholderText(tr("Filter"));
    m_close->setToolTip(tr("Schließen"));
}

} // namespace korvo::app

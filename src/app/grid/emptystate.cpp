/*
 * Puts a label over a view's viewport that is shown only while the view's model has no rows. The
 * constructor hooks the viewport's resize events and the model's row, reset and layout signals.
 * The model signals lead to refresh, which first reattaches if the view now holds another model,
 * then recomputes the text and visibility.
 */
#include "app/grid/emptystate.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>

namespace korvo::app {

EmptyState::EmptyState(QAbstractItemView &view, std::function<QString()> text)
    : QLabel(view.viewport())
    , m_view(view)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("emptyState"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("color: #6b7785; background: transparent;"));
    view.viewport()->installEventFilter(this);
    watchModel();
    refresh();
}

void EmptyState::refresh()
{
    // Comparing with the view's current model lets a refresh after setModel pick up the new
    // model's signals.
    if (m_model != m_view.model())
        watchModel();
    // A view without a model counts as empty, so the text shows.
    const bool empty = !m_model || m_model->rowCount() == 0;
    if (empty) {
        setText(m_text ? m_text() : QString());
        setGeometry(m_view.viewport()->rect());
    }
    setVisible(empty);
}

void EmptyState::watchModel()
{
    // Only this label's connections to the old model are dropped.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = m_view.model();
    if (!m_model)
        return;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &EmptyState::refresh);
    connect(m_model, &QAbstractItemModel::modelReset, this, &EmptyState::refresh);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &EmptyState::refresh);
}

bool EmptyState::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the label covering the whole viewport so the centred text stays in the middle after a
    // resize.
    if (watched == m_view.viewport() && event->type() == QEvent::Resize)
        setGeometry(m_view.viewport()->rect());
    return QLabel::eventFilter(watched, event);
}

void EmptyState::changeEvent(QEvent *event)
{
    // A hidden label's text is left alone; refresh asks for it anew the next time the list is
    // empty.
    if (event->type() == QEvent::LanguageChange && isVisible() && m_text)
        setText(m_text());
    QLabel::changeEvent(event);
}

} // namespace korvo::app

#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;

namespace korvo::app {

// A centred text over a grid or list that has no rows ("Keine Adressen"), so an empty
// result says so instead of showing a blank area. It lies on the view's viewport, lets
// clicks through, and follows the rows of the view's model; the text is asked for again
// on every language change.
//
//     setModel(...) first, then:
//     new EmptyState(*m_grid, [] { return EmptyState::tr("Keine Adressen"); });
//
// The view owns it. A view that gets another model later calls refresh().
class EmptyState final : public QLabel
{
    Q_OBJECT

public:
    EmptyState(QAbstractItemView &view, std::function<QString()> text);

    // Shows the text when the model has no rows, hides it otherwise.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void watchModel();

    QAbstractItemView &m_view;
    std::function<QString()> m_text;
    QPointer<QAbstractItemModel> m_model;
};

} // namespace korvo::app

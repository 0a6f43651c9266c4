#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QStringListModel;
class QToolButton;

namespace korvo::app {

// The panel "In der Datenbank vorhanden:" of the article editor: the values a field already
// has in the database, a filter box that keeps the entries containing its text, and a close
// button. A click (or Enter) on an entry picks it.
class PickListPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickListPanel)

public:
    explicit PickListPanel(QWidget *parent = nullptr);

    // Shows the values (in their order) for a field; the filter starts empty and gets the
    // cursor.
    void open(const QString &field, const QStringList &values);
    QString field() const { return m_field; }

    QLineEdit *filterBox() const { return m_filter; }
    QListView *list() const { return m_list; }
    // The entries the filter keeps, in order.
    QStringList visibleEntries() const;

signals:
    void picked(const QString &field, const QString &value);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pickRow(int row);
    void retranslate();

    QString m_field;
    QLabel *m_title;
    QLineEdit *m_filter;
    QListView *m_list;
    QToolButton *m_close;
    QStringListModel *m_model;
    QSortFilterProxyModel *m_proxy;
};

} // namespace korvo::app

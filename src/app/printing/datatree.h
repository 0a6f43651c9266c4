#pragma once

#include <QTreeWidget>

namespace korvo::core {
class Report;
}

namespace korvo::app {

// The data sets, user variables and system variables a template can print. Items are
// dragged onto a band as text objects holding the matching [expression]; a double-click
// asks to insert one into the current band.
class DataTree final : public QTreeWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataTree)

public:
    explicit DataTree(QWidget *parent = nullptr);

    // Lists Korvo's data sets and variables, and those attached to the report.
    void fill(const core::Report &report);
    // The expression an item stands for ("[frxDBDataset1."Artikel"]"), empty for groups.
    static QString expression(const QTreeWidgetItem *item);

signals:
    void insertRequested(const QString &expression);

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    QStringList mimeTypes() const override;
};

} // namespace korvo::app

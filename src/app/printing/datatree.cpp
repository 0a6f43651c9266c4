/*
 * Lists what a report template can print as a tree whose leaf items carry bracketed expressions
 * under a custom item role. fill rebuilds the whole tree from the report and the catalogue. A
 * double-click emits a leaf's expression through insertRequested, and a drag carries it as plain
 * text. Group items store no expression, so they neither emit nor start a drag.
 */
#include "app/printing/datatree.h"

#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"

#include <QMimeData>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {
// The role that holds an item's expression text; group rows leave it unset, which reads back as an
// empty string.
constexpr int kExpressionRole = Qt::UserRole + 1;
}

DataTree::DataTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    // Drag only: items can leave the tree, but nothing can be dropped into it.
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString e = expression(item);
        if (!e.isEmpty())
            emit insertRequested(e);
    });
}

QString DataTree::expression(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kExpressionRole).toString() : QString();
}

void DataTree::fill(const core::Report &report)
{
    // clear deletes all existing items, so fill can be called again for another report.
    clear();
    // Data sets: the ones attached (with their real fields) and Korvo's catalogue.
    QList<core::ReportCatalog::DataSet> sets;
    for (const auto &ds : report.dataSets())
        sets.append({ds->name(), QString(), ds->fieldNames()});
    // A catalogue set is added only when no attached set has the same name ignoring case, so an
    // attached set and its real fields take precedence over the catalogue entry.
    for (const core::ReportCatalog::DataSet &known : core::ReportCatalog::dataSets()) {
        const bool attached = std::any_of(sets.cbegin(), sets.cend(), [&known](const auto &s) {
            return s.name.compare(known.name, Qt::CaseInsensitive) == 0;
        });
        if (!attached)
            sets << known;
    }
    auto *dataRoot = new QTreeWidgetItem(this, {tr("Datensätze")});
    for (const core::ReportCatalog::DataSet &set : std::as_const(sets)) {
        auto *setItem = new QTreeWidgetItem(dataRoot, {set.name});
        if (!set.description.isEmpty())
            setItem->setToolTip(0, set.description);
        for (const QString &field : set.fields) {
            auto *fieldItem = new QTreeWidgetItem(setItem, {field});
            // Builds the expression from set and field names; for example, set "Lager" and field
            // "Menge" give [Lager."Menge"].
            fieldItem->setData(0, kExpressionRole, u"[%1.\"%2\"]"_s.arg(set.name, field));
        }
    }

    // The report's own variables come first, followed by catalogue variables that are not already
    // present (compared case-insensitively).
    QStringList variables = report.userVariables();
    for (const QString &v : core::ReportCatalog::userVariables()) {
        if (!variables.contains(v, Qt::CaseInsensitive))
            variables << v;
    }
    auto *varRoot = new QTreeWidgetItem(
        this, {tr("Variablen (%1)").arg(core::ReportCatalog::userDataSetName())});
    for (const QString &v : std::as_const(variables)) {
        auto *item = new QTreeWidgetItem(varRoot, {v});
        item->setData(0, kExpressionRole, u"[%1]"_s.arg(v));
    }
    auto *systemRoot = new QTreeWidgetItem(this, {tr("Systemvariablen")});
    for (const QString &v : core::ReportCatalog::systemVariables()) {
        auto *item = new QTreeWidgetItem(systemRoot, {v});
        item->setData(0, kExpressionRole, u"[%1]"_s.arg(v));
    }
    auto *sums = new QTreeWidgetItem(this, {tr("Summen")});
    const QList<std::pair<QString, QString>> aggregates = {
        {tr("Anzahl Zeilen"), u"[COUNT()]"_s},
        {tr("Summe Menge × Preis"), u"[SUM(frxDBDataset1.\"Menge\" * frxDBDataset1.\"Preis\")]"_s}};
    // Each aggregate also shows its expression as a tooltip, since the caption alone does not
    // reveal it.
    for (const auto &[caption, e] : aggregates) {
        auto *item = new QTreeWidgetItem(sums, {caption});
        item->setData(0, kExpressionRole, e);
        item->setToolTip(0, e);
    }
    // Only the data sets and user variables start expanded.
    dataRoot->setExpanded(true);
    varRoot->setExpanded(true);
}

QStringList DataTree::mimeTypes() const
{
    return {u"text/plain"_s};
}

QMimeData *DataTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // Only the first item is used, matching single selection; a group item returns null, and then
    // no drag starts.
    if (items.isEmpty() || expression(items.first()).isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setText(expression(items.first()));
    return mime;
}

} // namespace korvo::app

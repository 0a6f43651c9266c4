/*
 * Holds a data set's field names and rows as lists, each row a QVariantList in the order of the
 * field names. fromMaps turns name-keyed maps into such rows, value answers a row or field out of
 * range with a null QVariant, and setData replaces both lists and then calls fieldsChanged.
 */
#include "core/printing/memorydataset.h"

namespace korvo::core {

MemoryDataSet::MemoryDataSet(const QString &name, const QStringList &fields,
                             const QList<QVariantList> &rows)
    : ReportDataSet(name)
    , m_fields(fields)
    , m_rows(rows)
{ }

MemoryDataSet *MemoryDataSet::fromMaps(const QString &name, const QList<QVariantMap> &rows,
                                       const QStringList &fields)
{
    QStringList names = fields;
    if (names.isEmpty() && !rows.isEmpty())
        names = rows.first().keys();
    QList<QVariantList> data;
    data.reserve(rows.size());
    for (const QVariantMap &map : rows) {
        QVariantList row;
        row.reserve(names.size());
        for (const QString &f : names)
            row << map.value(f);
        data << row;
    }
    return new MemoryDataSet(name, names, data);
}

QVariant MemoryDataSet::value(int row, int field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const QVariantList &r = m_rows.at(row);
    // The field is checked against the row's own size, since appendRow stores rows of any length.
    return field >= 0 && field < r.size() ? r.at(field) : QVariant();
}

void MemoryDataSet::setData(const QStringList &fields, const QList<QVariantList> &rows)
{
    m_fields = fields;
    m_rows = rows;
    fieldsChanged();
}

} // namespace korvo::core

#pragma once

#include "core/printing/reportdataset.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

namespace korvo::core {

// Rows held in memory: for tests, for values the program computes, and as the buffer of
// the query data sets.
class MemoryDataSet : public ReportDataSet
{
public:
    MemoryDataSet(const QString &name, const QStringList &fields,
                  const QList<QVariantList> &rows = {});
    // Fields in the given order; when `fields` is empty, the keys of the first row.
    static MemoryDataSet *fromMaps(const QString &name, const QList<QVariantMap> &rows,
                                   const QStringList &fields = {});

    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override;

    void setData(const QStringList &fields, const QList<QVariantList> &rows);
    void appendRow(const QVariantList &row) { m_rows << row; }

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

} // namespace korvo::core

#pragma once

#include "core/printing/reportdataset.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace korvo::core {

class Cursor;

// The records of an open cursor, read anew in one forward pass before each preparation.
// It offers all the table's fields, but keeps only the values of the fields the template
// reads (all of them until told otherwise), so a long list stays small.
class CursorDataSet final : public ReportDataSet
{
public:
    CursorDataSet(const QString &name, std::unique_ptr<Cursor> cursor);
    ~CursorDataSet() override;

    bool refresh(QString *error) override;
    void setFieldsInUse(const QStringList &fields) override;

    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return m_rows; }
    QVariant value(int row, int field) const override;

private:
    std::unique_ptr<Cursor> m_cursor;
    QStringList m_fields;
    QList<int> m_slotOfField; // per field: its place in a stored row, -1 when not kept
    QList<int> m_keptFields;  // the fields kept, in stored order
    QList<QVariant> m_values; // m_rows rows of m_keptFields.size() values each
    int m_rows = 0;
};

} // namespace korvo::core

/*
 * Holds a cursor's records in memory as one flat list of values, keeping only the fields chosen by
 * setFieldsInUse. The constructor takes every field name from the cursor's layout and keeps them
 * all at first. setFieldsInUse maps each kept field to a slot and drops the stored values, so
 * refresh must run again before value returns data. refresh reads the cursor in one pass, and
 * value finds a cell at row times kept count plus slot.
 */
#include "core/printing/cursordataset.h"

#include "core/data/cursor.h"
#include "core/data/record.h"

namespace korvo::core {

CursorDataSet::CursorDataSet(const QString &name, std::unique_ptr<Cursor> cursor)
    : ReportDataSet(name)
    , m_cursor(std::move(cursor))
    , m_fields(m_cursor->layout().fieldNames())
{
    setFieldsInUse(m_fields);
}

CursorDataSet::~CursorDataSet() = default;

void CursorDataSet::setFieldsInUse(const QStringList &fields)
{
    // Unknown names and repeats are skipped. Example: for table fields A, B, C and fields {"B",
    // "A", "B"}, B gets slot 0, A gets slot 1, C gets -1, and m_keptFields is {1, 0}.
    m_slotOfField = QList<int>(m_fields.size(), -1);
    m_keptFields.clear();
    for (const QString &name : fields) {
        const int field = fieldIndex(name);
        if (field < 0 || m_slotOfField.at(field) >= 0)
            continue;
        m_slotOfField[field] = int(m_keptFields.size());
        m_keptFields << field;
    }
    // The values read so far no longer fit the new places.
    m_values.clear();
    m_rows = 0;
}

bool CursorDataSet::refresh(QString *error)
{
    // Cleared before reading, so a failed read leaves the set empty, not stale.
    m_values.clear();
    m_rows = 0;
    QStringList names;
    for (int field : std::as_const(m_keptFields))
        names << m_fields.at(field);
    QList<QVariant> values;
    QList<int> columns; // of the kept fields in the records read
    int rows = 0;
    const bool read = m_cursor->forEachOf(names, [&](const Record &r) {
        // Column positions are looked up in the first record only and reused for all later ones.
        if (columns.isEmpty()) {
            for (const QString &name : std::as_const(names))
                columns << r.indexOf(name);
        }
        for (int column : std::as_const(columns))
            values << r.value(column);
        ++rows;
        return true;
    });
    if (!read) {
        if (error)
            *error = m_cursor->lastError();
        return false;
    }
    // Frees spare capacity left from growing the list.
    values.squeeze();
    m_values = std::move(values);
    m_rows = rows;
    // Keeps the current row in range when the new read is shorter.
    if (currentRow() >= m_rows)
        setCurrentRow(0);
    return true;
}

QVariant CursorDataSet::value(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || field >= m_slotOfField.size())
        return {};
    const int slot = m_slotOfField.at(field);
    if (slot < 0)
        return {};
    // Example: with 2 kept fields, row 3 and slot 1 read element 3 * 2 + 1 = 7.
    return m_values.at(qsizetype(row) * m_keptFields.size() + slot);
}

} // namespace korvo::core

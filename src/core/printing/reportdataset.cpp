/*
 * Finds fields by name without regard to case and reads the current row's value. The upper-cased
 * field list and the index of each name asked for are cached until fieldsChanged clears them.
 */
#include "core/printing/reportdataset.h"

namespace korvo::core {

int ReportDataSet::fieldIndex(const QString &field) const
{
    if (m_upperFields.isEmpty()) {
        const QStringList names = fieldNames();
        m_upperFields.reserve(names.size());
        for (const QString &n : names)
            m_upperFields << n.toUpper();
    }
    const auto known = m_indexByName.constFind(field);
    if (known != m_indexByName.cend())
        return *known;
    // Unknown names are cached as -1 too, so each miss is searched only once.
    const int index = int(m_upperFields.indexOf(field.toUpper()));
    m_indexByName.insert(field, index);
    return index;
}

QVariant ReportDataSet::currentValue(int field) const
{
    if (m_current < 0 || m_current >= rowCount() || field < 0)
        return {};
    return value(m_current, field);
}

} // namespace korvo::core

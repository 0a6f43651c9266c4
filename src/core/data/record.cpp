/*
 * Holds one row's values in a list that runs parallel to the shared layout's field list, so value
 * i belongs to field i. Name lookups resolve to a position through indexOf, which gives -1 for an
 * unknown field or a record without a layout. Every read, by name or by position, ends in
 * value(int), which checks bounds and falls back to a static null. The typed reads convert that
 * QVariant, and writes store the given value unchanged.
 */
#include "core/data/record.h"

#include <cmath>

namespace korvo::core {

Record::Record(std::shared_ptr<const TableInfo> layout)
    : m_layout(std::move(layout))
{
    // Without a layout the list stays empty, so every read is null and every named write returns
    // false.
    if (m_layout)
        m_values.resize(m_layout->fields.size());
}

const TableInfo &Record::layout() const
{
    // A static fallback lets a record without a layout still return a reference that outlives the
    // call.
    static const TableInfo empty;
    return m_layout ? *m_layout : empty;
}

int Record::indexOf(QStringView field) const
{
    return m_layout ? m_layout->indexOf(field) : -1;
}

QString Record::fieldName(int i) const
{
    if (!m_layout || i < 0 || i >= m_layout->fields.size())
        return QString();
    return m_layout->fields.at(i).name;
}

const QVariant &Record::value(int i) const
{
    // This is returned by reference, so it must be static to stay valid after the call returns.
    static const QVariant null;
    if (i < 0 || i >= m_values.size())
        return null;
    return m_values.at(i);
}

const QVariant &Record::value(QStringView field) const
{
    return value(indexOf(field));
}

bool Record::isNull(QStringView field) const
{
    return isNull(indexOf(field));
}

bool Record::isNull(int i) const
{
    const QVariant &v = value(i);
    if (v.isNull())
        return true;
    // An empty string also counts as null, so "" and a missing value read alike. A numeric zero is
    // not null.
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

QString Record::text(QStringView field) const
{
    return text(indexOf(field));
}

QString Record::text(int i) const
{
    const QVariant &v = value(i);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

qint64 Record::integer(QStringView field) const
{
    return integer(indexOf(field));
}

qint64 Record::integer(int i) const
{
    const QVariant &v = value(i);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    return v.toLongLong();
}

Money Record::money(QStringView field) const
{
    return money(indexOf(field));
}

Money Record::money(int i) const
{
    return Money::fromVariant(value(i));
}

QDate Record::date(QStringView field) const
{
    const QVariant &v = value(field);
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Text falls through to parseDate, and anything it cannot read gives an invalid QDate.
    return FieldInfo::parseDate(v.toString());
}

bool Record::setValue(QStringView field, const QVariant &value)
{
    const int i = indexOf(field);
    if (i < 0)
        return false;
    m_values[i] = value;
    return true;
}

bool Record::setValue(QStringView field, Money value)
{
    // Money is stored as its double value; rounding to the field's rules happens later, on write.
    return setValue(field, QVariant(value.toDouble()));
}

void Record::setValue(int i, const QVariant &value)
{
    // A position out of range is silently ignored, whereas the named form reports false.
    if (i >= 0 && i < m_values.size())
        m_values[i] = value;
}

void Record::clearValues()
{
    // This keeps the list's length so positions stay aligned with the layout. The key is left
    // untouched.
    for (QVariant &v : m_values)
        v = QVariant();
}

} // namespace korvo::core

#pragma once

#include "core/data/money.h"
#include "core/data/tableinfo.h"

#include <QDate>
#include <QList>
#include <QVariant>

#include <memory>

namespace korvo::core {

// The values of one record, by field name (without regard to case) or position. An empty
// field is null. Records of one cursor share their layout.
class Record final
{
public:
    Record() = default;
    explicit Record(std::shared_ptr<const TableInfo> layout);

    bool isValid() const { return m_layout != nullptr; }
    const TableInfo &layout() const;
    int count() const { return int(m_values.size()); }
    int indexOf(QStringView field) const;
    bool contains(QStringView field) const { return indexOf(field) >= 0; }
    QString fieldName(int i) const;

    // Null for an empty field and for a field the table does not have.
    const QVariant &value(int i) const;
    const QVariant &value(QStringView field) const;
    bool isNull(QStringView field) const;
    // Typed reads; null gives "", 0, 0.00 and an invalid date.
    QString text(QStringView field) const;
    qint64 integer(QStringView field) const;
    Money money(QStringView field) const;
    // A QDate, or date text in ISO or dd.MM.yyyy form; invalid when unreadable.
    QDate date(QStringView field) const;
    // The same by position (indexOf() once for a long pass; -1 reads as null).
    bool isNull(int i) const;
    QString text(int i) const;
    qint64 integer(int i) const;
    Money money(int i) const;

    // Sets a value as given; the table's rules (width, rounding) apply when it is written.
    // False for a field the table does not have.
    bool setValue(QStringView field, const QVariant &value);
    bool setValue(QStringView field, Money value);
    void setValue(int i, const QVariant &value);
    void clearValues();

    // The record key (bank1.Nr, or the hidden key); -1 for a record not yet stored.
    qint64 key() const { return m_key; }
    void setKey(qint64 key) { m_key = key; }

    const QList<QVariant> &values() const { return m_values; }

private:
    friend class Cursor; // fills rows in place during long passes

    std::shared_ptr<const TableInfo> m_layout;
    QList<QVariant> m_values;
    qint64 m_key = -1;
};

} // namespace korvo::core

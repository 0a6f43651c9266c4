#pragma once

#include "core/data/fieldinfo.h"

#include <QList>
#include <QString>

namespace korvo::core {

// The layout of one table: its SQL name and its fields in table order.
struct TableInfo
{
    QString name; // SQL name, e.g. "bank1"
    QList<FieldInfo> fields;
    int keyField = -1;          // the single INTEGER PRIMARY KEY; -1: the engine's hidden key
    bool autoIncrement = false; // the key never reuses a number (SQLite AUTOINCREMENT)

    // Field names compare without regard to case: LDatum, Ldatum and LDATUM are one field.
    int indexOf(QStringView field) const
    {
        for (int i = 0; i < fields.size(); ++i) {
            if (fields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    const FieldInfo *field(QStringView fieldName) const
    {
        const int i = indexOf(fieldName);
        return i < 0 ? nullptr : &fields.at(i);
    }
    bool contains(QStringView fieldName) const { return indexOf(fieldName) >= 0; }
    QStringList fieldNames() const
    {
        QStringList names;
        names.reserve(fields.size());
        for (const FieldInfo &f : fields)
            names.append(f.name);
        return names;
    }
};

} // namespace korvo::core

#pragma once

#include "core/data/record.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace korvo::core {

class Cursor;

// What a search over a table hands to the list that shows it: the keys of the matching
// records in the order to list them, or why they could not be read. The article hit list
// uses it; the order, backlog and archive lists are meant to follow the same way.
struct KeyedResult
{
    QList<qint64> keys;
    std::optional<QString> error;

    bool ok() const { return !error.has_value(); }
    static KeyedResult failure(const QString &error) { return {{}, error}; }
};

// The records of a KeyedResult, read by key in blocks as a grid asks for its rows, so that
// a list model owns its rows instead of reading a shared cursor by position.
class KeyedRecords final
{
public:
    // table reads the records (by key only: its own set and position are not used).
    explicit KeyedRecords(Cursor &table);

    void setResult(KeyedResult result);
    const KeyedResult &result() const { return m_result; }
    int count() const { return int(m_result.keys.size()); }
    qint64 keyAt(int row) const;
    // The row of a key; -1 when it is not listed.
    int rowOf(qint64 key) const;
    // The record of a row; an invalid record when it was deleted meanwhile or cannot be read.
    Record at(int row);
    // Records are read again on the next at() (they may have been changed).
    void forgetRecords() { m_cache.clear(); }

private:
    Cursor &m_table;
    KeyedResult m_result;
    QHash<qint64, Record> m_cache;
};

} // namespace korvo::core

#pragma once

#include "core/data/tableinfo.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

namespace korvo::core {

class Database;
class Record;

// Appends whole records to a table, field by field by name: every field of the target that
// the source layout also has, except a key the target assigns itself. Texts are cut to the
// target's widths, prices rounded, dates written as ISO text. One prepared statement for
// many records.
class TableWriter final
{
public:
    explicit TableWriter(Database &db)
        : m_db(db)
    { }
    TableWriter(const TableWriter &) = delete;
    TableWriter &operator=(const TableWriter &) = delete;

    // The target table must exist.
    bool prepare(const QString &target, const TableInfo &source);
    // record must have the source layout given to prepare().
    bool insert(const Record &record, qint64 *newKey = nullptr);
    QString lastError() const { return m_lastError; }

private:
    Database &m_db;
    TableInfo m_target;
    int m_sourceCount = 0;
    QList<int> m_targetFields;
    QList<int> m_sourceFields;
    QSqlQuery m_query;
    bool m_prepared = false;
    QString m_lastError;
};

} // namespace korvo::core

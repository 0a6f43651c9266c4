#pragma once

#include "core/data/fieldinfo.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace korvo::core {

class Database;
class SqliteStatement;

// One forward pass over the rows of a SELECT, for long reads. On SQLite it reads through
// the connection's own handle, where Qt's per-value overhead would double the time; on
// other engines through Qt. Either way the values come as Korvo reads a field.
class ForwardQuery final
{
public:
    ForwardQuery(Database &db, const QString &sql, const QVariantList &values = {});
    ~ForwardQuery();
    ForwardQuery(const ForwardQuery &) = delete;
    ForwardQuery &operator=(const ForwardQuery &) = delete;

    // False when the statement could not be run (lastError()).
    bool isValid() const { return m_valid; }
    // True for a row; false at the end or on an error (lastError() not empty).
    bool next();
    QString lastError() const { return m_error; }

    qint64 integer(int column) const;
    QVariant value(int column, const FieldInfo &field) const;

private:
    std::unique_ptr<SqliteStatement> m_statement;
    std::optional<QSqlQuery> m_query;
    bool m_valid = false;
    QString m_error;
};

} // namespace korvo::core

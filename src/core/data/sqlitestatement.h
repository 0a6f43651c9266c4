#pragma once

#include "core/data/fieldinfo.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace korvo::core {

class Database;

// Short-lived RAII wrapper around sqlite3_stmt on a Database's own connection (the
// sqlite3 handle Qt's driver opened). Used for long forward passes, where Qt's per-value
// overhead would double the time. Only for SQLite databases: isValid() is false
// otherwise, and the caller takes the QSqlQuery path.
class SqliteStatement final
{
public:
    SqliteStatement(Database &db, const QString &sql, const QVariantList &values = {});
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // The handle of an open SQLite database, or nullptr.
    static sqlite3 *handle(Database &db);

    bool isValid() const { return m_stmt != nullptr; }
    QString lastError() const { return m_error; }

    // True for a row; false at the end or on an error (lastError() not empty).
    bool next();

    qint64 integer(int column) const;
    // The value as Korvo reads a field of this kind: null for NULL and empty text, a
    // QDate for ISO date text in a date field, whole numbers, decimals, text.
    QVariant value(int column, FieldKind kind) const;
    // The same into an existing slot; a text slot from the previous row is reused, so a
    // long pass does not allocate a new string for every value.
    void read(int column, FieldKind kind, QVariant &slot) const;

private:
    QString engineError() const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_error;
};

} // namespace korvo::core

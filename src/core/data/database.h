#pragma once

#include "core/data/dialect.h"
#include "core/data/tableinfo.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace korvo::core {

// One open Korvo database: the SQLite file korvo.sqlite in the database folder (DBPfad),
// or a PostgreSQL database given as a postgresql:// address. Each object has its own
// connection, so several may be open at once. Cursors and statements on it must not
// outlive it.
//
// Table names may be written as the users know them ("bank1.db", "Bank1.DB", "bank1");
// anything that is not a plain identifier after removing ".db" is refused.
class Database final
{
public:
    enum class OpenMode {
        CreateIfMissing, // a folder without korvo.sqlite gets a new, empty database file
        ExistingOnly,
    };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    static QString fileName(); // "korvo.sqlite"

    // How long a statement on the SQLite file waits for another workstation's lock before it
    // gives up: a booking then fails whole. KORVO_BUSY_TIMEOUT_MS sets another wait (tests).
    static constexpr int defaultBusyTimeoutMs = 10000;
    static int busyTimeoutMs();

    // Opens <folder>/korvo.sqlite, or a postgresql:// address. Fails with a clear text in
    // lastError() for a missing folder, a file that is not a database, a folder where no
    // file can be created; a damaged or foreign file is never changed or replaced. A file
    // that cannot be written opens read-only.
    bool open(const QString &location, OpenMode mode = OpenMode::CreateIfMissing);
    void close();
    bool isOpen() const;
    // The database file did not exist (or was empty) before open(): a new installation,
    // which needs createInitialTables().
    bool isNew() const { return m_new; }
    bool isReadOnly() const { return m_readOnly; }
    QString location() const { return m_location; }
    QString lastError() const { return m_lastError; }
    const Dialect &dialect() const { return m_dialect; }
    QSqlDatabase connection() const { return m_db; }

    // The empty tables of a new installation: bank1, adress, historie, mdocs, tdata.
    // Existing tables are left as they are. One transaction.
    bool createInitialTables();
    // The standard indexes (schema::standardIndexes()) of the tables that exist and have the
    // column; existing indexes are left as they are.
    bool createStandardIndexes();

    bool tableExists(const QString &table);
    // The layout of a table as it is in the database; nullopt (lastError) when the name
    // is invalid or the table does not exist.
    std::optional<TableInfo> tableInfo(const QString &table);
    // Names, declared types and widths in table order; empty when missing.
    QList<FieldInfo> fields(const QString &table);
    QStringList tables();
    std::optional<qint64> count(const QString &table);

    // Creates target with the structure of source unless target exists (rstand from
    // bank1, arv<yyyy> from rstand).
    bool ensureTableLike(const QString &target, const QString &source);

    bool indexExists(const QString &index);
    // Columns of an index in index order; empty when it does not exist.
    QStringList indexColumns(const QString &index);

    // Runs one statement built by the data layer, values bound in order. nullopt and the
    // engine's error text in lastError() on failure. Forward-only results.
    std::optional<QSqlQuery> exec(const QString &sql, const QVariantList &values = {});
    // Same for a statement that changes data: the number of rows it changed.
    std::optional<int> execChange(const QString &sql, const QVariantList &values = {});

    // Transactions nest: the outer one is BEGIN/COMMIT, inner ones are savepoints, so a
    // helper that keeps its own change whole also works inside a caller's transaction.
    // Prefer the Transaction guard.
    bool begin();
    bool commit();
    bool rollback();
    int transactionDepth() const { return m_depth; }

    // The SQL name of a table as stored (its letter case), validated. Empty when invalid.
    QString resolveTable(const QString &table);

    // The connection to the server broke (server restarted, network gone). Every statement
    // fails with a clear message until the open transactions are rolled back; the next
    // statement after that connects anew.
    bool connectionLost() const { return m_connectionLost; }
    // What the user is told about where the data is: the folder's file, or the server.
    QString displayName() const;

    // The last failure was a conflict with another transaction (PostgreSQL 40001, 40P01;
    // SQLite busy or locked): running the whole transaction again may succeed.
    bool lastErrorIsConflict() const { return m_conflict; }
    // The last failure was SQLite's lock, held by another workstation past the busy timeout;
    // lastError() then says so in Korvo's words.
    bool lastErrorIsLocked() const { return m_locked; }

    void setLastError(const QString &text) { m_lastError = text; }
    // The engine's text of a failed query.
    static QString errorText(const QSqlQuery &query);

private:
    bool fail(const QString &text);
    bool openSqlite(const QString &folder, OpenMode mode);
    bool openPostgres(const QString &address);
    void closeConnection();
    std::optional<QString> withLiterals(const QString &sql, const QVariantList &values);
    void noteServerError(const QSqlError &error);
    void noteSqliteError(const QSqlError &error);
    bool reconnect();

    QString m_connectionName;
    QSqlDatabase m_db;
    Dialect m_dialect;
    QString m_location;
    QString m_lastError;
    bool m_new = false;
    bool m_readOnly = false;
    bool m_connectionLost = false;
    bool m_conflict = false;
    bool m_locked = false;
    int m_depth = 0;
};

} // namespace korvo::core

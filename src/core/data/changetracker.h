#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Database;

// Notes the keys of the records of one table that this connection inserts, changes or
// deletes, so that a copy kept in memory can read just those again. A change committed by
// another connection (another workstation) cannot be noted: then takeChanges() says the
// log cannot be trusted and the caller reads the whole table.
//
// Available on SQLite only (temporary triggers of the connection and its data version);
// on other engines available() is false and the caller reads the table every time.
class ChangeTracker final
{
public:
    ChangeTracker(Database &db, const QString &table);
    ChangeTracker(const ChangeTracker &) = delete;
    ChangeTracker &operator=(const ChangeTracker &) = delete;

    bool available() const;
    // Starts an empty log, to be called just before the table is read. False when the log
    // cannot be kept; takeChanges() then answers std::nullopt.
    bool start();
    // The keys noted since start() or the previous call, and the log emptied. std::nullopt
    // when the log cannot be trusted (not started, the table made anew, another connection
    // committed, an error): read the whole table and start() again.
    std::optional<QList<qint64>> takeChanges();

private:
    bool install();
    bool triggersPresent();
    std::optional<qint64> dataVersion();

    Database &m_db;
    QString m_table;
    QString m_logTable;     // temporary table of changed keys
    QStringList m_triggers; // insert, update, delete
    bool m_started = false;
    qint64 m_dataVersion = -1;
};

} // namespace korvo::core

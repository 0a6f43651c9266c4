#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Database;

// Notes the keys of the records of one table that are inserted, changed or deleted, so that
// a copy kept in memory can read just those again.
//
// On SQLite only this connection's changes can be noted (temporary triggers of the
// connection and its data version): a change committed by another connection (another
// workstation) makes takeChanges() say the log cannot be trusted, and the caller reads the
// whole table. On PostgreSQL a trigger writes every connection's changes into the table
// korvo_changes, so the changes of other workstations are noted as well.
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
    bool startOnServer();
    std::optional<QList<qint64>> takeFromServer();
    bool install();
    bool triggersPresent();
    std::optional<qint64> dataVersion();

    Database &m_db;
    QString m_table;
    QString m_logTable;     // temporary table of changed keys
    QStringList m_triggers; // insert, update, delete
    bool m_started = false;
    qint64 m_dataVersion = -1;
    // Server: the last log entry read, and the transactions still running then (their
    // entries may still appear below m_lastEntry), as a list of ids for an IN clause.
    qint64 m_lastEntry = 0;
    QString m_runningThen;
};

} // namespace korvo::core

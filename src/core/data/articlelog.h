#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korvo::core {

class Database;

// The lasting log of article changes on SQLite: triggers on bank1 write the Nr of every
// article inserted, deleted or changed in a field the search index reads into the table
// korvo_artikellog, whichever program or workstation makes the change (the triggers use
// only built-in SQL). With the database's identity (korvo_meta) it tells a process whether
// a search index saved by another process still holds, and which articles to read again.
// On PostgreSQL nothing is installed and state() answers std::nullopt.
namespace articlelog {

// Creates the log, its triggers and the database identity where they are missing or the
// triggers are out of date (a field added). A trigger made anew gives the database a new
// identity: changes made while it was missing were not logged, so no saved index holds.
// True on other engines too (nothing to do).
bool install(Database &db);

struct State
{
    QString databaseId;
    qint64 lastId = 0;  // the highest entry ever written (0: none yet)
    qint64 firstId = 1; // the lowest entry still kept (lastId + 1 when none is)
};
// The log's identity and extent; std::nullopt when the database keeps no complete log
// (another engine, not installed, a trigger missing).
std::optional<State> state(Database &db);

// The Nr of each article logged after entry `after`, each once, and the highest entry read.
struct Changes
{
    QList<qint64> keys;
    qint64 lastId = 0;
};
std::optional<Changes> changesSince(Database &db, qint64 after);

// Drops the entries more than `keep` below the last one; a saved index older than that is
// rebuilt.
inline constexpr qint64 kKeptEntries = 100000;
bool prune(Database &db, qint64 keep = kKeptEntries);

} // namespace articlelog
} // namespace korvo::core

#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvo::core {

class Database;

// Helpers for changes that several workstations make at the same time (bookings of stock,
// order quantities, counters).

// Runs change in a transaction of its own and commits it. When the engine breaks the
// transaction off because another one got in the way (PostgreSQL: serialization failure
// 40001 or deadlock 40P01; SQLite: still locked after the busy timeout), the whole change
// runs again, at most attempts times in all, with a short, growing pause between. Inside a
// caller's transaction nothing can be run again: the failure goes to the caller, whose own
// transaction has to be retried. False with Database::lastError() when it did not commit.
bool runWithRetry(Database &db, const std::function<bool()> &change, int attempts = 4);

// Adds delta to an integer field of one record in one statement (Bestand, Menge, LMenge,
// a counter): never written back from a value read before, so a concurrent booking is
// never lost. A null field counts as 0. The new value; nullopt when the record does not
// exist or the statement failed (lastError()).
std::optional<qint64> addToField(Database &db, const QString &table, const QString &field,
                                 qint64 key, qint64 delta);

} // namespace korvo::core

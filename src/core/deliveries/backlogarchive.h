#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace korvo::core {

class Database;

namespace backlogarchive {

// The archive table of a year: "arv2026".
QString tableName(int year);

// Closing the backlog list: every complete line of rstand (LMenge = Menge, a cancelled line
// included), from any workstation and any time, is appended to the archive of today's year
// (created with the structure of rstand when missing) and deleted from rstand, in one
// transaction. The number of lines moved, or nothing (Database::lastError) when nothing was
// changed. Without rstand, or without a complete line, nothing is created: 0.
std::optional<int> archiveCompleteLines(Database &db, const QDate &today = QDate::currentDate());

} // namespace backlogarchive
} // namespace korvo::core

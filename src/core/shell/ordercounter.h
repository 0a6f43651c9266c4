#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Database;

// The order counter (AufVar) as auftrag.num holds it, and the order numbers already handed
// out. A counter that cannot be read must never be lowered: order numbers would repeat.
namespace ordercounter {

// The counter in the file's first line; nothing when it is not a plain number ("", "1234x",
// "1.234", NULs).
std::optional<int> read(const QStringList &lines);
// The highest number that an unreadable counter text still shows: each run of digits, and
// all digits together ("1.234" is 1234 with a thousands separator). 0 when there is none.
int highestLegible(const QStringList &lines);
// The counter part of an order number as the backlog stores it (the prefix AufFix followed
// by the counter): what follows the prefix, when that is all digits. "EL/990" with "EL/" →
// 990; a number of another prefix ("2026/995" with "2027/") is none, so a new prefix starts
// its own count, and a prefix ending in a digit ("2026") does not run into the counter.
std::optional<int> numberOf(const QString &orderNumber, const QString &prefix);
// The highest order number of the prefix in the backlog (rstand) and the archives
// (arv<yyyy>); 0 when there is none or the tables cannot be read.
int highestInDatabase(Database &db, const QString &prefix);

} // namespace ordercounter
} // namespace korvo::core

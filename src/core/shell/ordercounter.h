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
// by the counter): its last run of digits, "EL/990" → 990.
std::optional<int> numberOf(const QString &orderNumber);
// The highest order number in the backlog (rstand) and the archives (arv<yyyy>); 0 when
// there is none or the tables cannot be read.
int highestInDatabase(Database &db);

} // namespace ordercounter
} // namespace korvo::core

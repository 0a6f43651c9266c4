#pragma once

#include <QStringList>

namespace korvo::core::backlogquery {

// The order numbers offered by the backlog query: the prefix followed by counter - i for
// i = 1 ... 25 while that is above 0, the newest first.
QStringList recentOrderNumbers(const QString &prefix, int counter);

} // namespace korvo::core::backlogquery

/*
 * Builds the order numbers the backlog query offers.
 */
#include "core/deliveries/backlogquery.h"

namespace korvo::core::backlogquery {

QStringList recentOrderNumbers(const QString &prefix, int counter)
{
    constexpr int kOffered = 25;
    QStringList numbers;
    // Counter 3 gives prefix + "2", then prefix + "1"; a counter of 1 or less gives an empty list.
    for (int i = 1; i <= kOffered && counter - i > 0; ++i)
        numbers.append(prefix + QString::number(counter - i));
    return numbers;
}

} // namespace korvo::core::backlogquery

/*
 * Parses typed quantities strictly and turns a scan read into the quantity field into one piece.
 */
#include "core/stock/quantity.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace korvo::core::quantity {

std::optional<qint64> parse(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype start = 0;
    if (t.startsWith(u'+') || t.startsWith(u'-'))
        start = 1;
    if (start >= t.size())
        return std::nullopt;
    for (qsizetype i = start; i < t.size(); ++i) {
        // Only ASCII digits: toLongLong would also take other scripts' digits.
        if (t.at(i) < u'0' || t.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    // After the digit check, toLongLong fails only on 64-bit overflow; the 32-bit bounds then
    // reject 2147483648, while -2147483648 still passes.
    if (!ok || value < std::numeric_limits<qint32>::min()
        || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return value;
}

QString scannedIntoQuantity(const QString &text)
{
    // "400123" gives "1"; "12345" stays as typed.
    return text.size() > 5 ? u"1"_s : text;
}

} // namespace korvo::core::quantity

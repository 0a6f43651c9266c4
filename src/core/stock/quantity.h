#pragma once

#include <QString>

#include <optional>

namespace korvo::core::quantity {

// A typed quantity of the receipt and the withdrawal: a whole number with an optional sign
// (blanks around it allowed), within the range of a 32-bit integer. Nothing for anything
// else, an empty text included.
std::optional<qint64> parse(const QString &text);

// The withdrawal's Enter key: a text longer than 5 characters is a code that a scanner read
// into the quantity field, and withdraws one piece.
QString scannedIntoQuantity(const QString &text);

} // namespace korvo::core::quantity

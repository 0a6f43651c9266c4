#pragma once

#include <QAnyStringView>
#include <QString>

#include <cstdint>

namespace korvo::core {

class Database;

// The price plausibility rule on an article's values as whole numbers: the price in
// ten-thousandths, Menge, PE and VPE rounded to whole numbers (null read as 0). True when
// the total Preis x q / PE (q = Menge, 1 when 0) exceeds filterM, or VPE >= filter100,
// PE = 1 and Preis > 9; a PE below 1 counts as 1. Compared exactly, without overflow.
bool priceNeedsCheck(std::int64_t priceUnits, std::int64_t quantity, std::int64_t priceUnit,
                     std::int64_t packing, int filterM, int filter100);

// The markers in Auftrag that the plausibility pass must never overwrite: "xx" (temporary
// order record), "xxx" (excluded), "n" (held back).
bool keepsOrderMarker(QAnyStringView auftrag);

// The SQL function korvo_price_check(Preis, Menge, PE, VPE, Auftrag, FilterM, Filter100) on
// an SQLite connection: 1 when the rule (and the markers) pick the article, 0 when not, and
// null when a value is stored in a form it leaves to SQL (text or a blob where a number
// belongs). Reading the row's values once, it spares the marking pass evaluating the
// money conversion of Preis three times in SQL. False on another engine or when it cannot
// be added: the SQL form alone then decides.
bool addPriceCheckFunction(Database &db);

} // namespace korvo::core

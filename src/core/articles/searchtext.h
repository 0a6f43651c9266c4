#pragma once

#include <QString>
#include <QStringView>

namespace korvo::core {

// The normalisation applied to search terms and to every field value compared with them,
// so that a search ignores case and blanks (and, with "Suche ohne Sonderzeichen",
// the punctuation of order numbers and type names):
//
//   - "ä", "ö", "ü" become "Ä", "Ö", "Ü";
//   - a blank is dropped;
//   - with withoutSpecials, "," "-" "." "/" ":" ";" "_" are dropped;
//   - ASCII letters become upper case; every other character stays as it is ("ß", "é").
//
// "Kugel-Lager 6204.2rs" gives "KUGELLAGER62042RS" with withoutSpecials, else
// "KUGEL-LAGER6204.2RS".
QString normalizedSearchText(QStringView text, bool withoutSpecials);

} // namespace korvo::core

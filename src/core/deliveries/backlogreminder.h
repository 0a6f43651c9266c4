#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvo::core {

struct OrderLine;

namespace backlogreminder {

// The suppliers (LFirma) of the lines, each once in the spelling of its first line; names
// that differ only as the search ignores (case, blanks) are one supplier. A line without a
// supplier counts as one of its own, an empty name.
QStringList suppliersOf(const QList<OrderLine> &lines, bool withoutSpecials);

// A reminder ("Mahnen") is addressed to one supplier: lines of several cannot go out in it.
// Nothing to refuse without lines.
bool addressesOneSupplier(const QList<OrderLine> &lines, bool withoutSpecials);

} // namespace backlogreminder
} // namespace korvo::core

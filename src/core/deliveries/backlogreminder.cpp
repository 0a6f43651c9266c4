/*
 * Collects the distinct suppliers of a set of backlog lines, matched by their normalized search
 * text and kept in the order and spelling in which each first appears. addressesOneSupplier()
 * builds on that list.
 */
#include "core/deliveries/backlogreminder.h"

#include "core/articles/searchtext.h"
#include "core/ordering/orderlist.h"

#include <QSet>

namespace korvo::core::backlogreminder {

QStringList suppliersOf(const QList<OrderLine> &lines, bool withoutSpecials)
{
    QStringList suppliers;
    QSet<QString> seen;
    bool withoutSupplier = false;
    for (const OrderLine &line : lines) {
        const QString name = line.supplier.value_or(QString());
        const QString key = normalizedSearchText(name, withoutSpecials);
        // A line whose name normalizes to nothing adds a single empty entry at the place of its
        // first such line; later ones are skipped.
        if (key.isEmpty()) {
            if (!withoutSupplier)
                suppliers.append(QString());
            withoutSupplier = true;
            continue;
        }
        if (!seen.contains(key)) {
            seen.insert(key);
            suppliers.append(name);
        }
    }
    return suppliers;
}

bool addressesOneSupplier(const QList<OrderLine> &lines, bool withoutSpecials)
{
    // No lines or one supplier pass. Lines of "Nord" plus one without a supplier are two suppliers
    // and fail.
    return suppliersOf(lines, withoutSpecials).size() <= 1;
}

} // namespace korvo::core::backlogreminder

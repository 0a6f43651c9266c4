#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace korvo::core {

class Database;

// The order-proposal rule: an article whose stock plus the quantity still on order has fallen
// below its minimum enters the basket with its reorder quantity. The packaging unit plays no
// part, and a basket quantity already at least the reorder quantity is never lowered.
namespace reorder {

struct ArticleLevels
{
    qint64 stock = 0;           // Bestand
    qint64 onOrder = 0;         // open backlog quantity
    qint64 minimum = 0;         // Mindest
    qint64 reorderQuantity = 0; // Nmenge
    qint64 basketQuantity = 0;  // Menge
};

// The quantity to put into the basket (Menge), or nothing when the rule proposes nothing.
std::optional<qint64> proposedQuantity(const ArticleLevels &levels);

// The quantity of an article still on order: the sum of Menge - LMenge of its backlog lines
// with its Bestnr or without any. 0 without rstand or when the statement fails.
qint64 quantityOnOrder(Database &db, const QString &articleName, const QVariant &partNumber);

// Applies the rule to one article (by Nr) with its current stock, inside the caller's
// transaction if there is one: true when it entered the basket, false when nothing changed,
// nothing (Database::lastError) when the article cannot be read or written.
std::optional<bool> applyToArticle(Database &db, qint64 nr);

// Applies the rule to every article at once in one transaction; the number of articles that
// entered the basket, or nothing (Database::lastError) when nothing was changed.
std::optional<int> applyToAll(Database &db);

} // namespace reorder
} // namespace korvo::core

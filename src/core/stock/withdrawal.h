#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvo::core {

class Database;

// The points of a withdrawal at which a test may make it fail.
enum class WithdrawalStep {
    StockLowered, // Bestand is lowered, the reorder rule not yet applied
};

struct WithdrawalResult
{
    enum class Outcome {
        Unchanged,      // an empty quantity: nothing to do
        Withdrawn,      // the stock is changed (and the basket, when the rule fired)
        Refused,        // not a whole number, more than the stock, or Nmenge negative
        ArticleMissing, // no article with that Nr
        Failed,         // a statement failed; nothing changed
    };

    Outcome outcome = Outcome::Failed;
    qint64 quantity = 0; // withdrawn; negative for material returned
    qint64 stock = 0;    // Bestand afterwards
    // The reorder rule put the article into the basket (Menge = Nmenge, Besteller
    // "Materialentnahme Korvo"): the desktop's order proposals are stale.
    bool enteredBasket = false;
    QString message; // the text to show, when there is one

    bool withdrawn() const { return outcome == Outcome::Withdrawn; }
};

namespace withdrawal {

// "OK" of the withdrawal window on the article with that Nr, as one transaction: the stock
// lowered by the typed quantity (a negative one returns material) by a relative update
// that refuses to take more than is stored now, then the order-proposal rule with the
// quantity still on order. Nothing is changed when it is refused or fails. continueAt is a
// test seam: returning false makes the withdrawal fail at that step.
WithdrawalResult withdraw(Database &db, qint64 nr, const QString &quantityText,
                          const std::function<bool(WithdrawalStep)> &continueAt = {});

// Opening the withdrawal window needs stock: false for Bestand 0 or less ("Bestand = 0 !").
bool canStart(qint64 stock);

} // namespace withdrawal
} // namespace korvo::core

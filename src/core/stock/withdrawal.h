#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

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
        Refused,        // not a whole number, more than the stock, Nmenge negative, or a
                        // return that would take the stock beyond what the field holds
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

// Fields of the article typed in the editor and not saved yet (name, value), which go with
// the withdrawal.
using EditorChanges = QList<std::pair<QString, QVariant>>;

// The highest stock a return may leave: the stock is a 32-bit whole number wherever it is
// read or exchanged.
constexpr qint64 kHighestStock = 2147483647;

// "OK" of the withdrawal window on the article with that Nr, as one transaction: the
// editor's pending changes written first (so the booking starts from what the editor shows
// and nothing written afterwards can undo it), the stock lowered by the typed quantity (a
// negative one returns material) by a relative update that refuses to take more than is
// stored now or to raise the stock beyond kHighestStock, then the order-proposal rule with
// the quantity still on order. Nothing is changed when it is refused or fails. continueAt
// is a test seam: returning false makes the withdrawal fail at that step.
WithdrawalResult withdraw(Database &db, qint64 nr, const QString &quantityText,
                          const EditorChanges &editorChanges = {},
                          const std::function<bool(WithdrawalStep)> &continueAt = {});

// Opening the withdrawal window needs stock: false for Bestand 0 or less ("Bestand = 0 !").
bool canStart(qint64 stock);

} // namespace withdrawal
} // namespace korvo::core

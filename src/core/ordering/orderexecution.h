#pragma once

#include "core/ordering/order.h"

#include <QString>

#include <functional>
#include <optional>

namespace korvo::core {

class Config;
class ConfigStore;
class Database;

// The points of an order execution at which a test may make it fail.
enum class OrderStep {
    CounterTaken,   // the order number is taken
    BacklogWritten, // the lines are in rstand
    BasketCleared,  // the basket lines are cleared and the "xx" records deleted
    BeforeCommit,   // the counter is raised
};

struct OrderExecutionOptions
{
    QString prefix;               // AufFix
    int counter = 0;              // AufVar as the settings hold it (auftrag.num)
    bool withoutSpecials = false; // "Suche ohne Sonderzeichen" for the supplier comparison
    // The counter of the number the order letter was printed with: when another workstation
    // took it meanwhile, nothing is booked (Failure::NumberChanged).
    std::optional<int> expectedCounter;
    // Test seam: called at each step inside the transaction; returning false makes the
    // execution fail there, as a failing statement would.
    std::function<bool(OrderStep)> continueAt;
};

struct OrderResult
{
    enum class Failure {
        None,
        NoSupplier,    // the order page's supplier is empty
        NoLines,       // no basket line is listed for the supplier
        NumberTooLong, // prefix and counter exceed the stored 15 characters
        NumberChanged, // the counter is no longer the one the letter shows
        Database,      // a statement failed; nothing was changed
    };

    QString orderNumber; // AufFix followed by the counter, at most 15 characters
    int counter = 0;     // the counter the order got; the next order gets counter + 1
    int lines = 0;       // lines moved into the backlog
    Failure failure = Failure::None;
    QString error; // the text to show when failed

    bool ok() const { return failure == Failure::None; }
};

// Executes the order of the basket lines that the order form lists for request.supplier
// (the same filter, containment rule included) as one transaction: takes the order number,
// appends the lines to rstand (created like bank1 when missing), clears them from the
// basket, deletes every temporary "xx" record and raises the counter. Either all of it is
// booked or nothing. Lines held back ("n") are neither copied nor cleared.
//
// The counter lives in the database (table auftragzaehler, with the prefix it counts for),
// so that two workstations never give one number twice; the number taken is the higher of
// that table and options.counter. On first use, and when the prefix has changed, it starts
// at options.counter but at least one above the highest number of the prefix in the backlog
// and the archives: a new prefix may start again at 1. The caller writes auftrag.num after
// success (see saveOrderCounter).
OrderResult executeOrder(Database &db, const OrderRequest &request,
                         const OrderExecutionOptions &options);

// The counter the next order will get, for the report variable "Auftragsnummer" of a
// letter printed before the order is executed: as executeOrder would take it now.
int nextOrderCounter(Database &db, const QString &prefix, int configuredCounter);

// executeOrder with the settings' AufFix and AufVar, then AufVar raised past the order and
// auftrag.num written. A failed write of auftrag.num leaves the order booked (the database
// counter stays authoritative); *counterWriteError then says why.
OrderResult executeOrder(Database &db, Config &config, ConfigStore &store,
                         const OrderRequest &request, bool withoutSpecials = false,
                         QString *counterWriteError = nullptr,
                         std::optional<int> expectedCounter = std::nullopt);

} // namespace korvo::core

#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace korvo::core {

class Database;

// One line of the backlog (rstand) as the receipt reads it.
struct BacklogLine
{
    qint64 key = 0;             // the line's record key
    QString order;              // Auftrag
    QString article;            // Artikel
    QVariant partNumber;        // Bestnr; null: the article is found by its name alone
    QVariant supplier;          // LFirma; null: the receipt asks for it
    qint64 ordered = 0;         // Menge
    qint64 received = 0;        // LMenge
    qint64 reorderQuantity = 0; // Nmenge at ordering time; only > 0 raises the stock
    QDate orderDate;            // Bdatum

    qint64 open() const { return ordered - received; }
    bool needsSupplier() const { return supplier.isNull() || supplier.toString().isEmpty(); }
};

// The button of the receipt window.
enum class ReceiptAction {
    Quantity, // "OK": the typed quantity
    All,      // "Alles": the whole open quantity
    Cancel,   // "Storno": the line is cancelled (Menge and LMenge 0)
};

struct ReceiptInput
{
    ReceiptAction action = ReceiptAction::Quantity;
    QString quantityText; // for Quantity, as typed
    // The answer to the supplier question of a line without LFirma (an empty answer
    // included); written with the line. Ignored when the line has a supplier.
    std::optional<QString> supplier;
};

// The points of a receipt at which a test may make it fail.
enum class ReceiptStep {
    LineWritten,    // the backlog line is posted, the article not yet
    ArticleWritten, // the article is posted, before the commit
};

struct ReceiptOptions
{
    QDate today = QDate::currentDate();
    // Test seam: called at each step inside the transaction; returning false makes the
    // receipt fail there, as a failing statement would.
    std::function<bool(ReceiptStep)> continueAt;
};

struct ReceiptResult
{
    enum class Outcome {
        Unchanged,   // "OK" with an empty quantity: nothing to do
        Booked,      // the line is posted (and the article, where the rules say so)
        Refused,     // not a whole number or more than the open quantity; nothing changed
        LineMissing, // the line is no longer in the backlog; nothing changed
        Failed,      // a statement failed; nothing changed
    };

    Outcome outcome = Outcome::Failed;
    qint64 received = 0;     // received now; negative for a correction, 0 for a cancellation
    bool lineClosed = false; // the line is now complete or cancelled
    bool cancelled = false;
    qint64 stillOpen = 0; // Menge - LMenge afterwards
    // The article of the line was found and booked. False after a booking (outcome Booked)
    // means the stock could not be updated: message says so, the line keeps the receipt.
    bool articleFound = false;
    qint64 articleNr = 0;
    qint64 stockAdded = 0;           // added to Bestand
    std::optional<qint64> stock;     // Bestand afterwards, when the article was booked
    std::optional<int> deliveryDays; // written into the article's Auftrag (line completed)
    QString message;                 // the text to show, when there is one

    bool booked() const { return outcome == Outcome::Booked; }
};

namespace receipt {

// The line with that record key; nothing when it is not in rstand (or rstand is missing).
std::optional<BacklogLine> readLine(Database &db, qint64 key);
// The first open line (Menge > LMenge) of an order number and article name, exactly as
// written; nothing when there is none.
std::optional<qint64> findOpenLine(Database &db, const QString &order, const QString &article);

// Whole days from the order date to today; 0 without an order date.
int deliveryDays(const QDate &orderDate, const QDate &today);

// Books a receipt of one backlog line as one transaction: the line (LMenge, LDatum, Menge
// for a cancellation, LFirma from the supplier answer) and the article in bank1 found by
// Artikel and Bestnr (by Artikel alone when the line has no Bestnr). The article's stock
// rises by the received quantity only when the line's Nmenge is above 0, by a relative
// update; when the line is completed its backlog state ends (LDatum 01.01.1999) and Auftrag
// takes the delivery time in days. A cancellation ends the backlog state and leaves the
// stock and Auftrag alone. A negative quantity corrects the line and books nothing into the
// stock. Either the whole receipt is written or nothing.
ReceiptResult receive(Database &db, qint64 lineKey, const ReceiptInput &input,
                      const ReceiptOptions &options = {});

} // namespace receipt
} // namespace korvo::core

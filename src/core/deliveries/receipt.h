#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <algorithm>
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
    QDate lastReceipt;          // LDatum

    // LMenge within 0 ... Menge: a value outside, left by older versions or another tool,
    // never lets a receipt book more than was ordered.
    qint64 receivedSoFar() const
    {
        return std::clamp<qint64>(received, 0, std::max<qint64>(ordered, 0));
    }
    qint64 open() const { return std::max<qint64>(ordered, 0) - receivedSoFar(); }
    bool needsSupplier() const { return supplier.isNull() || supplier.toString().isEmpty(); }
};

// The button of the receipt window.
enum class ReceiptAction {
    Quantity, // "OK": the typed quantity
    All,      // "Alles": the whole open quantity
    Cancel,   // "Storno": the open rest is cancelled; what was received stays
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
        Unchanged,      // "OK" with an empty quantity: nothing to do
        Booked,         // the line is posted (and the article, where the rules say so)
        Refused,        // not a whole number, more than the open quantity, less than was
                        // received, or a stock beyond its range; nothing changed
        LineMissing,    // the line is no longer in the backlog; nothing changed
        ArticleMissing, // the stock to raise belongs to no article in bank1; nothing changed
        Failed,         // a statement failed; nothing changed
    };

    Outcome outcome = Outcome::Failed;
    qint64 received = 0;     // received now; negative for a correction, 0 for a cancellation
    bool lineClosed = false; // the line is now complete or cancelled
    bool cancelled = false;
    qint64 stillOpen = 0;     // Menge - LMenge afterwards
    qint64 receivedInAll = 0; // LMenge afterwards
    // The article of the line was found and booked. False after a booking (outcome Booked)
    // only where nothing was to be booked into stock (a one-off article without a record).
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
// stock and Auftrag alone; it cuts the ordered quantity to what was received, so a partly
// delivered line keeps its pieces (and its last receipt date) in the archive. A negative
// quantity corrects the line and books nothing into the stock. The received quantity stays
// within 0 ... ordered, and the stock within a 32-bit integer. Stock that has no article to
// go to (ArticleMissing) fails the whole receipt. Either all of it is written or nothing.
ReceiptResult receive(Database &db, qint64 lineKey, const ReceiptInput &input,
                      const ReceiptOptions &options = {});

// The confirmation of a booked receipt of line (as it was before): what was received,
// corrected or cancelled, what is still open and the new stock; unit names the pieces.
QString summary(const ReceiptResult &r, const BacklogLine &line, const QString &unit);

} // namespace receipt
} // namespace korvo::core

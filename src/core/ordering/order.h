#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

namespace korvo::core {

// The four print outputs of the order page. The requester of an order and whether "Bestellen"
// asks to execute depend on it. (The settings' default output, DrArt position 7, is the
// three-valued PrintOutput of optionflags.h.)
enum class OrderOutput {
    Standard,     // the page's report template, requester `wer`
    Form,         // the drawn order form, requester `BestellerT`
    DemandNotice, // "Bedarfsmeldung": the report template, requester `wer`
    Customer,     // the customer-specific output: prints nothing, requester `BestellerT`
};

// The header of an order as the order page hands it on.
struct OrderRequest
{
    QString supplier;   // as typed on the order page (stored in LFirma of the backlog lines)
    QString requester;  // already chosen for the output (see requesterFor); cut to 50 characters
    QString costCentre; // already cut (see cutCostCentre)
    QString remark;     // "Bemerk. / Komm." (stored in Komm)
    OrderOutput output = OrderOutput::Standard;
    QDate today;
    // Basket lines held back in the order form: neither ordered nor cleared.
    QSet<qint64> heldBack;
    // The supplier must be one of a line's supplier names exactly, not part of one.
    bool exactSupplier = false;
};

// The requester of an order: `wer` for "Standard" and "Bedarfsmeldung", `BestellerT` for
// "Formular" and the customer-specific output; at most 50 characters.
QString requesterFor(OrderOutput output, const QString &wer, const QString &bestellerT);

// The cost centre as "Weiter" keeps it: the characters up to (not including) the first "("
// or "-". "4711 (Werkstatt)" -> "4711 ", "4711-3" -> "4711".
QString cutCostCentre(const QString &costCentre);

// The order number: the prefix AufFix followed by the counter, at most 15 characters.
QString orderNumber(const QString &prefix, int counter);
// The width of the stored order number (Auftrag).
constexpr int kOrderNumberWidth = 15;
// Whether prefix and counter fit the stored order number whole. A number cut to the width
// would repeat: every further counter would give the same or a shared number.
bool orderNumberFits(const QString &prefix, int counter);
// The longest prefix the settings accept: it leaves four digits for the counter.
constexpr int kLongestOrderPrefix = kOrderNumberWidth - 4;
// Why the settings refuse an order-number prefix (too long to leave room for the counter);
// nothing when it is fine.
std::optional<QString> orderPrefixProblem(const QString &prefix);

} // namespace korvo::core

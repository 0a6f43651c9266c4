#pragma once

#include <QString>
#include <QStringList>

// Texts of ordering: the proposal rule, the order execution and the batch.
namespace korvo::core::messages {

// Besteller of a line that the order-proposal rule put into the basket.
QString spareRemovalRequester(); // "Materialentnahme Korvo"

QString orderWithoutSupplier();                 // "Kein Lieferant angegeben ..."
QString noBasketLines(const QString &supplier); // "Keine Bestellposition für ..."
QString orderStepFailed(const QString &step, const QString &error);
// The order number would be longer than the stored 15 characters and repeat.
QString orderNumberTooLong(const QString &number, int width);
QString orderPrefixTooLong(const QString &prefix, int longest);
// Another workstation took the number the order letter shows.
QString orderNumberChanged(const QString &printed, const QString &next);
// A supplier term that several suppliers' names contain.
QString supplierAmbiguous(const QString &supplier, const QStringList &names);
// The lines of the order form belong to several suppliers.
QString orderSeveralSuppliers(const QStringList &names);
QString orderValueTooLarge();
// The question before an order is booked: what it books.
QString confirmOrder(const QString &number, const QString &supplier, int lines, const QString &sum);
// The status line after an order.
QString orderBooked(const QString &number, const QString &supplier, int lines,
                    const QString &document);
// Where the order's document went.
QString documentPreviewed(const QString &templateName);
QString documentNone();
QString documentPdf(const QString &file);
// The one-off article's fields out of range.
QString temporaryPriceTooLarge(const QString &largest);
QString temporaryQuantityOutOfRange(qint64 largest);

} // namespace korvo::core::messages

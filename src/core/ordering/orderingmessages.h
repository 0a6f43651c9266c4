#pragma once

#include <QString>

// Texts of ordering: the proposal rule, the order execution and the batch.
namespace korvo::core::messages {

// Besteller of a line that the order-proposal rule put into the basket.
QString spareRemovalRequester(); // "Materialentnahme Korvo"

QString orderWithoutSupplier();                 // "Kein Lieferant angegeben ..."
QString noBasketLines(const QString &supplier); // "Keine Bestellposition für ..."
QString orderStepFailed(const QString &step, const QString &error);

} // namespace korvo::core::messages

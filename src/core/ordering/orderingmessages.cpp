#include "core/ordering/orderingmessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString spareRemovalRequester()
{
    return QCoreApplication::translate("Main", "Materialentnahme Korvo", "spareRemovalRequester");
}

QString orderWithoutSupplier()
{
    return QCoreApplication::translate(
        "Main", "Kein Lieferant angegeben: die Bestellung wird nicht ausgeführt.",
        "orderWithoutSupplier");
}

QString noBasketLines(const QString &supplier)
{
    return QCoreApplication::translate("Main", "Keine Bestellposition für Lieferant \"%1\".",
                                       "noBasketLines")
        .arg(supplier);
}

QString orderStepFailed(const QString &step, const QString &error)
{
    return QCoreApplication::translate("Main", "Bestellung nicht ausgeführt (%1): %2",
                                       "orderStepFailed")
        .arg(step, error);
}

} // namespace korvo::core::messages

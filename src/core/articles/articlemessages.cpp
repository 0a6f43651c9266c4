/*
 * Returns the article texts, each looked up with QCoreApplication::translate in the context "Main"
 * and with the function's name as disambiguation. An installed translator can replace the German
 * source text; without one, the source comes back unchanged. The source strings are the lookup
 * keys, spaces included, so changing one here loses its existing translations.
 */
#include "core/articles/articlemessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString articleNameMissing()
{
    return QCoreApplication::translate("Main", "Datensatz nicht vollständig (Artikelname) !",
                                       "articleNameMissing");
}

QString supplierMissing()
{
    return QCoreApplication::translate("Main", "Datensatz nicht vollständig (Lieferant) !",
                                       "supplierMissing");
}

QString supplierNotCreated()
{
    return QCoreApplication::translate("Main", "Lieferant noch nicht angelegt ! ",
                                       "supplierNotCreated");
}

QString stockZero()
{
    return QCoreApplication::translate("Main", "Bestand = 0 !", "stockZero");
}

QString priceCheckTitle()
{
    return QCoreApplication::translate("Main", "Eingabekontrolle", "priceCheckTitle");
}

QString priceCheckPerHundred()
{
    // The leading blanks indent the lines of the price warning that priceWarningLines() builds;
    // they are part of the lookup key.
    return QCoreApplication::translate("Main", "   Bitte prüfen, ob nicht der Preis pro 100 Stk.",
                                       "priceCheckPerHundred");
}

QString priceCheckMustBeEntered()
{
    return QCoreApplication::translate("Main", "   eingegeben werden muß !",
                                       "priceCheckMustBeEntered");
}

QString priceCheckHowToChange()
{
    return QCoreApplication::translate("Main", "   Zum Ändern Button \"Anzeige Details\" anklicken",
                                       "priceCheckHowToChange");
}

QString pricePerPiece()
{
    return QCoreApplication::translate("Main", "Preis / Stk.", "pricePerPiece");
}

QString pricePerHundred()
{
    return QCoreApplication::translate("Main", " Preis / 100", "pricePerHundred");
}

QString newLink()
{
    return QCoreApplication::translate("Main", "Neu", "newLink");
}

QString stillInBacklog()
{
    return QCoreApplication::translate("Main", " Artikel noch im Rückstand ! ", "stillInBacklog");
}

QString lastOrderUnknown()
{
    return QCoreApplication::translate("Main", "unbekannt", "lastOrderUnknown");
}

QString lastDeliveryTime()
{
    return QCoreApplication::translate("Main", "Letzte Lieferzeit:    ", "lastDeliveryTime");
}

QString deliveryDays(const QString &days)
{
    // The argument is filled in after translation, so a translation must keep %1.
    return QCoreApplication::translate("Main", "%1  Tag(e)", "deliveryDays").arg(days);
}

QString priceColumn()
{
    return QCoreApplication::translate("Main", "Preis", "priceColumn");
}

QString valueColumn()
{
    return QCoreApplication::translate("Main", "Wert", "valueColumn");
}

QString piecesCell()
{
    return QCoreApplication::translate("Main", " Stk", "piecesCell");
}

QString metresCell()
{
    return QCoreApplication::translate("Main", " m  ", "metresCell");
}

} // namespace korvo::core::messages

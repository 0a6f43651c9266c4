#pragma once

#include <QString>

// Texts of the article rules and the article editor.
namespace korvo::core::messages {

QString articleNameMissing(); // "Datensatz nicht vollständig (Artikelname) !"
QString supplierMissing();    // "Datensatz nicht vollständig (Lieferant) !"
QString supplierNotCreated(); // "Lieferant noch nicht angelegt ! "
QString stockZero();          // "Bestand = 0 !"

// The price check's title and its lines.
QString priceCheckTitle();         // "Eingabekontrolle"
QString priceCheckPerHundred();    // "   Bitte prüfen, ob nicht der Preis pro 100 Stk."
QString priceCheckMustBeEntered(); // "   eingegeben werden muß !"
QString priceCheckHowToChange();   // "   Zum Ändern Button "Anzeige Details" anklicken"

QString pricePerPiece();   // "Preis / Stk."
QString pricePerHundred(); // " Preis / 100"
QString newLink();         // "Neu", the link field's caption when it is empty

// The editor's status line.
QString stillInBacklog();                  // " Artikel noch im Rückstand ! "
QString lastOrderUnknown();                // "unbekannt"
QString lastDeliveryTime();                // "Letzte Lieferzeit:    "
QString deliveryDays(const QString &days); // "%1  Tag(e)"

// The clipboard list's captions and unit cells.
QString priceColumn(); // "Preis"
QString valueColumn(); // "Wert"
QString piecesCell();  // " Stk"
QString metresCell();  // " m  "

} // namespace korvo::core::messages

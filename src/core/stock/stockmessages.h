#pragma once

#include <QString>

// Texts of the withdrawal and the loans.
namespace korvo::core::messages {

QString withdrawalTooLarge(); // "Entnahme zu gross !"
QString stockIsZero();        // "Bestand = 0 !"
QString historyMissing();     // "Kann die Datenbank historie.db nicht öffnen"
QString articleMissing();     // the article is no longer in bank1
// A return that would raise the stock beyond the highest value a stock can have:
// "Rückgabe zu gross ! Der Bestand kann höchstens %1 betragen."
QString returnTooLarge(qint64 highestStock);
// A field name the article table does not have.
QString fieldUnknown(const QString &field);

} // namespace korvo::core::messages

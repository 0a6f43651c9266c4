#pragma once

#include <QString>

// Texts of the withdrawal and the loans.
namespace korvo::core::messages {

QString withdrawalTooLarge(); // "Entnahme zu gross !"
QString stockIsZero();        // "Bestand = 0 !"
QString historyMissing();     // "Kann die Datenbank historie.db nicht öffnen"
QString articleMissing();     // the article is no longer in bank1

} // namespace korvo::core::messages

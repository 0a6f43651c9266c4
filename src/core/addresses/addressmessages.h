#pragma once

#include <QString>

// Texts of the address book.
namespace korvo::core::messages {

QString companyMissing();         // "Datensatz nicht vollständig (Firma) !"
QString overwriteEntryQuestion(); // "Soll die Eingabe überschrieben werden ?"
QString requestMailSubject();     // "Anfrage"

} // namespace korvo::core::messages

/*
 * Returns the address book's texts, translated at call time in the "Main" context. The third
 * argument is a disambiguation, so each text has its own translation entry.
 */
#include "core/addresses/addressmessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString companyMissing()
{
    return QCoreApplication::translate("Main", "Datensatz nicht vollständig (Firma) !",
                                       "companyMissing");
}

QString overwriteEntryQuestion()
{
    return QCoreApplication::translate("Main", "Soll die Eingabe überschrieben werden ?",
                                       "overwriteEntryQuestion");
}

QString requestMailSubject()
{
    return QCoreApplication::translate("Main", "Anfrage", "requestMailSubject");
}

} // namespace korvo::core::messages

/*
 * Builds the translated texts of the withdrawal and loan paths, each in the "Main" context with
 * its own disambiguation key, so translators see one entry per message.
 */
#include "core/stock/stockmessages.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core::messages {

QString withdrawalTooLarge()
{
    return QCoreApplication::translate("Main", "Entnahme zu gross !", "withdrawalTooLarge");
}

QString stockIsZero()
{
    return QCoreApplication::translate("Main", "Bestand = 0 !", "stockIsZero");
}

QString historyMissing()
{
    // The table's name is not translated.
    return QCoreApplication::translate("Main", "Kann die Datenbank ", "historyMissing")
        + u"historie.db"_s
        + QCoreApplication::translate("Main", " nicht öffnen", "historyMissingEnd");
}

QString articleMissing()
{
    return QCoreApplication::translate("Main", "Der Artikel ist nicht mehr vorhanden.",
                                       "articleMissing");
}

QString returnTooLarge(qint64 highestStock)
{
    // The limit is filled in after translation, so a translated text must keep its %1.
    return QCoreApplication::translate(
               "Main", "Rückgabe zu gross ! Der Bestand kann höchstens %1 betragen.",
               "returnTooLarge")
        .arg(highestStock);
}

QString fieldUnknown(const QString &field)
{
    return QCoreApplication::translate("Main", "Die Tabelle bank1 hat kein Feld %1.",
                                       "fieldUnknown")
        .arg(field);
}

} // namespace korvo::core::messages

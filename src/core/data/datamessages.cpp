/*
 * Builds the user-facing texts of the data layer: each function translates one fixed German source
 * text through QCoreApplication::translate, and any placeholders are filled only afterwards with
 * arg(), so a translation can move %1 and %2 where its grammar needs them. Most texts use the
 * context "Main" and pass a third argument naming the message. That argument separates entries
 * with the same context for the translators; the texts do not change with it.
 */
#include "core/data/datamessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString articleDatabaseMissing()
{
    return QCoreApplication::translate("Main", "Datenbank \"bank1.db\" nicht gefunden!",
                                       "articleDatabaseMissing");
}

QString addressDatabaseMissing()
{
    return QCoreApplication::translate("Main", "Datenbank \"adress.db\" nicht gefunden!",
                                       "addressDatabaseMissing");
}

// The table name is inserted after translation, so a translated text keeps its %1 in any position,
// e.g. "bank1" fills it wherever the translator placed it.
QString cannotOpenTable(const QString &table)
{
    return QCoreApplication::translate("Main", "Kann die Datenbank %1 nicht öffnen",
                                       "cannotOpenTable")
        .arg(table);
}

QString databasesUpToDate()
{
    return QCoreApplication::translate("Main", "Die Datenbanken sind bereits auf dem neusten Stand",
                                       "databasesUpToDate");
}

// The count is inserted as a number: 3 gives "Es wurden 3 Datenbankfelder hinzugefügt".
QString fieldsAdded(int count)
{
    return QCoreApplication::translate("Main", "Es wurden %1 Datenbankfelder hinzugefügt",
                                       "fieldsAdded")
        .arg(count);
}

QString databaseInformation()
{
    return QCoreApplication::translate("Main", "Datenbankinformationen", "databaseInformation");
}

QString articleEntriesLabel()
{
    return QCoreApplication::translate("Main", "   Datenbankeinträge :", "articleEntriesLabel");
}

QString backlogEntriesLabel()
{
    return QCoreApplication::translate("Main", "   Rückstandseinträge :", "backlogEntriesLabel");
}

QString archiveEntriesLabel()
{
    return QCoreApplication::translate("Main", "   Archiveinträge :", "archiveEntriesLabel");
}

QString databaseServerLabel()
{
    return QCoreApplication::translate("Main", "   Datenbankserver :", "databaseServerLabel");
}

QString countUnclear()
{
    return QCoreApplication::translate("Main", "unklar", "countUnclear");
}

// Two separate source texts, with the keys "databaseInUse" and "databaseInUseBy", rather than one
// with an optional part, so each language can phrase both cases whole.
QString databaseInUse(const QString &database, const QString &holder)
{
    // An empty holder means the lock's owner could not be told, so the text leaves out the
    // parenthesis rather than showing "()".
    if (holder.isEmpty())
        return QCoreApplication::translate("Main",
                                           "Die Datenbank %1 wird gerade von einem anderen "
                                           "Arbeitsplatz benutzt und blieb länger gesperrt, als "
                                           "Korvo wartet.",
                                           "databaseInUse")
            .arg(database);
    return QCoreApplication::translate("Main",
                                       "Die Datenbank %1 wird gerade von einem anderen "
                                       "Arbeitsplatz benutzt (%2) und blieb länger gesperrt, als "
                                       "Korvo wartet.",
                                       "databaseInUseBy")
        .arg(database, holder);
}

// Unlike the others this text uses the context "Database" and passes no message key; holder is
// always inserted as %2.
QString databaseLockedAtOpening(const QString &database, const QString &holder)
{
    return QCoreApplication::translate("Database",
                                       "Die Datenbank %1 wird gerade von einem anderen Programm "
                                       "benutzt (%2) und ist gesperrt; bitte später noch einmal "
                                       "versuchen.")
        .arg(database, holder);
}

QString nothingBooked()
{
    return QCoreApplication::translate("Main", "Es wurde nichts gebucht.", "nothingBooked");
}

} // namespace korvo::core::messages

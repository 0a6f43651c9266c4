#pragma once

#include <QString>

// Texts of the data layer: opening the databases, their upgrade and the database information.
namespace korvo::core::messages {

QString articleDatabaseMissing();              // "Datenbank "bank1.db" nicht gefunden!"
QString addressDatabaseMissing();              // "Datenbank "adress.db" nicht gefunden!"
QString cannotOpenTable(const QString &table); // "Kann die Datenbank %1 nicht öffnen"
QString databasesUpToDate();    // "Die Datenbanken sind bereits auf dem neusten Stand"
QString fieldsAdded(int count); // "Es wurden %1 Datenbankfelder hinzugefügt"

QString databaseInformation(); // "Datenbankinformationen"
QString articleEntriesLabel(); // "   Datenbankeinträge :"
QString backlogEntriesLabel(); // "   Rückstandseinträge :"
QString archiveEntriesLabel(); // "   Archiveinträge :"
QString countUnclear();        // "unklar"
QString databaseServerLabel(); // "   Datenbankserver :"

// "Die Datenbank %1 wird gerade von einem anderen Arbeitsplatz benutzt (%2) ..."; holder
// names the program that holds the lock, when it can be told.
QString databaseInUse(const QString &database, const QString &holder);
// "Die Datenbank %1 wird gerade von einem anderen Programm benutzt (%2) und ist gesperrt; ...":
// locked already when it is opened; holder is the program or the engine's text.
QString databaseLockedAtOpening(const QString &database, const QString &holder);
QString nothingBooked(); // "Es wurde nichts gebucht."

} // namespace korvo::core::messages

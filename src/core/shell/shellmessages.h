#pragma once

#include <QString>
#include <QStringList>

// Texts of the shell: program name, common captions, login, settings defaults and the rollup
// notices. German is the source; Qt Linguist supplies English and the user language.
namespace korvo::core::messages {

QString programNameSuffix();    // " - Materialmanagement"
QString questionCaption();      // "Frage"
QString deleteRecordQuestion(); // "Datensatz wirklich löschen ?"
QString problemCaption();       // "Problem:"
QString noPermission();         // "Keine Berechtigung für diese Aktion !"
QString pieceUnit();            // "Stk."

QString passwordPrompt();  // "Bitte Passwort eingeben"
QString loginFailed();     // "   Login fehlgeschlagen !"
QString productionUser();  // "   User: Produktion"
QString maintenanceUser(); // "   User: Instandhaltung"
QString adminUser();       // "   User: Admin"

QString picturesFolder();        // "Bilder\", relative to the program folder
QString remarksCaption();        // "Bemerkungen"
QString otherCaption();          // "Sonstiges"
QStringList defaultMainGroups(); // "Batterien" ... "Zeitrelais"
// A field caption (Feld6 ... Feld10) as shown: one the user left at its German default
// follows the language, one of the user's own stays as written.
QString fieldCaption(const QString &stored);

// Rollup notices are rich text; markup comes in as arguments.
QString databaseUpdateRunning(const QString &highlightOpen, const QString &highlightClose);
QString pleaseWait();                           // "Bitte einen Moment warten..."
QString notFound();                             // "nicht gefunden !"
QString updateAvailable();                      // "Ein Update zu Korvo ist verfügbar"
QString yourVersion(const QString &version);    // "Ihre Version: %1"
QString currentVersion(const QString &version); // "Aktuelle Version: %1"
// "Ihre Version: %1ist aktuell": the marked-up version brings its own blank.
QString versionIsCurrent(const QString &version);

} // namespace korvo::core::messages

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Cursor;
class Database;
class UserInterface;

// Opening the two main cursors on demand and the database information.

// Opens the article cursor (bank1) if it is closed. On failure shows
// ("Datenbank "bank1.db" nicht gefunden!") and leaves it closed.
bool openArticleTable(Cursor &articles, UserInterface &ui);
// The same for the address cursor (adress) with "Datenbank "adress.db" nicht gefunden!".
bool openAddressTable(Cursor &addresses, UserInterface &ui);

// The folder shared by all workstations of an installation: DBPfad, unless it is empty,
// " ", "c:\" or "C:\"; then the program folder. SQLite needs no lock folder of its own,
// but whatever must be shared per installation lives here.
QString sharedControlFolder(const QString &databaseFolder, const QString &programFolder);

// A count as the information shows it: right-aligned in five characters (wider numbers in
// full), at most ten characters; "unklar" when it could not be taken.
QString infoCount(std::optional<qint64> count);

// The lines of the database information (title: "Datenbankinformationen"): the
// article count (the article cursor is opened if needed and its filter switched off for
// good), the backlog count (rstand) and the archive count (archiv).
QStringList databaseInfoLines(Database &db, Cursor &articles, UserInterface &ui);

} // namespace korvo::core

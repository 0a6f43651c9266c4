/*
 * Opens the article and address cursors on demand, warning through the UserInterface when a table
 * cannot be opened, picks the shared control folder, and builds the text lines of the database
 * information. databaseInfoLines takes the article count from an open cursor or, for a closed one,
 * straight from the database, adds the rstand and archiv counts, and formats each with infoCount,
 * which turns a missing count into the "unclear" message. The Cursor, Database and UserInterface
 * objects come from the caller; nothing here keeps state between calls.
 */
#include "core/shell/opening.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/datamessages.h"
#include "core/shell/userinterface.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

bool openArticleTable(Cursor &articles, UserInterface &ui)
{
    // An already open cursor counts as success without reopening, so repeated calls are cheap and
    // show no warning.
    if (articles.isOpen())
        return true;
    // The warning appears only when open() itself fails; the cursor stays closed and false tells
    // the caller to stop.
    if (!articles.open()) {
        ui.showWarning(messages::articleDatabaseMissing());
        return false;
    }
    return true;
}

bool openAddressTable(Cursor &addresses, UserInterface &ui)
{
    // Same pattern as openArticleTable, with the address warning.
    if (addresses.isOpen())
        return true;
    if (!addresses.open()) {
        ui.showWarning(messages::addressDatabaseMissing());
        return false;
    }
    return true;
}

QString sharedControlFolder(const QString &databaseFolder, const QString &programFolder)
{
    // Empty, a single space or the drive root in either case count as "no folder set"; anything
    // else, such as "D:\" or "c:" without a backslash, is used as given.
    if (databaseFolder.isEmpty() || databaseFolder == " "_L1 || databaseFolder == "c:\\"_L1
        || databaseFolder == "C:\\"_L1)
        return programFolder;
    return databaseFolder;
}

QString infoCount(std::optional<qint64> count)
{
    if (!count)
        return messages::countUnclear();
    // The field width of arg right-aligns to five characters: 42 becomes "   42". 1234567 is kept
    // in full, and left(10) drops the digits of a count beyond ten characters.
    return u"%1"_s.arg(*count, 5).left(10);
}

QStringList databaseInfoLines(Database &db, Cursor &articles, UserInterface &ui)
{
    // The article filter is switched off for good. A closed cursor stays closed: the
    // engine counts the records without the list being read.
    std::optional<qint64> articleCount;
    if (articles.isOpen()) {
        // On an open cursor the count is taken only when clearing the filter succeeded, so a
        // filtered count is never shown; otherwise it stays empty and shows as unclear.
        if (articles.clearFilter())
            articleCount = articles.count();
    } else {
        // The filter is cleared on a closed cursor too, without checking the result.
        articles.clearFilter();
        if (db.tableExists(articles.tableName()))
            articleCount = db.count(articles.tableName());
        // Warns when the table is missing or db.count gave nothing.
        if (!articleCount)
            ui.showWarning(messages::articleDatabaseMissing());
    }
    // Backlog and archive counts come straight from the database; an empty result shows as
    // unclear, with no warning.
    const std::optional<qint64> backlog = db.count(u"rstand"_s);
    const std::optional<qint64> archive = db.count(u"archiv"_s);

    const QString blanks = u"  "_s;
    const QString tab = u"\t"_s;
    // Two-space lines separate the entries; the archive label takes two tabs where the others take
    // one.
    QStringList lines = {
        blanks,
        blanks,
        messages::articleEntriesLabel() + tab + infoCount(articleCount),
        blanks,
        messages::backlogEntriesLabel() + tab + infoCount(backlog),
        blanks,
        messages::archiveEntriesLabel() + tab + tab + infoCount(archive),
    };
    // Several workstations may share a server: say which one this is.
    if (db.dialect().engine() == Dialect::Engine::Postgres)
        lines << blanks << messages::databaseServerLabel() + tab + db.displayName();
    return lines;
}

} // namespace korvo::core

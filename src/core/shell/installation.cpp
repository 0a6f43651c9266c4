/*
 * Holds one run's view of an installation. The constructor creates the folders and an unopened
 * database. loadConfiguration reads korvo.ini and the configuration store, then prepares the
 * engine until that succeeds once per run: it opens the database, continues an unreadable order
 * counter and runs the schema upgrade. The article and address cursors are created lazily on that
 * database and are closed before it is closed, reopened or upgraded. The ConfigStore works on
 * m_config, which is declared before it, so the constructor can hand it a reference.
 */
#include "core/shell/installation.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/schemaupgrade.h"
#include "core/shell/language.h"
#include "core/shell/opening.h"
#include "core/shell/ordercounter.h"
#include "core/shell/upgrademessages.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace korvo::core {

Installation::Installation(const Paths &paths, UserInterface &ui, Language &language)
    : m_paths(paths)
    , m_ui(ui)
    , m_language(language)
    , m_store(m_config, language)
    , m_database(std::make_unique<Database>())
{
    m_paths.ensureFolders();
    m_language.setUserLanguageFolder(m_paths.home());
}

Installation::~Installation()
{
    // Destruction goes through close(), so a run that never called close() still closes the
    // cursors and the database.
    close();
}

Database &Installation::database()
{
    return *m_database;
}

Cursor &Installation::articles()
{
    // Created on first use and then reused; openArticleTable() and databaseInfoLines() both go
    // through this accessor.
    if (!m_articles)
        m_articles = std::make_unique<Cursor>(*m_database, u"bank1"_s);
    return *m_articles;
}

Cursor &Installation::addresses()
{
    if (!m_addresses)
        m_addresses = std::make_unique<Cursor>(*m_database, u"adress"_s);
    return *m_addresses;
}

bool Installation::openArticleTable()
{
    return korvo::core::openArticleTable(articles(), m_ui);
}

bool Installation::openAddressTable()
{
    return korvo::core::openAddressTable(addresses(), m_ui);
}

bool Installation::databaseOpen() const
{
    return m_database->isOpen();
}

void Installation::loadConfiguration(Upgrade upgrade)
{
    m_ini.read(m_paths.home());
    // The store fills m_config, DBPfad included, so the shared folder's korvo.ini can only be
    // located after this call.
    m_store.load(m_paths.home(), m_ini.adminPassword);
    // korvo.ini of a shared database folder wins over the workstation's copy.
    if (m_config.DBPfad != m_paths.home() && !m_config.DBPfad.contains(u"://"_s))
        m_ini.read(m_paths.home(), m_config.DBPfad);
    // Once prepareEngine has succeeded, later loads only reread the files; while it keeps failing,
    // every load retries it.
    if (!m_configurationLoaded)
        prepareEngine(upgrade);
}

bool Installation::openDatabase()
{
    QString location = m_config.DBPfad;
    // A server from korvo.ini replaces DBPfad only while m_config.Pfad is empty.
    if (!m_ini.databaseServer.isEmpty() && m_config.Pfad.isEmpty())
        location = m_ini.databaseServer;
    // Same location already open: nothing is closed and the cursors stay as they are.
    if (m_database->isOpen() && m_database->location() == location)
        return true;
    // The cursors depend on the current connection, so they are closed before it.
    closeCursors();
    m_database->close();
    // A server address counts as existing; a folder counts only when the database file is already
    // in it.
    const bool existed = location.contains(u"://"_s)
        || QFileInfo::exists(QDir(location).filePath(Database::fileName()));
    if (!m_database->open(location)) {
        m_ui.showWarning(
            QCoreApplication::translate("Installation", "Die Datenbank kann nicht geöffnet werden:")
            + u"\n"_s + m_database->lastError());
        return false;
    }
    // A command that only reads never sets up a database it finds, not even an empty file.
    const bool mayCreate = !m_readOnlyRun || !existed;
    // Example: a read-only run on a folder that already holds an empty database file has existed
    // true and mayCreate false, so no tables are created; a normal run creates them whenever the
    // database reports itself new and writable.
    if (m_database->isNew() && !m_database->isReadOnly() && mayCreate
        && !m_database->createInitialTables()) {
        m_ui.showWarning(m_database->lastError());
        return false;
    }
    return true;
}

void Installation::prepareEngine(Upgrade upgrade)
{
    // Not while a main cursor is open; the configuration stays unloaded so the next load retries.
    if ((m_articles && m_articles->isOpen()) || (m_addresses && m_addresses->isOpen()))
        return;
    // On failure the warning has already been shown and m_configurationLoaded stays false.
    if (!openDatabase())
        return;
    // Runs on the freshly opened database, before any upgrade.
    continueUnreadableCounter();
    // Example: a stamp of "2017" with WhenStampOld upgrades; Upgrade::Never skips the upgrade
    // whatever the stamp.
    if (upgrade == Upgrade::WhenStampOld && m_config.Gversion != u"2018"_s)
        runUpgrade();
    // Set even when runUpgrade returned false, so a later loadConfiguration in the same run does
    // not repeat the upgrade.
    m_configurationLoaded = true;
}

void Installation::continueUnreadableCounter()
{
    // An empty name means auftrag.num was read and the counter needs no correction.
    const QString file = m_store.unreadableCounter();
    if (file.isEmpty())
        return;
    // Order numbers already handed out are in the backlog and the archives.
    const int highestUsed = ordercounter::highestInDatabase(*m_database, m_config.AufFix);
    // The bound keeps highestUsed + 1 from overflowing; e.g. AufVar 120 with a highest used 157
    // gives 158, while a highest used 90 leaves 120.
    if (highestUsed < std::numeric_limits<int>::max())
        m_config.AufVar = std::max(m_config.AufVar, highestUsed + 1);
    m_counterNote =
        u"%1 holds no readable order counter; it continues at %2, the highest number known "
        "from bank6.cfg, auftrag.num, the backlog and the archives."_s
            .arg(QDir::toNativeSeparators(file))
            .arg(m_config.AufVar);
}

QString Installation::databaseDescription() const
{
    return m_database->displayName();
}

QStringList Installation::databaseInfoLines()
{
    return korvo::core::databaseInfoLines(*m_database, articles(), m_ui);
}

bool Installation::runUpgrade()
{
    // A closed database is opened first, so the upgrade can also be called on its own.
    if (!m_database->isOpen() && !openDatabase())
        return false;
    closeCursors();
    m_ui.showNotice(Notice::databaseUpdateRunning());
    // The busy state is cleared before the report's warnings are shown, and the notice is hidden
    // only after them.
    m_ui.setBusy(true);
    const UpgradeReport report = SchemaUpgrade(*m_database).run();
    m_ui.setBusy(false);
    for (const QString &line : upgradeMessages(report))
        m_ui.showWarning(line);
    m_ui.hideNotice();
    // A missing main table is not "up to date": without the stamp the upgrade runs again.
    if (!report.upgraded())
        return false;
    // A configuration that could not be written is a failed upgrade; one that was not
    // read is deliberately left alone.
    if (!m_store.save() && !m_store.writeError().isEmpty())
        return false;
    m_config.Gversion = u"2018"_s;
    return true;
}

void Installation::closeCursors()
{
    if (m_articles)
        m_articles->close();
    if (m_addresses)
        m_addresses->close();
}

void Installation::close()
{
    closeCursors();
    // The cursors are destroyed before the database closes, so articles() and addresses() build
    // new ones on their next use.
    m_articles.reset();
    m_addresses.reset();
    if (m_database)
        m_database->close();
}

} // namespace korvo::core

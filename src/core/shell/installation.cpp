#include "core/shell/installation.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/schemaupgrade.h"
#include "core/shell/language.h"
#include "core/shell/opening.h"
#include "core/shell/upgrademessages.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>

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
    close();
}

Database &Installation::database()
{
    return *m_database;
}

Cursor &Installation::articles()
{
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
    m_store.load(m_paths.home(), m_ini.adminPassword);
    // korvo.ini of a shared database folder wins over the workstation's copy.
    if (m_config.DBPfad != m_paths.home() && !m_config.DBPfad.contains(u"://"_s))
        m_ini.read(m_paths.home(), m_config.DBPfad);
    if (!m_configurationLoaded)
        prepareEngine(upgrade);
}

bool Installation::openDatabase()
{
    QString location = m_config.DBPfad;
    if (!m_ini.databaseServer.isEmpty() && m_config.Pfad.isEmpty())
        location = m_ini.databaseServer;
    if (m_database->isOpen() && m_database->location() == location)
        return true;
    closeCursors();
    m_database->close();
    if (!m_database->open(location)) {
        m_ui.showWarning(QCoreApplication::translate("Installation", "Die Datenbank kann nicht geöffnet werden:")
                       + u"\n"_s + m_database->lastError());
        return false;
    }
    if (m_database->isNew() && !m_database->isReadOnly() && !m_database->createInitialTables()) {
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
    if (!openDatabase())
        return;
    if (upgrade == Upgrade::WhenStampOld && m_config.Gversion != u"2018"_s)
        runUpgrade();
    m_configurationLoaded = true;
}

QStringList Installation::databaseInfoLines()
{
    return korvo::core::databaseInfoLines(*m_database, articles(), m_ui);
}

bool Installation::runUpgrade()
{
    if (!m_database->isOpen() && !openDatabase())
        return false;
    closeCursors();
    m_ui.showNotice(Notice::databaseUpdateRunning());
    m_ui.setBusy(true);
    const UpgradeReport report = SchemaUpgrade(*m_database).run();
    m_ui.setBusy(false);
    for (const QString &line : upgradeMessages(report))
        m_ui.showWarning(line);
    m_ui.hideNotice();
    // A missing main table is not "up to date": without the stamp the upgrade runs again.
    if (!report.upgraded())
        return false;
    m_store.save();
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
    m_articles.reset();
    m_addresses.reset();
    if (m_database)
        m_database->close();
}

} // namespace korvo::core

#pragma once

#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/korvoini.h"
#include "core/shell/localsettings.h"
#include "core/shell/paths.h"

#include <QStringList>

#include <memory>

namespace korvo::core {

class Cursor;
class Database;
class Language;
class UserInterface;

// One Korvo installation opened for a run: its folders, configuration files and database.
// The desktop program and the batch commands both go through it.
class Installation final
{
public:
    Installation(const Paths &paths, UserInterface &ui, Language &language);
    ~Installation();
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;

    const Paths &paths() const { return m_paths; }
    Config &config() { return m_config; }
    ConfigStore &configStore() { return m_store; }
    KorvoIni &ini() { return m_ini; }
    LocalSettings &localSettings() { return m_local; }
    Language &language() { return m_language; }
    UserInterface &ui() { return m_ui; }
    Database &database();

    // The article cursor on bank1 and the address cursor on adress, opened on demand with
    // openArticleTable() / openAddressTable(), which report a missing table.
    Cursor &articles();
    Cursor &addresses();
    bool openArticleTable();
    bool openAddressTable();

    enum class Upgrade {
        WhenStampOld,
        Never
    };
    // Loading the configuration: korvo.ini, bank6.cfg and auftrag.num, DBPfad, then the
    // engine preparation once per run, which opens the database and runs the
    // schema upgrade when the version stamp is not "2018". Login is the caller's.
    void loadConfiguration(Upgrade upgrade = Upgrade::WhenStampOld);
    // For a run that only reads (before loadConfiguration): an existing database without
    // tables, even an empty korvo.sqlite, is left as it is.
    void setReadOnlyRun(bool readOnly) { m_readOnlyRun = readOnly; }
    bool configurationLoaded() const { return m_configurationLoaded; }
    // The database opened at the engine preparation (false: its error was shown).
    bool databaseOpen() const;

    // Access control is in force.
    bool accessControlEnabled() const { return m_ini.accessControl; }

    // Set when auftrag.num could not be read: the counter continues at the highest number
    // known (files, backlog, archives) and this says so. Empty otherwise.
    QString counterNote() const { return m_counterNote; }

    // The database information lines (the text of the information window).
    QStringList databaseInfoLines();
    // Where the data is, for the status line: the database file, or "PostgreSQL-Server
    // host:port, Datenbank name" (never a password).
    QString databaseDescription() const;
    // The schema upgrade, its messages shown, then the configuration saved with the stamp
    // "2018". False (and no stamp) when a statement failed, a main table is missing, or
    // bank6.cfg / auftrag.num could not be written (configStore().writeError() says why).
    bool runUpgrade();

    // Closes the tables (end of the run).
    void close();
    // Closes the two main cursors (before their tables change shape).
    void closeCursors();

private:
    void prepareEngine(Upgrade upgrade);
    bool openDatabase();
    void continueUnreadableCounter();

    Paths m_paths;
    UserInterface &m_ui;
    Language &m_language;
    Config m_config;
    ConfigStore m_store;
    KorvoIni m_ini;
    LocalSettings m_local;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Cursor> m_articles;
    std::unique_ptr<Cursor> m_addresses;
    bool m_configurationLoaded = false;
    bool m_readOnlyRun = false;
    QString m_counterNote;
};

} // namespace korvo::core

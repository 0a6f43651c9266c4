#pragma once

#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/korvoini.h"
#include "core/shell/localsettings.h"
#include "core/shell/paths.h"

#include <QStringList>

#include <memory>

namespace korvo::core {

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

    // Loading the configuration: bank6.cfg, auftrag.num and korvo.ini, DBPfad, then the
    // engine preparation once per run (BDE_dir), which runs the schema upgrade when the
    // version stamp is not "2018". Login is the caller's (see loginNeeded()).
    void loadConfiguration();
    bool cfgOK() const { return m_cfgOK; }

    // Access control is in force.
    bool BKS() const { return m_ini.BKS; }

    // The database information lines (the text of the information window).
    QStringList databaseInfoLines();
    // upd followed by cfgspeichern when it ran through. False when a statement failed.
    bool runUpgrade();

    // Closes the tables (end of the run).
    void close();

private:
    void prepareEngine(); // BDE_dir

    Paths m_paths;
    UserInterface &m_ui;
    Language &m_language;
    Config m_config;
    ConfigStore m_store;
    KorvoIni m_ini;
    LocalSettings m_local;
    std::unique_ptr<Database> m_database;
    bool m_cfgOK = false;
};

} // namespace korvo::core

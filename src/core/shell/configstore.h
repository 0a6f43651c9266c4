#pragma once

#include "core/shell/config.h"

#include <QString>

namespace korvo::core {

class Language;

// Reads and writes bank6.cfg and auftrag.num in the home (Pfadexe) and, when a separate
// database folder Pfad is set, in that folder too.
class ConfigStore final
{
public:
    ConfigStore(Config &config, Language &language);

    // Loading the configuration: files, order counter, font, language, database location
    // and folders (engine preparation and login are the caller's: see Installation).
    // programFolder ends with '/'. adminDefault is the built-in default administrator
    // password (a korvo.ini setting) that an empty PWort3 becomes.
    void load(const QString &programFolder, const QString &adminDefault);

    // Writes bank6.cfg anew, then the order number and the database-folder copy.
    // Refuses (returns false, writes nothing) when the last load found a bank6.cfg that it
    // could not read, so that defaults never overwrite a user's file.
    bool save();
    // Writes auftrag.num in the home and, if separate, the database folder.
    bool saveOrderNumber();

    // The 186 lines of bank6.cfg as save() writes them.
    QStringList lines() const;

    // Why the last save() or saveOrderNumber() could not write a file (empty when they could).
    QString writeError() const { return m_writeError; }

    // The auftrag.num whose counter could not be read at the last load (empty when it
    // could); AufVar then holds the highest number the files still show.
    QString unreadableCounter() const { return m_unreadableCounter; }

    bool fileFound() const { return m_fileFound; }
    // The home's bank6.cfg exists but could not be read: save() refuses to replace it.
    bool readFailed() const { return m_readFailed; }
    // Why the home's bank6.cfg found at the last load is damaged (unreadable, empty, binary
    // or cut short) and what to do; empty when it is whole or there is none. A batch run
    // that would write it stops on this.
    QString readProblem() const { return m_readProblem; }

private:
    void setDefaults(const QString &adminDefault);
    void readFile(const QStringList &lines, const QString &adminDefault);
    void readNumber(const QString &folder);
    void applyFont();
    void applyFolders();
    // Pfad as a separate local folder for the copies, with a trailing '/'; empty when Pfad
    // is empty, the home, a server address or no existing folder on this machine.
    QString sharedFolder() const;
    // writeLines that keeps the first failure in m_writeError.
    bool writeFile(const QString &path, const QStringList &fileLines);

    Config &m_config;
    Language &m_language;
    bool m_fileFound = false;
    bool m_readFailed = false;
    // Files that exist but could not be read at the last load: never overwritten.
    QStringList m_unreadable;
    QString m_writeError;
    QString m_readProblem;
    QString m_unreadableCounter;
    int m_legibleCounter = 0;
};

} // namespace korvo::core

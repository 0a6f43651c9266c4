#pragma once

#include <QString>

namespace korvo::core {

// Maps Korvo's folders onto the file system.
//  - home: the program folder of an installation (bank6.cfg, auftrag.num, the default
//    database, Bilder/, Dokumente/, Report/). ~/.local/share/korvo/ or --home DIR.
//  - local folder: per-workstation files (Korvo.cfg, grid layouts, local templates).
//    ~/.config/korvo/ through QStandardPaths.
// Folder strings always end with '/'.
class Paths final
{
public:
    // Uses homeOverride when not empty, else the standard data location.
    explicit Paths(const QString &homeOverride = QString());

    QString home() const { return m_home; }
    QString localFolder() const { return m_local; }

    // Creates home and the local folder when missing; failures are ignored.
    void ensureFolders() const;

    static QString withTrailingSlash(const QString &folder);

private:
    QString m_home;
    QString m_local;
};

} // namespace korvo::core

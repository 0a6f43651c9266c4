/*
 * Works out the home and per-workstation folders from an optional override and the platform's
 * standard locations, ending each with '/'.
 */
#include "core/shell/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace korvo::core {

Paths::Paths(const QString &homeOverride)
{
    if (!homeOverride.isEmpty()) {
        // A relative override is resolved against the current working directory.
        m_home = withTrailingSlash(QDir(homeOverride).absolutePath());
    } else {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        m_home = withTrailingSlash(data + QStringLiteral("/korvo"));
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    m_local = withTrailingSlash(config + QStringLiteral("/korvo"));
}

void Paths::ensureFolders() const
{
    QDir().mkpath(m_home);
    QDir().mkpath(m_local);
}

QString Paths::withTrailingSlash(const QString &folder)
{
    // An empty folder stays empty rather than becoming "/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace korvo::core

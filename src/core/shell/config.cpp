/*
 * Treats a path as a server address when it contains "://", and gives a folder a trailing
 * separator, using a backslash only when the path has backslashes and no '/'.
 */
#include "core/shell/config.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

bool Config::isServerAddress(const QString &path)
{
    return path.contains("://"_L1);
}

QString Config::withSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    const bool windowsPath = folder.contains(u'\\') && !folder.contains(u'/');
    return folder + (windowsPath ? u'\\' : u'/');
}

} // namespace korvo::core

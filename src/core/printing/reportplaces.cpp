/*
 * Holds the folders where template files are searched and finds templates in them: the program
 * folder, its Report subfolder and the local folder, plus the built-in resource folder. Folder
 * paths are kept with a trailing slash so file names can be appended directly.
 */
#include "core/printing/reportplaces.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString withSlash(const QString &folder)
{
    // An empty folder stays empty, so fileIn() and templatesIn() refuse it instead of searching
    // "/".
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

} // namespace

ReportPlaces::ReportPlaces(const QString &programFolder, const QString &localFolder)
    : m_program(withSlash(programFolder))
    , m_local(withSlash(localFolder))
{ }

QStringList ReportPlaces::folders() const
{
    // An empty program folder yields the relative path "Report/" as the second entry.
    return {m_program, m_program + u"Report/"_s, m_local};
}

QString ReportPlaces::builtInFolder()
{
    return u":/reports/"_s;
}

QStringList ReportPlaces::builtInNames()
{
    return templatesIn(builtInFolder());
}

QString ReportPlaces::builtIn(const QString &name)
{
    return fileIn(builtInFolder(), name);
}

QString ReportPlaces::fileIn(const QString &folder, const QString &name)
{
    // A name with a slash is refused, so only a file directly in the folder can be found.
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/'))
        return {};
    const QString exact = folder + name;
    if (QFileInfo(exact).isFile())
        return exact;
    // When the exact name is not a file, the first entry equal to it ignoring case is taken, e.g.
    // FRARCHIV.FR3 finds frArchiv.fr3.
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return {};
}

QStringList ReportPlaces::templatesIn(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    // Hidden and system files are listed too, sorted by name ignoring case.
    dir.setNameFilters({u"*.fr3"_s});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace korvo::core

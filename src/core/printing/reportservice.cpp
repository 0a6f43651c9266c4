/*
 * Finds report templates in the configured places and loads them into the shared Report,
 * remembering where the last one came from so that the designer can save it back, and collecting
 * copies that could not be read. openDesigner and printArticle both go through loadReport and then
 * hand the report to the frontend when one is set.
 */
#include "core/printing/reportservice.h"

#include "core/printing/report.h"
#include "core/printing/reportfrontend.h"
#include "core/printing/reportlog.h"
#include "core/printing/templatexml.h"
#include "core/shell/userinterface.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvo::core {

ReportService::ReportService(Report &report, UserInterface &ui, const ReportPlaces &places)
    : m_report(report)
    , m_ui(ui)
    , m_places(places)
    , m_menu(places)
{ }

int ReportService::loadReport(const QString &reportName)
{
    // Starts at the three folders and drops one for each folder without a readable copy. Example:
    // copies in the program folder and the local folder, none in "Report/", gives 2, and the local
    // copy is loaded because it comes last in folders().
    int n = 3;
    m_unreadable.clear();
    std::optional<ReportTemplate> winner;
    QString winnerPath;
    for (const QString &folder : m_places.folders()) {
        const QString path = ReportPlaces::fileIn(folder, reportName);
        if (path.isEmpty()) {
            --n;
            continue;
        }
        QString error;
        std::optional<ReportTemplate> t = TemplateXml::readFile(path, &error);
        if (!t) {
            qCWarning(lcReport).noquote()
                << "report template" << path << "cannot be read:" << error;
            m_unreadable << QDir::toNativeSeparators(path) + u": "_s + error;
            --n;
            continue;
        }
        // There is no break, so a readable copy in a later folder replaces one found earlier.
        winner = std::move(t);
        winnerPath = path;
    }
    if (!winner) {
        const QString builtIn = ReportPlaces::builtIn(reportName);
        if (!builtIn.isEmpty()) {
            QString error;
            winner = TemplateXml::readFile(builtIn, &error);
            if (winner) {
                winnerPath = builtIn;
                // A built-in template counts as one place.
                n = 1;
            } else {
                qCWarning(lcReport).noquote()
                    << "built-in report template" << builtIn << "cannot be read:" << error;
            }
        }
    }
    // Also reached when a built-in copy exists but cannot be read; the report then keeps the
    // template it already had.
    if (!winner) {
        m_ui.showNotice(Notice::reportNotFound(reportName));
        return 0;
    }
    m_report.setTemplate(*winner, winnerPath);
    m_loadedPath = winnerPath;
    return n;
}

bool ReportService::loadedBuiltIn() const
{
    return m_loadedPath.startsWith(ReportPlaces::builtInFolder());
}

QString ReportService::savePath() const
{
    return savePathFor(m_loadedPath);
}

QString ReportService::savePathFor(const QString &templateFile) const
{
    // Resource paths are read-only, so a built-in template keeps its file name but is saved in the
    // local folder.
    if (templateFile.startsWith(ReportPlaces::builtInFolder()))
        return m_places.localFolder() + QFileInfo(templateFile).fileName();
    return templateFile;
}

bool ReportService::openDesigner(const QString &title)
{
    if (loadReport(title) == 0)
        return false;
    if (m_runTimeData) {
        // The data are looked up by the file name alone, so a title given with a folder still
        // matches.
        for (const std::shared_ptr<ReportDataSet> &dataSet :
             m_runTimeData(QFileInfo(title).fileName()))
            m_report.setDataSet(dataSet);
    }
    if (m_frontend)
        m_frontend->design(m_report, savePath());
    return true;
}

bool ReportService::printArticle(const QString &pictureFolder)
{
    // The current folder is changed only to an existing directory; relative file names opened
    // while the report loads and shows resolve against it.
    if (!pictureFolder.isEmpty() && QFileInfo(pictureFolder).isDir())
        QDir::setCurrent(pictureFolder);
    const bool found = loadReport(u"frArtikel.fr3"_s) > 0;
    if (found && m_frontend)
        m_frontend->showPreview(m_report);
    // Restored whether or not the template was found.
    if (!m_places.programFolder().isEmpty() && QFileInfo(m_places.programFolder()).isDir())
        QDir::setCurrent(m_places.programFolder());
    return found;
}

} // namespace korvo::core

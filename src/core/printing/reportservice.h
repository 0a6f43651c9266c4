#pragma once

#include "core/printing/reportmenumodel.h"
#include "core/printing/reportplaces.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace korvo::core {

class Report;
class ReportDataSet;
class ReportFrontend;
class UserInterface;

// The main window's report services: loading a template by name from the places,
// opening the designer, the article printout and the report menu's
// entries. Holds no windows itself; the frontend shows them.
class ReportService final
{
public:
    ReportService(Report &report, UserInterface &ui, const ReportPlaces &places);

    void setFrontend(ReportFrontend *frontend) { m_frontend = frontend; }
    ReportFrontend *frontend() const { return m_frontend; }
    Report &report() { return m_report; }
    const ReportPlaces &places() const { return m_places; }

    // Loads the template `reportName` (a file name, no folder) into the report and returns
    // how many of the three places held a loadable copy; the last one wins (local folder
    // before "Report/" before the program folder). When none does, the built-in template
    // of that name is loaded and 1 returned. 0: not found anywhere; the notification
    // "Report <name> nicht gefunden !" is shown and the loaded template is left as it was.
    int loadReport(const QString &reportName);
    // Where the last successful loadReport() took the template from (a file or ":/reports/...").
    QString loadedPath() const { return m_loadedPath; }
    // The templates of that name the last loadReport() found but could not read ("path:
    // reason"), passed over for the next place or the built-in one.
    QStringList unreadableTemplates() const { return m_unreadable; }
    bool loadedBuiltIn() const;
    // Where the designer saves the loaded template: the file it came from, or for a
    // built-in template the local folder.
    QString savePath() const;
    // The same for a template file the report holds (a built-in one saves to the local
    // folder); empty for none.
    QString savePathFor(const QString &templateFile) const;

    // The data a template gets when it runs (a list report's rows from the current
    // database); none for a template whose data come from elsewhere.
    using RunTimeData =
        std::function<QList<std::shared_ptr<ReportDataSet>>(const QString &templateName)>;
    void setRunTimeData(RunTimeData source) { m_runTimeData = std::move(source); }

    // Loads the template and, when found, opens the designer on it, with the data the
    // template gets at run time, so that its preview shows real rows.
    bool openDesigner(const QString &title);

    // The article printout: the picture folder (when set and present) is the current folder
    // while "frArtikel.fr3" is loaded and shown; afterwards the program folder is.
    // The caller has set the data set "frxDBDataset2". False when the template is missing.
    bool printArticle(const QString &pictureFolder);

    ReportMenuModel &menu() { return m_menu; }

private:
    Report &m_report;
    UserInterface &m_ui;
    ReportPlaces m_places;
    ReportMenuModel m_menu;
    ReportFrontend *m_frontend = nullptr;
    QString m_loadedPath;
    RunTimeData m_runTimeData;
    QStringList m_unreadable;
};

} // namespace korvo::core

#pragma once

#include "core/printing/report.h"
#include "core/printing/reportdataset.h"
#include "core/printing/reportplaces.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvo::core {

class Database;

// List reports prepared without a window, for scheduled printing and mailing:
// "frVorschlag.fr3" over the basket, "frRueckstandG.fr3" over the backlog (the desktop's
// instant reports) and "frInventurliste.fr3" over the articles in stock.
class ReportBatch final
{
public:
    static QStringList reportNames();

    // Reads the data sets of the named report from the database. False with *error when
    // the report is not one of reportNames() or the data cannot be read. unitNames are
    // the quantity units for the "Einheit" field (BE 1..10). The inventory list is sorted
    // by article name, or with byStoragePlace by the index Lager as on the desktop; when
    // that index is missing it falls back to the name and says so in *note.
    static bool readDataSets(const QString &name, Database &db, const QStringList &unitNames,
                             QList<std::shared_ptr<ReportDataSet>> *dataSets, QString *error,
                             bool byStoragePlace = false, QString *note = nullptr);

    // The data sets a list report of reportNames() gets at run time, for the designer's
    // preview; none for another template or when the database cannot be read.
    static QList<std::shared_ptr<ReportDataSet>> runTimeDataSets(const QString &name, Database &db,
                                                                 const QStringList &unitNames);

    // Why pdfFile must not be written, nothing when it may: only a new name or a regular
    // file (a link to one counts), and in installationFolders (home, database folder, local
    // folder) only a PDF, never a file of the installation itself. "-" is standard output.
    static std::optional<QString> pdfTargetProblem(const QString &pdfFile,
                                                   const QStringList &installationFolders);
    // Loads the template through the places (the built-in one last), prepares it with the
    // data sets and writes the PDF. False with *error when the template is missing or
    // unreadable, or the file cannot be written; no file is left behind then. pdfFile "-"
    // writes the PDF to standard output. *notes gets a line for each own template of that
    // name that could not be read and was passed over. variables answers the user data set
    // (the order letters); without it the template's variables stay empty.
    static bool writePdf(const ReportPlaces &places, const QString &name,
                         const QList<std::shared_ptr<ReportDataSet>> &dataSets,
                         const QString &pdfFile, QString *error, QStringList *notes = nullptr,
                         const Report::VariableResolver &variables = {});
};

// `korvo --home DIR --report NAME --pdf FILE`: opens the installation in `home` (the
// default home when empty; a home that does not exist fails), reads the report's data and
// writes the PDF. NAME without an extension gets ".fr3". Messages go to
// standard error. Returns the exit code: 0 done, 1 failed.
int runReportBatch(const QString &home, const QString &name, const QString &pdfFile);

} // namespace korvo::core

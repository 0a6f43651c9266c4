#pragma once

#include "core/printing/reportdataset.h"
#include "core/printing/reportplaces.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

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
    // the quantity units for the "Einheit" field (BE 1..10).
    static bool readDataSets(const QString &name, Database &db, const QStringList &unitNames,
                             QList<std::shared_ptr<ReportDataSet>> *dataSets, QString *error);

    // Loads the template through the places (the built-in one last), prepares it with the
    // data sets and writes the PDF. False with *error when the template is missing or
    // unreadable, or the file cannot be written; no file is left behind then.
    static bool writePdf(const ReportPlaces &places, const QString &name,
                         const QList<std::shared_ptr<ReportDataSet>> &dataSets, const QString &pdfFile,
                         QString *error);
};

// `korvo --home DIR --report NAME --pdf FILE`: opens the installation in `home` (the
// default home when empty), reads the report's data and writes the PDF. Messages go to
// standard error. Returns the exit code: 0 done, 1 failed.
int runReportBatch(const QString &home, const QString &name, const QString &pdfFile);

} // namespace korvo::core

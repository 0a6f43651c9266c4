#include "core/printing/reportbatch.h"

#include "core/data/database.h"
#include "core/data/statements.h"
#include "core/printing/memorydataset.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/querydataset.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"
#include "core/printing/reportservice.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/messages.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

const QString kProposals = u"frVorschlag.fr3"_s;
const QString kBacklog = u"frRueckstandG.fr3"_s;
const QString kInventory = u"frInventurliste.fr3"_s;

std::shared_ptr<ReportDataSet> instantDataSet(const QList<OrderListLine> &lines, const QStringList &units)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const OrderListLine &l : lines) {
        const QString unit = l.be >= 1 && l.be <= units.size() ? units.at(int(l.be) - 1) : QString();
        rows << QVariantList{l.artikel, l.bestnr, l.hfirma, l.lfirma, l.preis.toDouble(), l.menge,
                             l.pe, l.be, QVariant(), unit};
    }
    return std::make_shared<MemoryDataSet>(u"Sofortbericht"_s, ReportCatalog::instantReportFields(), rows);
}

} // namespace

QStringList ReportBatch::reportNames()
{
    return {kProposals, kBacklog, kInventory};
}

bool ReportBatch::readDataSets(const QString &name, Database &db, const QStringList &unitNames,
                               QList<std::shared_ptr<ReportDataSet>> *dataSets, QString *error)
{
    dataSets->clear();
    Statements statements(db);
    if (name.compare(kProposals, Qt::CaseInsensitive) == 0 || name.compare(kBacklog, Qt::CaseInsensitive) == 0) {
        const bool proposals = name.compare(kProposals, Qt::CaseInsensitive) == 0;
        const auto lines = proposals ? statements.basketLines() : statements.backlogLines();
        if (!lines) {
            *error = statements.lastError();
            return false;
        }
        *dataSets << instantDataSet(*lines, unitNames);
        return true;
    }
    if (name.compare(kInventory, Qt::CaseInsensitive) == 0) {
        // The inventory list without criteria: every article with stock, by name.
        auto query = db.exec(u"SELECT * FROM bank1 WHERE Bestand >= 1 ORDER BY Artikel"_s);
        if (!query) {
            *error = db.lastError();
            return false;
        }
        QStringList fields;
        QList<QVariantList> rows;
        QueryDataSet::readAll(*query, &fields, &rows);
        *dataSets << std::make_shared<MemoryDataSet>(u"frxDBDataset2"_s, fields, rows);
        return true;
    }
    *error = u"\"%1\" is not a batch report; these are: %2"_s.arg(name, reportNames().join(u", "_s));
    return false;
}

bool ReportBatch::writePdf(const ReportPlaces &places, const QString &name,
                           const QList<std::shared_ptr<ReportDataSet>> &dataSets, const QString &pdfFile,
                           QString *error)
{
    Report report;
    ScriptedUserInterface quiet;
    ReportService service(report, quiet, places);
    if (service.LadeReport(name) == 0) {
        *error = u"Report "_s + name + u' ' + mainMsg(58);
        return false;
    }
    for (const auto &ds : dataSets)
        report.setDataSet(ds);
    const auto prepared = report.prepare();
    QString problem;
    if (!PdfExporter::write(*prepared, pdfFile, &problem)) {
        *error = u"%1: %2"_s.arg(QDir::toNativeSeparators(QFileInfo(pdfFile).absoluteFilePath()), problem);
        return false;
    }
    return true;
}

int runReportBatch(const QString &home, const QString &name, const QString &pdfFile)
{
    const auto fail = [](const QString &text) {
        std::fputs(QString(u"korvo: "_s + text + u'\n').toUtf8().constData(), stderr);
        return 1;
    };
    if (name.isEmpty() || pdfFile.isEmpty())
        return fail(u"--report NAME and --pdf FILE belong together"_s);

    Language language;
    const Paths paths(home);
    ConsoleUserInterface ui(stderr);
    Installation inst(paths, ui, language);
    inst.loadConfiguration(Installation::Upgrade::Never);
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; no report was written."_s);

    Session session;
    session.updateStrings();
    QList<std::shared_ptr<ReportDataSet>> dataSets;
    QString error;
    if (!ReportBatch::readDataSets(name, inst.database(), session.units(), &dataSets, &error))
        return fail(error);
    if (!ReportBatch::writePdf(ReportPlaces(paths.home(), paths.localFolder()), name, dataSets, pdfFile, &error))
        return fail(error);
    return 0;
}

} // namespace korvo::core

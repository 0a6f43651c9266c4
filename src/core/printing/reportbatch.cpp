/*
 * Runs list reports without a window and writes them as PDF. runReportBatch checks its arguments
 * and the home folder, opens the installation for a read-only run without upgrading it, refuses a
 * PDF target that pdfTargetProblem rejects, then reads the data with readDataSets and hands it to
 * writePdf; the target is checked before any data is read. readDataSets picks the data by template
 * name, ignoring case: basket or backlog lines become an in-memory data set, the inventory list a
 * database cursor. writePdf loads the template through ReportService and streams the prepared
 * pages into PdfExporter.
 */
#include "core/printing/reportbatch.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/sqlfilter.h"
#include "core/data/statements.h"
#include "core/printing/cursordataset.h"
#include "core/printing/memorydataset.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/printingmessages.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"
#include "core/printing/reportlog.h"
#include "core/printing/reportservice.h"
#include "core/shell/config.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// The template names reportNames() offers and readDataSets() matches, ignoring case.
const QString kProposals = u"frVorschlag.fr3"_s;
const QString kBacklog = u"frRueckstandG.fr3"_s;
const QString kInventory = u"frInventurliste.fr3"_s;

// Turns order list lines into one in-memory data set whose columns follow
// ReportCatalog::instantReportFields() by position, so the order of each row's values must match
// that list.
std::shared_ptr<ReportDataSet> instantDataSet(const QList<OrderListLine> &lines,
                                              const QStringList &units)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const OrderListLine &l : lines) {
        // Units are numbered from 1: quantityUnit 2 picks units[1]; 0 or a number past the list
        // gives an empty unit.
        const QString unit = l.quantityUnit >= 1 && l.quantityUnit <= units.size()
            ? units.at(int(l.quantityUnit) - 1)
            : QString();
        rows << QVariantList{
            l.name,     l.partNumber, l.manufacturer, l.supplier, l.unitPrice.toDouble(),
            l.quantity, l.priceUnit,  l.quantityUnit, QVariant(), unit};
    }
    return std::make_shared<MemoryDataSet>(u"Sofortbericht"_s, ReportCatalog::instantReportFields(),
                                           rows);
}

} // namespace

QStringList ReportBatch::reportNames()
{
    return {kProposals, kBacklog, kInventory};
}

bool ReportBatch::readDataSets(const QString &name, Database &db, const QStringList &unitNames,
                               QList<std::shared_ptr<ReportDataSet>> *dataSets, QString *error,
                               bool byStoragePlace, QString *note)
{
    // The list is cleared first, so on every false return it is left empty.
    dataSets->clear();
    Statements statements(db);
    if (name.compare(kProposals, Qt::CaseInsensitive) == 0
        || name.compare(kBacklog, Qt::CaseInsensitive) == 0) {
        const bool proposals = name.compare(kProposals, Qt::CaseInsensitive) == 0;
        // A failed read gives no lines; the error is taken from Statements.
        const auto lines = proposals ? statements.basketLines() : statements.backlogLines();
        if (!lines) {
            *error = statements.lastError();
            return false;
        }
        *dataSets << instantDataSet(*lines, unitNames);
        return true;
    }
    if (name.compare(kInventory, Qt::CaseInsensitive) == 0) {
        // The inventory list without criteria: every article with stock, in the order the
        // desktop's inventory list has (names compared without regard to case). The rows are
        // read when the report is prepared, and only the fields it prints: in that one pass,
        // so the cursor need not read the set of keys first.
        auto articles = std::make_unique<Cursor>(db, u"bank1"_s);
        // Only rows whose Bestand is at least 1 are read.
        SqlFilter inStock;
        inStock.add(u"Bestand"_s, SqlFilter::Op::GreaterOrEqual, 1);
        articles->setSqlFilter(inStock);
        articles->setOrder(byStoragePlace ? Cursor::Order::Lager : Cursor::Order::Artikl);
        // When ordering by storage place cannot be prepared, the reason goes to *note, if given,
        // and the cursor is prepared again ordered by article; only a failure of that second try
        // is an error.
        bool ready = articles->prepare();
        if (!ready && byStoragePlace) {
            if (note)
                *note = articles->lastError();
            articles->setOrder(Cursor::Order::Artikl);
            ready = articles->prepare();
        }
        if (!ready) {
            *error = articles->lastError();
            return false;
        }
        *dataSets << std::make_shared<CursorDataSet>(u"frxDBDataset2"_s, std::move(articles));
        return true;
    }
    *error =
        u"\"%1\" is not a batch report; these are: %2"_s.arg(name, reportNames().join(u", "_s));
    return false;
}

QList<std::shared_ptr<ReportDataSet>> ReportBatch::runTimeDataSets(const QString &name,
                                                                   Database &db,
                                                                   const QStringList &unitNames)
{
    QList<std::shared_ptr<ReportDataSet>> dataSets;
    // A template that is not a batch report gets no data sets, and the database is not touched.
    if (!reportNames().contains(name, Qt::CaseInsensitive))
        return dataSets;
    QString error;
    if (!readDataSets(name, db, unitNames, &dataSets, &error)) {
        // A read error is only logged; the preview then gets no data sets rather than a part of
        // them.
        qCWarning(lcReport).noquote() << "the data of" << name << "cannot be read:" << error;
        dataSets.clear();
    }
    return dataSets;
}

std::optional<QString> ReportBatch::pdfTargetProblem(const QString &pdfFile,
                                                     const QStringList &installationFolders)
{
    // "-" means standard output, where no file is replaced.
    if (pdfFile == u"-"_s)
        return std::nullopt;
    const QFileInfo target(pdfFile);
    const QString shown = QDir::toNativeSeparators(target.absoluteFilePath());
    // A name that neither exists nor is a link is a new file and may be written.
    if (!target.exists() && !target.isSymLink())
        return std::nullopt; // a new name
    // A device, a pipe or a folder would be replaced by a plain file; a dangling link would
    // create a file wherever it points.
    if (!target.exists() || !target.isFile())
        return u"%1 is not a regular file; no report was written."_s.arg(shown);
    // The link is resolved, so the suffix and folder checked are those of the file actually
    // written; a .pdf of any case may always be replaced.
    const QFileInfo real(target.canonicalFilePath());
    if (real.suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // Other files are refused when the folder that directly holds the resolved file is one of the
    // installation folders; a folder that does not exist has an empty canonical path and is passed
    // over.
    for (const QString &folder : installationFolders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == real.absolutePath())
            return u"%1 belongs to the Korvo installation; no report was written."_s.arg(shown);
    }
    return std::nullopt;
}

bool ReportBatch::writePdf(const ReportPlaces &places, const QString &name,
                           const QList<std::shared_ptr<ReportDataSet>> &dataSets,
                           const QString &pdfFile, QString *error, QStringList *notes,
                           const Report::VariableResolver &variables)
{
    Report report;
    SilentUserInterface quiet;
    ReportService service(report, quiet, places);
    // loadReport() returning 0 means no template was loaded.
    const bool loaded = service.loadReport(name) != 0;
    // The passed-over templates are reported before the missing-template check, so *notes is
    // filled even when loading fails.
    if (notes) {
        for (const QString &problem : service.unreadableTemplates())
            *notes << u"the template %1 cannot be read and was passed over; %2 is used instead."_s
                          .arg(problem,
                               loaded ? QDir::toNativeSeparators(service.loadedPath()) : u"none"_s);
    }
    if (!loaded) {
        *error = messages::reportNotFound(name);
        return false;
    }
    for (const auto &ds : dataSets)
        report.setDataSet(ds);
    // Without a resolver no user data set is attached.
    if (variables)
        report.setUserDataSet(ReportCatalog::userDataSetName(), ReportCatalog::userVariables(),
                              variables);
    // Each page goes into the PDF as soon as it is laid out and is not kept; the PDF writer
    // puts the page count in when it is finished, so the pages need not be counted first.
    const PdfExporter::Producer produce = [&report](const PdfExporter::PageSink &sink,
                                                    QString *problem) {
        return report
            .prepareInto([&sink](PreparedPage &&page) { sink(page); }, problem,
                         Report::PageCount::Later)
            .has_value();
    };
    const QString title = report.reportTemplate().title;
    QString problem;
    // For standard output the whole PDF is built in memory first, so a failure while preparing
    // writes nothing to stdout.
    if (pdfFile == u"-"_s) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!PdfExporter::write(title, produce, buffer, &problem)) {
            *error = u"the PDF cannot be written: %1"_s.arg(problem);
            return false;
        }
        const QByteArray &bytes = buffer.data();
        // A short write or a failing flush counts as failure, so a full pipe or closed output
        // gives exit code 1.
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
                != std::size_t(bytes.size())
            || std::fflush(stdout) != 0) {
            *error = u"the PDF cannot be written to standard output"_s;
            return false;
        }
        return true;
    }
    if (!PdfExporter::write(title, produce, pdfFile, &problem)) {
        *error = u"the PDF file %1 cannot be written: %2"_s.arg(
            QDir::toNativeSeparators(QFileInfo(pdfFile).absoluteFilePath()), problem);
        return false;
    }
    return true;
}

int runReportBatch(const QString &home, const QString &name, const QString &pdfFile)
{
    // Every failure is one line prefixed "korvo: " on standard error and gives exit code 1.
    const auto fail = [](const QString &text) {
        std::fputs(QString(u"korvo: "_s + text + u'\n').toUtf8().constData(), stderr);
        return 1;
    };
    if (name.isEmpty() || pdfFile.isEmpty())
        return fail(u"--report NAME and --pdf FILE belong together"_s);
    // "frVorschlag" is taken as "frVorschlag.fr3".
    const QString templateName = QFileInfo(name).suffix().isEmpty() ? name + u".fr3"_s : name;

    Language language;
    const Paths paths(home);
    // A report never sets up a new installation: a mistyped home is an error.
    if (!QFileInfo(paths.home()).isDir())
        return fail(u"%1 does not exist; no report was written."_s.arg(
            QDir::toNativeSeparators(paths.home())));
    ConsoleUserInterface ui(stderr);
    Installation inst(paths, ui, language);
    inst.setReadOnlyRun(true);
    inst.loadConfiguration(Installation::Upgrade::Never);
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; no report was written."_s);

    // The folders a non-PDF target may not sit in: the home, its Report folder, the local folder
    // and, for a database folder given as a path rather than with "://", that folder and its
    // Report folder.
    QStringList installationFolders{paths.home(), paths.home() + u"Report"_s, paths.localFolder()};
    const QString databaseFolder = inst.config().DBPfad;
    if (!databaseFolder.isEmpty() && !databaseFolder.contains(u"://"_s))
        installationFolders << databaseFolder << databaseFolder + u"/Report"_s;
    if (const auto problem = ReportBatch::pdfTargetProblem(pdfFile, installationFolders))
        return fail(*problem);

    Session session;
    session.updateStrings();
    QList<std::shared_ptr<ReportDataSet>> dataSets;
    QString error;
    QString note;
    const bool byStoragePlace = inst.config().DPos[7] == 1; // "sortiert nach: Lagerplatz"
    if (!ReportBatch::readDataSets(templateName, inst.database(), session.units(), &dataSets,
                                   &error, byStoragePlace, &note))
        return fail(error);
    // The fallback note is a warning only; the report is still written, sorted by article name.
    if (!note.isEmpty())
        std::fputs(
            QString(u"korvo: the inventory list is set to be sorted by storage place, but: "_s
                    + note + u" It is sorted by article name instead.\n"_s)
                .toUtf8()
                .constData(),
            stderr);
    QStringList notes;
    const bool written = ReportBatch::writePdf(ReportPlaces(paths.home(), paths.localFolder()),
                                               templateName, dataSets, pdfFile, &error, &notes);
    // Notes about passed-over templates are printed before the error, also when writing failed.
    for (const QString &line : notes)
        std::fputs(QString(u"korvo: "_s + line + u'\n').toUtf8().constData(), stderr);
    if (!written)
        return fail(error);
    return 0;
}

} // namespace korvo::core

/*
 * Runs the two ordering commands of the batch. checkReorder applies the reorder rule to every
 * article and prints how many entered the basket. executeOrderBatch books one supplier's basket
 * lines as an order and prints the order number. With --pdf, it first writes the order letter
 * using the order counter it expects and hands that counter to executeOrder. If the booking
 * reports that the number changed, the letter is rewritten with a fresh counter and the booking is
 * tried again, up to five more times. writeOrderLetter gathers the order lines, the supplier's
 * address and the report variables and passes them to ReportBatch::writePdf.
 */
#include "app/cli/orderbatch.h"
#include "app/cli/batchoutput.h"

#include "core/data/database.h"
#include "core/ordering/order.h"
#include "core/ordering/orderexecution.h"
#include "core/ordering/orderingmessages.h"
#include "core/ordering/orderlist.h"
#include "core/ordering/orderreportvariables.h"
#include "core/ordering/reorder.h"
#include "core/printing/querydataset.h"
#include "core/printing/reportbatch.h"
#include "core/printing/reportplaces.h"
#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/installation.h"
#include "core/shell/localsettings.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The order letter as the order page prints it for the "Standard" output: the lines of the
// order, the supplier's address and the order's report variables.
bool writeOrderLetter(core::Installation &inst, const core::OrderRequest &request,
                      const QString &number, const core::KeyedResult &listed, core::Money sum,
                      const QString &pdfFile, QString *error)
{
    // The lines are read back by key from bank1.
    core::Database &db = inst.database();
    const core::Dialect &d = db.dialect();
    // One "?" per key, so the keys are bound rather than put into the text. Three keys give "IN
    // (?, ?, ?)".
    QStringList marks;
    QVariantList keys;
    for (qint64 key : listed.keys) {
        marks << u"?"_s;
        keys << key;
    }
    // Sorted by article name without regard to case, then by Nr, so that equal names keep a fixed
    // order.
    auto orderLines = core::QueryDataSet::fromStatement(
        db, u"frxDBDataset1"_s,
        u"SELECT * FROM bank1 WHERE Nr IN (%1) ORDER BY %2, Nr"_s.arg(
            marks.join(u", "_s), d.orderNoCase(d.quote(u"Artikel"_s))),
        keys);
    // The first supplier, by name, whose Lieferant starts with the given text, ignoring case.
    // escapeLike keeps LIKE wildcards in the name literal. "Meier" matches both "Meier" and "Meier
    // & Sohn", and ORDER BY with LIMIT 1 takes "Meier".
    auto address = core::QueryDataSet::fromStatement(
        db, u"frxDBDataset3"_s,
        u"SELECT * FROM adress WHERE %1 ORDER BY Lieferant LIMIT 1"_s.arg(
            d.likeNoCase(u"Lieferant"_s, u"?"_s)),
        {QString(core::Dialect::escapeLike(request.supplier) + u'%')});

    core::Config &config = inst.config();
    core::Session session;
    // The units passed below come from this session after its strings are updated.
    session.updateStrings();
    // Starts from the configured values, then sets this order's number, cost centre, remark (as
    // commission) and sum.
    core::OrderReportValues values = core::OrderReportValues::fromConfig(config);
    values.orderNumber = number;
    values.costCentre = request.costCentre;
    values.commission = request.remark;
    values.sum = core::orderSumText(sum);
    const core::OrderReportVariables variables(values, session.units(),
                                               core::OrderReportVariables::unitOf(orderLines));

    // A blank or whitespace-only setting falls back to frBestellung.fr3.
    QString templateName = inst.localSettings().orderTemplate().trimmed();
    if (templateName.isEmpty())
        templateName = u"frBestellung.fr3"_s;
    QStringList notes;
    const core::Paths &paths = inst.paths();
    // The template is looked up from the home and local folders. Notes are printed even when
    // writing fails.
    const bool written = core::ReportBatch::writePdf(
        core::ReportPlaces(paths.home(), paths.localFolder()), templateName, {orderLines, address},
        pdfFile, error, &notes, variables.resolver());
    for (const QString &line : notes)
        printLine(stderr, u"korvo: "_s + line);
    return written;
}

} // namespace

// Refuses before touching anything when the database cannot be opened.
int checkReorder(core::Installation &inst)
{
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; nothing was changed."_s);
    // An empty optional means the rule could not be applied. failBooking then reports a lock
    // timeout as nothing booked.
    const auto entered = core::reorder::applyToAll(inst.database());
    if (!entered)
        return failBooking(inst.database(), inst.database().lastError());
    // Only the count goes to standard output, so a script can read it directly.
    printLine(stdout, QString::number(*entered));
    return 0;
}

int executeOrderBatch(core::Installation &inst, const CommandLine &cl)
{
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; nothing was ordered."_s);
    // Reads the local settings, which supply the order template that writeOrderLetter uses.
    inst.localSettings().read(inst.paths().localFolder());
    core::Config &config = inst.config();
    // Overrides the configured requester before requesterFor derives the request's requester from
    // it. An empty given value overrides too.
    if (cl.requester)
        config.wer = *cl.requester; // as "Weiter" takes the page's requester
    const bool withoutSpecials = config.optionFlags().searchWithoutSpecials;

    core::OrderRequest request;
    request.supplier = cl.supplier;
    request.output = core::OrderOutput::Standard;
    request.requester = core::requesterFor(request.output, config.wer, config.BestellerT);
    request.costCentre = core::cutCostCentre(cl.costCentre);
    request.remark = cl.remark;
    request.today = QDate::currentDate();

    // Built from the given supplier text. An empty supplier term is refused before the basket is
    // read.
    core::OrderListFilter filter = core::OrderListFilter::forOrder(cl.supplier, withoutSpecials);
    if (filter.supplierTerm().isEmpty())
        return fail(core::messages::orderWithoutSupplier());

    // A term that is part of several suppliers' names would order them all as one supplier.
    // A name given whole orders that supplier alone.
    QString error;
    // The basket is read once. The letter, the retries and the supplier check all work from this
    // snapshot.
    const auto basket = core::readOrderLines(inst.database(), u"bank1"_s, &error, true);
    if (!basket)
        return failBooking(inst.database(), error);
    // Term "Meier" with suppliers "Meier" and "Meier & Sohn": named, so only "Meier" is ordered.
    // Term "Mei" with both suppliers: refused as ambiguous. Term "Mei" with only "Meier": ordered
    // by the term.
    const QStringList suppliers = core::suppliersOfOrder(*basket, filter);
    const bool named = std::any_of(suppliers.cbegin(), suppliers.cend(), [&](const QString &s) {
        return filter.comparisonText(s) == filter.supplierTerm();
    });
    if (named) {
        request.exactSupplier = true;
        filter.setSupplierExact(true);
    } else if (suppliers.size() > 1) {
        return fail(core::messages::supplierAmbiguous(cl.supplier, suppliers));
    }

    // Stays empty without --pdf, so executeOrder is then given no counter from a letter.
    std::optional<int> printedCounter;
    if (!cl.pdfFile.isEmpty()) {
        // The home, its Report folder and the local folder. The database folder is added only when
        // DBPfad is a plain path, not an address containing "://".
        QStringList folders{inst.paths().home(), inst.paths().home() + u"Report"_s,
                            inst.paths().localFolder()};
        const QString databaseFolder = config.DBPfad;
        if (!databaseFolder.isEmpty() && !databaseFolder.contains(u"://"_s))
            folders << databaseFolder << databaseFolder + u"/Report"_s;
        if (const auto problem = core::ReportBatch::pdfTargetProblem(cl.pdfFile, folders))
            return fail(*problem);

        // The accepted lines, their keys and their sum are checked before a number is taken, so an
        // empty basket or an oversized sum fails with nothing written.
        const QList<core::OrderLine> lines = core::acceptedLines(*basket, filter);
        core::KeyedResult listed;
        for (const core::OrderLine &line : lines)
            listed.keys << line.key;
        if (listed.keys.isEmpty())
            return fail(core::messages::noBasketLines(cl.supplier));
        const std::optional<core::Money> sum = core::orderSum(lines);
        if (!sum)
            return fail(core::messages::orderValueTooLarge());
        // The letter carries the number this counter gives. executeOrder receives the same
        // counter, so the letter and the booking can be compared.
        printedCounter = core::nextOrderCounter(inst.database(), config.AufFix, config.AufVar);
        // The letter comes before the booking, so a failure here leaves nothing ordered.
        if (!writeOrderLetter(inst, request, core::orderNumber(config.AufFix, *printedCounter),
                              listed, *sum, cl.pdfFile, &error))
            return fail(error + u" Nothing was ordered."_s);
    }

    QString counterError;
    core::OrderResult result =
        core::executeOrder(inst.database(), config, inst.configStore(), request, withoutSpecials,
                           &counterError, printedCounter);
    // Another workstation took the letter's number meanwhile: the letter is written again
    // with the next one, so that letter and booking always agree.
    for (int attempt = 0;
         attempt < 5 && result.failure == core::OrderResult::Failure::NumberChanged; ++attempt) {
        // The lines are worked out again from the same basket, not read again from the database.
        const QList<core::OrderLine> lines = core::acceptedLines(*basket, filter);
        core::KeyedResult listed;
        for (const core::OrderLine &line : lines)
            listed.keys << line.key;
        printedCounter = core::nextOrderCounter(inst.database(), config.AufFix, config.AufVar);
        if (!writeOrderLetter(inst, request, core::orderNumber(config.AufFix, *printedCounter),
                              listed, core::orderSum(lines).value_or(core::Money()), cl.pdfFile,
                              &error))
            return fail(error + u" Nothing was ordered."_s);
        // Each retry books against the newly written letter's counter.
        result = core::executeOrder(inst.database(), config, inst.configStore(), request,
                                    withoutSpecials, &counterError, printedCounter);
    }
    // failBooking turns a lock timeout into its own message that says nothing was booked.
    if (!result.ok())
        return failBooking(inst.database(), result.error);
    // The order stands, so the exit code stays 0, and this is only a warning on standard error.
    if (!counterError.isEmpty())
        printLine(stderr,
                  u"korvo: the order is booked, but auftrag.num cannot be written: "_s
                      + counterError);
    // With the letter on standard output the number goes to standard error.
    printLine(cl.pdfFile == u"-"_s ? stderr : stdout, result.orderNumber);
    return 0;
}

} // namespace korvo::app

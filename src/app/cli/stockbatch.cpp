#include "app/cli/stockbatch.h"
#include "app/cli/batchoutput.h"

#include "core/articles/articlesearch.h"
#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/deliveries/backlogarchive.h"
#include "core/deliveries/deliverymessages.h"
#include "core/deliveries/receipt.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/stock/withdrawal.h"

#include <QDate>
#include <QSqlQuery>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The scan field searches only texts of this length.
constexpr int shortestSearchCode = 5;
constexpr int longestSearchCode = 13;

struct FoundArticle
{
    std::optional<qint64> nr;
    QString problem; // why no single article was found
};

// The article of a code: by barcode straight in the table (no search index is loaded for
// it), else as the scan field searches.
FoundArticle findArticle(core::Installation &inst, const QString &code)
{
    core::Database &db = inst.database();
    auto q = db.exec(u"SELECT Nr FROM bank1 WHERE Barcode = ? ORDER BY Nr LIMIT 2"_s, {code});
    if (!q)
        return {std::nullopt, db.lastError()};
    QList<qint64> byBarcode;
    while (q->next())
        byBarcode.append(q->value(0).toLongLong());
    q.reset();
    if (byBarcode.size() == 1)
        return {byBarcode.first(), {}};
    if (byBarcode.size() > 1)
        return {std::nullopt, u"more than one article has the barcode \"%1\"."_s.arg(code)};

    if (code.size() < shortestSearchCode || code.size() > longestSearchCode)
        return {std::nullopt, u"no article has the barcode \"%1\"."_s.arg(code)};
    core::Session session;
    core::ArticleSearch search(inst.articles(), inst.config(), session, inst.ui());
    if (!search.begin())
        return {std::nullopt, search.lastError()};
    if (search.textSearch(code, QString()) != core::ArticleSearch::Terms::Search)
        return {std::nullopt, u"no article found for \"%1\"."_s.arg(code)};
    const QList<qint64> &keys = search.result().keys;
    if (keys.isEmpty())
        return {std::nullopt, u"no article found for \"%1\"."_s.arg(code)};
    if (keys.size() > 1)
        return {
            std::nullopt,
            u"%1 articles found for \"%2\"; give a code that finds exactly one."_s.arg(keys.size())
                .arg(code)};
    return {keys.first(), {}};
}

} // namespace

int receiveBatch(core::Installation &inst, const CommandLine &cl)
{
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; nothing was booked."_s);
    core::Database &db = inst.database();

    core::ReceiptInput input;
    if (cl.quantity == u"all"_s) {
        input.action = core::ReceiptAction::All;
    } else if (cl.quantity == u"cancel"_s) {
        input.action = core::ReceiptAction::Cancel;
    } else {
        input.quantityText = cl.quantity;
        // An empty quantity closes the window without a change; here it is a mistake.
        if (cl.quantity.isEmpty())
            return fail(core::messages::receiptQuantityInvalid());
    }
    const auto key = core::receipt::findOpenLine(db, cl.orderNumber, cl.articleName);
    if (!key)
        return failBooking(db, core::messages::noOpenBacklogLine(cl.orderNumber, cl.articleName));

    const QDate today = QDate::currentDate();
    core::ReceiptOptions options;
    options.today = today;
    // The receipt and the archiving of the lines it completes are one booking: killed in
    // between, the closed line would stay in the backlog with nothing to archive it.
    core::Transaction transaction(db);
    if (!transaction.isActive())
        return failBooking(db,
                           u"the database cannot be changed: "_s + db.lastError()
                               + u"; nothing was booked."_s);
    const core::ReceiptResult r = core::receipt::receive(db, *key, input, options);
    switch (r.outcome) {
    case core::ReceiptResult::Outcome::Booked:
        break;
    case core::ReceiptResult::Outcome::LineMissing:
        return fail(core::messages::noOpenBacklogLine(cl.orderNumber, cl.articleName));
    default:
        // Refused, or stock without its article: the transaction leaves everything as it was.
        return failBooking(db, r.message);
    }
    const auto archived = core::backlogarchive::archiveCompleteLines(db, today);
    if (!archived)
        return failBooking(db,
                           u"the complete lines could not be archived: "_s + db.lastError()
                               + u"; nothing was booked."_s);
    if (!transaction.commit())
        return failBooking(
            db, u"the receipt cannot be saved: "_s + db.lastError() + u"; nothing was booked."_s);

    const QString line = u"order %1, article \"%2\""_s.arg(cl.orderNumber, cl.articleName);
    if (r.cancelled)
        printLine(stdout, u"cancelled: %1"_s.arg(line));
    else
        printLine(stdout,
                  u"received %1: %2; still open: %3"_s.arg(QString::number(r.received), line,
                                                           QString::number(r.stillOpen)));
    if (r.articleFound) {
        if (r.stockAdded != 0)
            printLine(stdout, u"stock raised by %1 to %2"_s.arg(r.stockAdded).arg(*r.stock));
        else
            printLine(stdout, u"stock unchanged: %1"_s.arg(*r.stock));
        if (r.deliveryDays)
            printLine(stdout, u"delivery time: %1 day(s)"_s.arg(*r.deliveryDays));
    } else {
        // A one-off article: no record, no stock to book (a stock without its article fails
        // the receipt above).
        printLine(stdout, u"no article record: stock not involved"_s);
    }
    if (*archived > 0)
        printLine(stdout,
                  u"archived %1 complete line(s) into %2"_s.arg(*archived).arg(
                      core::backlogarchive::tableName(today.year())));
    return 0;
}

int withdrawBatch(core::Installation &inst, const CommandLine &cl)
{
    if (!inst.databaseOpen())
        return fail(u"the database cannot be opened; nothing was withdrawn."_s);
    const FoundArticle found = findArticle(inst, cl.articleCode);
    if (!found.nr)
        return failBooking(inst.database(), found.problem);
    // An empty quantity closes the window without a change; here it is a mistake.
    const QString quantityText = cl.quantity.isEmpty() ? u" "_s : cl.quantity;
    const core::WithdrawalResult r =
        core::withdrawal::withdraw(inst.database(), *found.nr, quantityText);
    if (!r.withdrawn())
        return failBooking(inst.database(), r.message);
    printLine(stdout, u"stock: %1"_s.arg(r.stock));
    if (r.enteredBasket)
        printLine(stdout, u"the article entered the basket"_s);
    return 0;
}

} // namespace korvo::app

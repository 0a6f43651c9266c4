// The ordering passes on a workshop's database: the order-proposal rule over every article
// (goal: 10,000 articles under 55 ms, 100,000 under 300 ms) and the execution of an order of
// 500 lines (goal: under 100 ms). The backlog holds one line for every second article.
// Each pass runs inside a transaction that is rolled back, so every run sees the same data.
//
//   bench_ordering [runs] [folder]
//
// On a machine busy with other work, the wall time mostly measures waiting for a core;
// the CPU column does not.

#include "benchdata.h"

#include "core/data/database.h"
#include "core/ordering/orderexecution.h"
#include "core/ordering/reorder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

const QString benchSupplier = u"Bench Lieferant"_s;

// A backlog line for every second article, a few of them partly received.
bool addBacklog(Database &db)
{
    if (db.tableExists(u"rstand"_s))
        return true;
    return db.ensureTableLike(u"rstand"_s, u"bank1"_s)
        && db.execChange(u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Menge, LMenge, Bdatum,"
                         " Auftrag, Preis, PE, BE) SELECT Artikel, Bestnr, LFirma, 1 + Nr % 7,"
                         " Nr % 3, Bdatum, 'EL/' || (Nr % 900), Preis, PE, BE FROM bank1"
                         " WHERE Nr % 2 = 0"_s)
               .has_value();
}

// 500 basket lines at the benchmark's supplier.
bool addOrderLines(Database &db)
{
    return db
        .execChange(u"UPDATE bank1 SET LFirma = ?, Menge = 3 WHERE Nr % 200 = 1"_s, {benchSupplier})
        .has_value();
}

bool measureFolder(const QString &folder, int articles, int runs, bool withOrder)
{
    Database db;
    if (!db.open(folder, Database::OpenMode::ExistingOnly) || !addBacklog(db))
        return false;
    const QByteArray label = u"check-reorder, %1 articles"_s.arg(articles).toUtf8();
    int entered = 0;
    if (!korvo::bench::reportRolledBack(label.constData(), runs, db, [&] {
            const auto n = reorder::applyToAll(db);
            entered = n.value_or(0);
            return n.has_value();
        }))
        return false;
    std::printf("  (%d articles entered the basket)\n", entered);
    if (!withOrder)
        return true;

    if (!addOrderLines(db))
        return false;
    OrderRequest request;
    request.supplier = benchSupplier;
    request.requester = u"Bench"_s;
    request.today = QDate::currentDate();
    OrderExecutionOptions options;
    options.prefix = u"EL/"_s;
    options.counter = 1000;
    // The counter table exists after the first order of an installation.
    if (!db.execChange(u"CREATE TABLE IF NOT EXISTS auftragzaehler"
                       " (Nr INTEGER PRIMARY KEY, AufVar INTEGER NOT NULL, AufFix VARCHAR(15))"_s)
        || !db.execChange(u"INSERT OR IGNORE INTO auftragzaehler VALUES (1, 1000, 'EL/')"_s))
        return false;
    int lines = 0;
    const QByteArray orderLabel = u"order of 500 lines, %1 articles"_s.arg(articles).toUtf8();
    if (!korvo::bench::reportRolledBack(orderLabel.constData(), runs, db, [&] {
            const OrderResult r = executeOrder(db, request, options);
            lines = r.lines;
            if (!r.ok())
                db.setLastError(r.error);
            return r.ok();
        }))
        return false;
    std::printf("  (%d lines ordered)\n", lines);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir temp;
    const QString large = korvo::bench::articleFolder(argc, argv, temp);
    const QString small = korvo::bench::smallArticleFolder(temp);
    if (large.isEmpty() || small.isEmpty()) {
        std::fprintf(stderr, "cannot build the benchmark databases\n");
        return 1;
    }
    std::printf("%d runs each, after one warm-up run:\n", runs);
    if (!measureFolder(small, korvo::bench::kSmallArticles, runs, false)
        || !measureFolder(large, korvo::bench::kArticles, runs, true))
        return 1;
    std::printf("goals: check-reorder 10,000 under 55 ms, 100,000 under 300 ms;"
                " order of 500 lines under 100 ms\n");
    return 0;
}

// Goods receipt, withdrawal and archiving on a workshop's database: one receipt booked with
// the archive check of closing the list (goal: under 5 ms), one withdrawal with the
// order-proposal rule (under 2 ms), archiving 10,000 complete lines (under 1 s), and
// `korvo --withdraw` as a whole process on 100,000 articles (under 150 ms). The passes run on
// 10,000 and on 100,000 articles, with an open backlog line for every second article.
// The passes in the process run inside a transaction that is rolled back, so every run sees
// the same data; the process alternates a withdrawal and a return.
//
//   bench_stock [runs] [folder]

#include "benchdata.h"

#include "core/data/database.h"
#include "core/deliveries/backlogarchive.h"
#include "core/deliveries/receipt.h"
#include "core/stock/withdrawal.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// An open backlog line for every second article, and 10,000 complete ones when asked.
bool addBacklog(Database &db, bool completeLines)
{
    if (!db.ensureTableLike(u"rstand"_s, u"bank1"_s) || !db.execChange(u"DELETE FROM rstand"_s)
        || !db.execChange(u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge,"
                          " Bdatum, Auftrag) SELECT Artikel, Bestnr, LFirma, 5, 0, 4, Bdatum,"
                          " 'EL/' || (Nr % 900) FROM bank1 WHERE Nr % 2 = 0"_s))
        return false;
    if (!completeLines)
        return true;
    return db
        .execChange(u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge, Bdatum,"
                    " LDatum, Auftrag) SELECT Artikel, Bestnr, LFirma, 3, 3, 4, Bdatum, Bdatum,"
                    " 'EL/' || (Nr % 900) FROM bank1 WHERE Nr <= 10000"_s)
        .has_value();
}


bool measureInProcess(const QString &folder, int articles, int runs)
{
    std::printf("%d articles, a backlog line for every second one:\n", articles);
    Database db;
    // This year's archive exists after the first archiving of the year.
    if (!db.open(folder, Database::OpenMode::ExistingOnly) || !addBacklog(db, false)
        || !db.ensureTableLike(backlogarchive::tableName(QDate::currentDate().year()), u"rstand"_s))
        return false;
    auto q = db.exec(u"SELECT MIN(Nr) FROM rstand"_s);
    if (!q || !q->next())
        return false;
    const qint64 line = q->value(0).toLongLong();
    q.reset();
    if (!korvo::bench::reportRolledBack("receipt (line + article + archive check)", runs, db, [&] {
            const ReceiptResult r = receipt::receive(db, line, {ReceiptAction::All, {}, {}});
            return r.booked() && r.articleFound
                && backlogarchive::archiveCompleteLines(db).value_or(0) == 1;
        }))
        return false;

    // An article that the withdrawal puts into the basket.
    if (!db.execChange(u"UPDATE bank1 SET Bestand = 5, Mindest = 2, Nmenge = 10, Menge = 0"
                       " WHERE Nr = 3"_s))
        return false;
    if (!korvo::bench::reportRolledBack("withdrawal with the order-proposal rule", runs, db, [&] {
            const WithdrawalResult r = withdrawal::withdraw(db, 3, u"5"_s);
            return r.withdrawn() && r.enteredBasket;
        }))
        return false;

    if (!addBacklog(db, true))
        return false;
    return korvo::bench::reportRolledBack("archiving 10,000 complete lines", runs, db,
                  [&] { return backlogarchive::archiveCompleteLines(db).value_or(0) == 10000; });
}

bool measureProcess(const QString &home, int runs)
{
    QString barcode;
    {
        Database db;
        if (!db.open(home, Database::OpenMode::ExistingOnly))
            return false;
        auto q = db.exec(u"SELECT Barcode FROM bank1 WHERE Bestand > 2 AND Barcode IS NOT NULL"
                         " ORDER BY Nr DESC LIMIT 1"_s);
        if (!q || !q->next())
            return false;
        barcode = q->value(0).toString();
    }
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, config.path());
    QList<double> times;
    for (int run = 0; run <= runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        child.start(QStringLiteral(KORVO_BINARY),
                    {u"--home"_s, home, u"--withdraw"_s, barcode, run % 2 ? u"-1"_s : u"1"_s});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "--withdraw failed: %s\n", child.readAllStandardError().data());
            return false;
        }
        if (run > 0) // warm-up
            times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-46s median %7.1f ms wall (best %7.1f)\n", "korvo --withdraw, 100,000 articles",
                times.at(times.size() / 2), times.first());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    QTemporaryDir temp;
    const QString large = korvo::bench::articleFolder(argc, argv, temp);
    const QString small = korvo::bench::smallArticleFolder(temp);
    if (large.isEmpty() || small.isEmpty()) {
        std::fprintf(stderr, "cannot build the benchmark databases\n");
        return 1;
    }
    std::printf("%d runs each, after one warm-up run\n", runs);
    if (!measureProcess(large, runs) || !measureInProcess(small, korvo::bench::kSmallArticles, runs)
        || !measureInProcess(large, korvo::bench::kArticles, runs))
        return 1;
    std::printf("goals: receipt under 5 ms, withdrawal under 2 ms, archiving 10,000 lines under"
                " 1 s, --withdraw under 150 ms\n");
    return 0;
}

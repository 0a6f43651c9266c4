// Korvo on a PostgreSQL server against SQLite, with 100,000 articles:
//   - copying the database (100,000 articles and 200,000 archive lines) to the server and
//     back from there into a new folder, as korvo --copy-database does (goal: under 20 s
//     either way);
//   - opening the database and reading all articles over a loopback connection (goal:
//     under 600 ms);
//   - the article search, first search (reads the index) and following searches, on both
//     engines (goal: the server within 2x of SQLite).
//
//   KORVO_TEST_PG=postgresql://user@127.0.0.1:PORT/postgres bench_server [runs]
//
// scripts/pgtest.sh start gives a throw-away server for it.

#include "benchdata.h"

#include "core/articles/articlesearch.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/databasecopy.h"
#include "core/shell/config.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"
#include "support/testbackend.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::bench::kArticles;
using korvo::bench::timed;
using korvo::bench::Timing;

namespace {

// Each archive line copies the article with Nr = 1 + (i % kArticles). So i = 1 maps to Nr 2, and i
// = kArticles wraps round to Nr 1.
constexpr int kArchiveLines = 200000;

// Creates rstand shaped like bank1, then arv2024 shaped like rstand, then fills the archive inside
// one transaction. Because of &&, commit is reached only when the insert succeeded.
bool addArchive(const QString &folder)
{
    Database db;
    if (!db.open(folder) || !db.ensureTableLike(u"rstand"_s, u"bank1"_s)
        || !db.ensureTableLike(u"arv2024"_s, u"rstand"_s))
        return false;
    Transaction t(db);
    // Archive lines: copies of the articles as they were delivered.
    return db.exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO arv2024 (Artikel, Bestnr, LFirma, Preis, Menge, LMenge, PE, "
                   "Bdatum, LDatum, Auftrag) SELECT b.Artikel, b.Bestnr, b.LFirma, b.Preis, 2, 2, "
                   "b.PE, '2024-03-01', '2024-03-15', '4711' FROM n JOIN bank1 b "
                   "ON b.Nr = 1 + (n.i % ?)"_s,
                   {kArchiveLines, kArticles})
               .has_value()
        && t.commit();
}

// CPU time of the server process that serves db's connection (same machine): on a busy
// machine wall times mostly count the waiting for a core.
double serverCpuMs(Database &db)
{
    // pg_backend_pid() names the server process behind this connection. Reading its /proc entry
    // works only when server and benchmark share the machine. Any failed step yields 0.
    auto q = db.exec(u"SELECT pg_backend_pid()"_s);
    if (!q || !q->next())
        return 0;
    QFile f(u"/proc/%1/stat"_s.arg(q->value(0).toLongLong()));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // After splitting the stat line on spaces, indexes 13 and 14 are user and system time in clock
    // ticks. They are converted to ms with the ticks-per-second value: for example, 250 ticks at
    // 100 per second gives 2500 ms.
    const QList<QByteArray> fields = f.readAll().split(' ');
    if (fields.size() < 15)
        return 0;
    return (fields.at(13).toDouble() + fields.at(14).toDouble()) * 1000.0
        / double(sysconf(_SC_CLK_TCK));
}

// first keeps the full timing of the first search, which reads the index. hits is the cursor's row
// count after the last search.
struct SearchTimes
{
    Timing first;
    double following = 0; // mean wall ms
    int hits = 0;
};

// If the database cannot be opened, or the cursor cannot be opened, the zeroed default is returned
// and printed as it is.
SearchTimes searchOn(const QString &location, int runs)
{
    SearchTimes out;
    Database db;
    if (!db.open(location))
        return out;
    Cursor articles(db, u"bank1.db"_s);
    Config config;
    Session session;
    ScriptedUserInterface ui;
    ArticleSearch search(articles, config, session, ui);
    if (!articles.open())
        return out;
    out.first = timed([&] { search.textSearch(u"schraube"_s, QString()); });
    const QStringList terms = {u"kugellager"_s, u"M8x30"_s, u"würth"_s, u"6204"_s};
    double total = 0;
    int n = 0;
    for (int r = 0; r < runs; ++r) {
        for (const QString &term : terms) {
            total += timed([&] { search.textSearch(term, QString()); }).wall;
            ++n;
        }
    }
    // The mean over runs × 4 searches. std::max(n, 1) keeps the division defined.
    out.following = total / std::max(n, 1);
    out.hits = articles.count();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A missing or non-numeric count gives atoi 0, which std::max raises to 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("KORVO_TEST_PG")) {
        std::fprintf(stderr, "KORVO_TEST_PG is not set (eval \"$(scripts/pgtest.sh start)\")\n");
        return 1;
    }
    // Set before ScratchDatabase is constructed, so the scratch database is made for the server
    // engine.
    qputenv("KORVO_TEST_BACKEND", "postgres");

    QTemporaryDir temp;
    // Passing argc as 1 hands on only the program name, because argv[1] here is the run count.
    const QString folder = korvo::bench::articleFolder(1, argv, temp);
    if (folder.isEmpty() || !addArchive(folder))
        return 1;

    korvo::test::ScratchDatabase server;
    if (!server.isOk())
        return 1;
    {
        Database source;
        Database target;
        if (!source.open(folder) || !target.open(server.location()))
            return 1;
        DatabaseCopy copy(source, target);
        bool ok = false;
        // The server CPU is read on the target's own connection before and after the copy. The
        // difference is that backend's CPU during the copy.
        const double server0 = serverCpuMs(target);
        const Timing t = timed([&] { ok = copy.run(DatabaseCopy::Existing::Refuse); });
        const double serverCpu = serverCpuMs(target) - server0;
        if (!ok) {
            std::fprintf(stderr, "copy failed: %s\n", qPrintable(copy.lastError()));
            return 1;
        }
        std::printf("copy to the server: %lld rows in %.0f ms (cpu: Korvo %.0f ms, server %.0f "
                    "ms; goal < 20000 ms)\n",
                    copy.rowsCopied(), t.wall, t.cpu, serverCpu);
    }
    {
        // The copy back goes into a new empty folder. Existing::Refuse is used the same way as for
        // the copy to the server.
        QTemporaryDir back;
        Database source;
        Database target;
        if (!back.isValid() || !source.open(server.location()) || !target.open(back.path()))
            return 1;
        DatabaseCopy copy(source, target);
        bool ok = false;
        const double server0 = serverCpuMs(source);
        const Timing t = timed([&] { ok = copy.run(DatabaseCopy::Existing::Refuse); });
        const double serverCpu = serverCpuMs(source) - server0;
        if (!ok) {
            std::fprintf(stderr, "copy back failed: %s\n", qPrintable(copy.lastError()));
            return 1;
        }
        std::printf("copy from the server into a folder: %lld rows in %.0f ms (cpu: Korvo %.0f "
                    "ms, server %.0f ms; goal < 20000 ms)\n",
                    copy.rowsCopied(), t.wall, t.cpu, serverCpu);
    }

    for (int r = 0; r < 3; ++r) {
        qint64 rows = 0;
        double serverCpu = 0;
        // Database opening is inside the timed lambda, so each of the three runs counts connecting
        // as well as reading every row.
        const Timing t = timed([&] {
            Database db;
            if (!db.open(server.location()))
                return;
            const double server0 = serverCpuMs(db);
            Cursor c(db, u"bank1"_s);
            c.forEach([&](const Record &) {
                ++rows;
                return true;
            });
            serverCpu = serverCpuMs(db) - server0;
        });
        std::printf("open + read all articles on the server: %lld in %.0f ms (cpu: Korvo %.0f "
                    "ms, server %.0f ms; goal < 600 ms)\n",
                    rows, t.wall, t.cpu, serverCpu);
    }

    const SearchTimes lite = searchOn(folder, runs);
    const SearchTimes pg = searchOn(server.location(), runs);
    std::printf("article search, SQLite: first %.0f ms, then %.1f ms (%d hits)\n", lite.first.wall,
                lite.following, lite.hits);
    std::printf("article search, server: first %.0f ms, then %.1f ms (%d hits); "
                "%.2fx SQLite (goal <= 2x)\n",
                pg.first.wall, pg.following, pg.hits,
                lite.following > 0 ? pg.following / lite.following : 0.0);
    return 0;
}

// Opening a database of 100,000 articles and reading every article record with all its
// fields. Goal: under 300 ms.
//
//   bench_database [runs] [folder] [key]
//
// On a machine busy with other work, the wall time mostly measures waiting for a core;
// the CPU column does not. `chrt -f 10 bench_database` gives the pass a core of its own.

#include "benchdata.h"

#include "core/data/cursor.h"
#include "core/data/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::bench::cpuMs;
using korvo::bench::kArticles;
using korvo::bench::Timing;

namespace {

enum class Pass {
    ForEachKeyOrder,
    ForEachArtikelOrder,
    FirstNext
};

// Opens the database and reads every article record with every field.
bool measure(const QString &folder, Pass pass, Timing *t)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu0 = cpuMs();
    qint64 values = 0;
    int records = 0;
    {
        Database db;
        if (!db.open(folder, Database::OpenMode::ExistingOnly))
            return false;
        Cursor articles(db, u"bank1.db"_s);
        const auto read = [&](const Record &r) {
            for (int i = 0; i < r.count(); ++i)
                values += r.value(i).isNull() ? 0 : 1;
            ++records;
            return true;
        };
        if (pass == Pass::FirstNext) {
            if (!articles.open())
                return false;
            for (bool more = articles.first(); more; more = articles.next())
                read(articles.record());
        } else {
            // Long passes walk in the table's primary order (Nr).
            if (pass == Pass::ForEachKeyOrder)
                articles.setOrder(Cursor::Order::Key);
            if (!articles.forEach(read))
                return false;
        }
    }
    t->wall = double(timer.nsecsElapsed()) / 1e6;
    t->cpu = cpuMs() - cpu0;
    return records == kArticles && values > 0;
}

bool report(const QString &folder, Pass pass, int runs, const char *label, double *meanWall)
{
    Timing warm;
    if (!measure(folder, pass, &warm)) // fills the file cache
        return false;
    double wall = 0, cpu = 0, best = 1e12;
    for (int i = 0; i < runs; ++i) {
        Timing t;
        if (!measure(folder, pass, &t))
            return false;
        wall += t.wall;
        cpu += t.cpu;
        best = std::min(best, t.wall);
    }
    std::printf("%-52s mean %7.1f ms wall (best %7.1f), %7.1f ms CPU\n", label, wall / runs, best,
                cpu / runs);
    if (meanWall)
        *meanWall = wall / runs;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    // A folder as second argument keeps the database for another run.
    QTemporaryDir temp;
    const QString folder = korvo::bench::articleFolder(argc, argv, temp);
    if (folder.isEmpty())
        return 1;

    std::printf("%d runs each, after one warm-up run:\n", runs);
    double mean = 0;
    // "key" as third argument: only the first pass (for profiling).
    const bool all = argc < 4 || qstrcmp(argv[3], "key") != 0;
    if (!report(folder, Pass::ForEachKeyOrder, runs,
                "open + read all, all fields (forEach, Nr order):", &mean)
        || (all
            && !report(folder, Pass::ForEachArtikelOrder, runs,
                       "open + read all, all fields (forEach, Artikel order):", nullptr))
        || (all
            && !report(folder, Pass::FirstNext, runs,
                       "open + read all, all fields (cursor first/next):", nullptr)))
        return 1;
    std::printf("goal: first line under 300 ms\n");
    korvo::bench::figure("open_read_all_articles", mean, "ms", 300);
    return mean < 300.0 ? 0 : 2;
}

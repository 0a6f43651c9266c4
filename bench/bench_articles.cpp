// Article search over 100,000 articles: from the search term to the filled grid (the
// filter switched on, the grid model reset and the rows of one screen read). Goal: under
// 50 ms (one display frame, 16 ms, is the aim). Also the first search of a run: without a
// cache file (a process of its own reads the whole table and saves the file) and with the
// file that process saved; a search after an edit, the filter predicate that reads every
// record (for comparison), the plausibility pass, and the memory with 100,000 articles
// listed (goal: under 150 MiB).
//
//   bench_articles [runs] [folder]
//
// On a machine busy with other work the wall time mostly measures waiting for a core;
// the CPU column does not.

#include "benchdata.h"

#include "app/articles/articlegridmodel.h"
#include "core/articles/articlesearch.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/config.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::bench::kArticles;
using korvo::bench::timed;
using korvo::bench::Timing;

namespace {

constexpr int kScreenRows = 40;

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char *key)
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak (VmHWM) afresh, so that building the database does not count.
void resetPeak()
{
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// What a grid does after a search: takes the result, then reads the cells of one screen.
int fillGrid(korvo::app::ArticleGridModel &model, const KeyedResult &result)
{
    model.setResult(result);
    int cells = 0;
    const int rows = std::min(kScreenRows, model.rowCount());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model.columnCount(); ++c)
            cells += model.data(model.index(r, c)).toString().isEmpty() ? 0 : 1;
    }
    return cells;
}

// Set for the process that makes the first search without a cache file (and saves it).
constexpr char kChildVariable[] = "KORVO_BENCH_FIRST_SEARCH_CACHE";

// Runs this benchmark once more as a process of its own on folder, which makes one search
// without a cache file and saves the file in cacheFolder: its CPU time, or -1.
double firstSearchInAnotherProcess(const QString &folder, const QString &cacheFolder)
{
    QDir(cacheFolder).removeRecursively();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), cacheFolder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"1"_s, folder});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double cpu = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? cpu : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

    QTemporaryDir temp;
    const QString folder = korvo::bench::articleFolder(argc, argv, temp);
    if (folder.isEmpty())
        return 1;
    const bool child = qEnvironmentVariableIsSet(kChildVariable);
    const QString cacheFolder =
        child ? qEnvironmentVariable(kChildVariable) : temp.path() + u"/cache"_s;
    ArticleSearchIndex::setCacheFolder(cacheFolder);
    double withoutCache = 0;
    if (!child) {
        withoutCache = firstSearchInAnotherProcess(folder, cacheFolder);
        if (withoutCache < 0) {
            std::fprintf(stderr, "the first search without a cache file failed\n");
            return 1;
        }
    }

    Database db;
    if (!db.open(folder, Database::OpenMode::ExistingOnly))
        return 1;
    Cursor articles(db, u"bank1.db"_s);
    Config config;
    Session session;
    ScriptedUserInterface ui;
    ArticleSearch search(articles, config, session, ui);
    korvo::app::ArticleGridModel model(articles, config);
    if (!articles.open())
        return 1;
    resetPeak();
    const double rssBefore = statusMb("VmRSS");

    int hits = 0;
    auto searchFor = [&](const QString &first, const QString &second) {
        search.textSearch(first, second);
        fillGrid(model, search.result());
        hits = articles.count();
    };

    const Timing first = timed([&] { searchFor(u"schraube"_s, QString()); });
    if (child) {
        std::printf("%.3f\n", first.cpu);
        return search.index().rebuildCount() == 1 ? 0 : 1;
    }
    std::printf("first search of a run without a cache file (reads the table, saves the file): "
                "%7.1f ms CPU\n",
                withoutCache);
    korvo::bench::figure("first_search_without_cache_cpu", withoutCache, "ms", 50);
    std::printf("first search of the run (the cache file of the run before): %7.1f ms wall, "
                "%7.1f ms CPU, %d hits, index read %d times\n",
                first.wall, first.cpu, hits, search.index().rebuildCount());
    korvo::bench::figure("first_search_cpu", first.cpu, "ms", 50);

    struct Case
    {
        const char *label;
        QString first, second;
    };
    const QList<Case> cases = {
        {"one word, 1/12 of the articles", u"schraube"_s, QString()},
        {"order-number part, about 1/10", u"m8x30"_s, QString()},
        {"two terms", u"lager"_s, u"skf"_s},
        {"one article by its number", u"#54321"_s, QString()},
        {"barcode", u"4000000012345"_s, QString()},
        {"nothing found", u"gibtsnicht"_s, QString()},
        {"every article", u"#"_s, QString()},
    };
    double worst = 0;
    std::printf("%d runs each, term -> filled grid:\n", runs);
    for (const Case &c : cases) {
        double wall = 0, cpu = 0, best = 1e12;
        for (int i = 0; i < runs; ++i) {
            const Timing t = timed([&] { searchFor(c.first, c.second); });
            wall += t.wall;
            cpu += t.cpu;
            best = std::min(best, t.wall);
        }
        worst = std::max(worst, cpu / runs);
        std::printf("  %-34s %6d hits  mean %6.1f ms wall (best %6.1f), %6.1f ms CPU\n", c.label,
                    hits, wall / runs, best, cpu / runs);
    }

    // The parts of one search: the index alone, the cursor's set, the grid.
    {
        session.filter().firstTerm = u"SCHRAUBE"_s;
        session.filter().secondTerm.reset();
        const ArticleFilter filter = search.currentFilter();
        double update = 0, scan = 0, cursor = 0, grid = 0;
        for (int i = 0; i < runs; ++i) {
            update += timed([&] { search.index().update(false); }).cpu;
            scan += timed([&] { search.index().keys(filter); }).cpu;
            cursor += timed([&] { search.listMatches(); }).cpu;
            grid += timed([&] { fillGrid(model, search.result()); }).cpu;
        }
        std::printf("  parts (CPU): index check %.1f ms, index scan %.1f ms, cursor set %.1f ms, "
                    "grid %.1f ms\n",
                    update / runs, scan / runs, cursor / runs, grid / runs);
    }

    // Listing all 100,000 articles is the largest list: the memory goal.
    searchFor(u"#"_s, QString());
    const double rssListed = statusMb("VmRSS");
    const double peak = statusMb("VmHWM");
    std::printf(
        "memory: %.0f MB before the search, %.0f MB with %d articles listed (peak %.0f MB)\n",
        rssBefore, rssListed, hits, peak);

    // A search after an article was changed picks up just that article.
    const Timing posted = timed([&] {
        articles.first();
        articles.edit();
        articles.setValue(u"Artikel", u"Schraube geändert"_s);
        articles.post();
    });
    const Timing edited = timed([&] { searchFor(u"schraube"_s, QString()); });
    std::printf("search after an article was changed:     %7.1f ms wall, %7.1f ms CPU (index read "
                "%d times; "
                "the change itself %.1f ms)\n",
                edited.wall, edited.cpu, search.index().rebuildCount(), posted.wall);

    // The predicate that reads every record, for comparison.
    const Timing predicate = timed([&] {
        articles.setFilter(search.currentFilter().predicate());
        fillGrid(model, KeyedResult{articles.keys(), std::nullopt});
    });
    std::printf("same search through the record predicate: %7.1f ms wall, %7.1f ms CPU\n",
                predicate.wall, predicate.cpu);

    const Timing all = timed([&] { searchFor(u"*"_s, QString()); });
    std::printf("\"*\" (filter off, every article):          %7.1f ms wall, %7.1f ms CPU\n",
                all.wall, all.cpu);
    const Timing sorted = timed([&] {
        articles.clearFilter();
        fillGrid(model, KeyedResult{articles.keys(), std::nullopt});
    });
    std::printf("every article sorted by the engine:      %7.1f ms wall, %7.1f ms CPU\n",
                sorted.wall, sorted.cpu);

    int marked = 0;
    const Timing pass = timed([&] { marked = search.markPrices().value_or(-1); });
    std::printf("plausibility marking pass:               %7.1f ms wall, %7.1f ms CPU, %d marked\n",
                pass.wall, pass.cpu, marked);
    korvo::bench::figure("price_marking_pass", pass.wall, "ms", 150);

    {
        // The desktop reads the index in the background once its window is up; a search
        // after that finds it ready.
        ArticleSearch fresh(articles, config, session, ui);
        fresh.index().prepareInBackground(false);
        QThread::msleep(3000);
        const Timing prepared = timed([&] {
            fresh.textSearch(u"schraube"_s, QString());
            fillGrid(model, fresh.result());
        });
        std::printf("first search with the index read in the background: %7.1f ms wall, %7.1f ms "
                    "CPU\n",
                    prepared.wall, prepared.cpu);
        korvo::bench::figure("first_search_after_background_read", prepared.wall, "ms", 50);
    }
    std::printf(
        "goals: search under 50 ms (worst mean CPU %.1f ms), memory under 150 MiB (%.0f MiB)\n",
        worst, peak);
    korvo::bench::figure("warm_search_worst_cpu", worst, "ms", 50);
    korvo::bench::figure("memory_all_listed_peak", peak, "MiB", 150);
    return worst < 50.0 && peak < 150.0 ? 0 : 2;
}

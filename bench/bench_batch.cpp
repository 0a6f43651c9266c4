// The batch commands on a database of 100,000 articles, each a whole process timed from
// outside (median wall time and the process's peak memory):
//   --db-info                                goal < 40 ms
//   --list-articles 4000000012345 (barcode)  goal < 50 ms, without the search index's cache
//                                            file and with the file an earlier process saved
//   --list-articles '*'                      goal < 400 ms
//   --report frInventurliste.fr3 --pdf FILE  goal < 2 s and < 200 MiB
//
//   bench_batch [runs] [folder]
//
// The korvo program is looked for next to the benchmarks' build (src/app/korvo), or given
// in KORVO_PROGRAM.

#include "benchdata.h"

#include "core/articles/articlesearchindex.h"
#include "core/data/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

struct Run
{
    double wallMs = 0;
    double cpuMs = 0; // user + system: on a busy machine the wall time also counts waiting
    double peakMiB = 0;
    int exitCode = -1;
};

// Runs the program once, its standard output thrown away.
Run runOnce(const QString &program, const QStringList &arguments)
{
    std::vector<QByteArray> args{QFile::encodeName(program)};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = double(timer.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // Run again as a process of its own that saves the search index's cache file, so that
    // this process's memory does not pass to the programs it starts.
    if (const QString folder = qEnvironmentVariable("KORVO_BENCH_SAVE_CACHE"); !folder.isEmpty()) {
        core::ArticleSearchIndex::setCacheFolder(folder);
        core::Database db;
        if (argc < 3
            || !db.open(QString::fromLocal8Bit(argv[2]), core::Database::OpenMode::ExistingOnly))
            return 1;
        core::ArticleSearchIndex index(db);
        return index.update(false) && !QDir(folder).isEmpty() ? 0 : 1;
    }

    QString program = qEnvironmentVariable("KORVO_PROGRAM");
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + u"/../src/app/korvo"_s;
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "korvo program not found: %s\n", qPrintable(program));
        return 1;
    }
    QTemporaryDir temp;
    const QString home = bench::articleFolder(argc, argv, temp, u"home"_s);
    if (home.isEmpty())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.path() + u"/config"_s));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.path() + u"/cache"_s));
    const QString cacheFolder = temp.path() + u"/cache/korvo"_s;
    QDir(cacheFolder).removeRecursively();
    // The search index's cache file, saved by an earlier process as the desktop saves it.
    const auto saveSearchCache = [&] {
        qputenv("KORVO_BENCH_SAVE_CACHE", QFile::encodeName(cacheFolder));
        const Run saved = runOnce(QCoreApplication::applicationFilePath(), {u"1"_s, home});
        qunsetenv("KORVO_BENCH_SAVE_CACHE");
        return saved.exitCode == 0;
    };
    qputenv("HOME", QFile::encodeName(temp.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString pdf = temp.path() + u"/inventory.pdf"_s;

    struct Case
    {
        const char *name;
        const char *label;
        QStringList arguments;
        int runs;
        double goalMs;
        double goalMiB;
        std::function<bool()> before = {};
    };
    const QList<Case> cases = {
        {"batch_db_info", "--db-info", {u"--db-info"_s}, runs, 40, 0},
        {"batch_list_barcode_without_cache",
         "--list-articles 4000000012345, no cache",
         {u"--list-articles"_s, u"4000000012345"_s},
         runs,
         50,
         0},
        {"batch_list_barcode",
         "--list-articles 4000000012345",
         {u"--list-articles"_s, u"4000000012345"_s},
         runs,
         50,
         0,
         saveSearchCache},
        {"batch_list_all", "--list-articles '*'", {u"--list-articles"_s, u"*"_s}, runs, 400, 150},
        {"batch_inventory_pdf",
         "--report frInventurliste.fr3 --pdf",
         {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, pdf},
         std::max(1, runs / 2),
         2000,
         200},
    };
    for (const Case &c : cases) {
        if (c.before && !c.before()) {
            std::fprintf(stderr, "%s: cannot prepare\n", c.label);
            return 1;
        }
        QStringList arguments{u"--home"_s, home};
        arguments += c.arguments;
        runOnce(program, arguments); // fills the file cache
        std::vector<double> walls, cpus, peaks;
        for (int i = 0; i < c.runs; ++i) {
            const Run r = runOnce(program, arguments);
            if (r.exitCode != 0) {
                std::fprintf(stderr, "%s: exit code %d\n", c.label, r.exitCode);
                return 1;
            }
            walls.push_back(r.wallMs);
            cpus.push_back(r.cpuMs);
            peaks.push_back(r.peakMiB);
        }
        const double wall = median(walls);
        const double peak = *std::max_element(peaks.begin(), peaks.end());
        std::printf("%-38s median %8.1f ms wall, %8.1f ms CPU, peak %6.1f MiB (%d runs)\n",
                    c.label, wall, median(cpus), peak, c.runs);
        bench::figure(c.name, wall, "ms", c.goalMs);
        if (c.goalMiB > 0)
            bench::figure((std::string(c.name) + "_memory").c_str(), peak, "MiB", c.goalMiB);
    }
    return 0;
}

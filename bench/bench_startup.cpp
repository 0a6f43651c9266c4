// Time from process start to the main window shown, on a database of 100,000 articles.
// Goal: within twice the start of a bare Qt window measured the same way (and under 500 ms).
//
//   bench_startup [runs] [folder]
//
// The benchmark builds the database once (in folder, or a temporary one), then starts
// itself as a child process for each run: the child starts the desktop program on that
// home and reports when its main window is shown. Without a display it runs offscreen.

#include "app/shell/desktopapp.h"
#include "app/shell/mainwindow.h"
#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/shell/paths.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "benchdata.h"
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

using bench::kArticles;

// CPU time (user + system), in ms, of this process (all its threads) or of its finished
// children.
double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// What a child prints when its window is on screen: the CPU time it took to get there. Its
// exit (destructors, closing the database) is not part of the start.
void reportShown()
{
    std::printf("shown %.3f\n", cpuMs(RUSAGE_SELF));
    std::fflush(stdout);
}

// The child: start the desktop program and report when the main window is on screen.
int runChild(int argc, char *argv[], const QString &home)
{
    QApplication app(argc, argv);
    app::DesktopApp desktop{core::Paths(home)};
    desktop.start();
    QWindow *window = desktop.mainWindow().windowHandle();
    while (!window || !window->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window = desktop.mainWindow().windowHandle();
    }
    reportShown();
    return 0;
}

// The child of the comparison: a bare Qt window, shown the same way.
int runBareChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    reportShown();
    return 0;
}

// Median wall time (ms) of runs child starts with these arguments, both until the window is
// shown; the median CPU time until then in cpuMedian, and with the child's exit in
// cpuWithExitMedian. Negative when a child did not show its window.
qint64 measureStarts(const QProcessEnvironment &env, const QStringList &arguments, int runs,
                     const char *label, double *cpuMedian, double *cpuWithExitMedian)
{
    QList<qint64> times;
    QList<double> cpuTimes;
    QList<double> cpuWithExit;
    for (int run = 0; run < runs; ++run) {
        const double cpu0 = cpuMs(RUSAGE_CHILDREN);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QByteArray output;
        while (!output.contains('\n') && child.waitForReadyRead(30000))
            output += child.readAll();
        const qint64 ms = timer.elapsed();
        child.waitForFinished(30000);
        if (!output.startsWith("shown ")) {
            std::fprintf(stderr, "%s, run %d: the window was not shown\n", label, run + 1);
            return -1;
        }
        const double cpu = output.mid(6).trimmed().toDouble();
        const double withExit = cpuMs(RUSAGE_CHILDREN) - cpu0;
        times.append(ms);
        cpuTimes.append(cpu);
        cpuWithExit.append(withExit);
        std::printf("%s, run %d: %lld ms wall, %.1f ms CPU (%.0f ms with its exit)\n", label,
                    run + 1, ms, cpu, withExit);
    }
    const auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    *cpuMedian = median(cpuTimes);
    *cpuWithExitMedian = median(cpuWithExit);
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && std::strcmp(argv[1], "--bare-child") == 0)
        return runBareChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir temp;
    const QString home = bench::articleFolder(argc, argv, temp, u"home"_s);
    if (home.isEmpty())
        return 1;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, temp.path() + u"/config"_s);
    if (!env.contains(u"DISPLAY"_s) && !env.contains(u"WAYLAND_DISPLAY"_s))
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);

    double bareCpu = 0, cpu = 0, bareWithExit = 0, withExit = 0;
    const qint64 bare = measureStarts(env, {u"--bare-child"_s}, runs, "bare Qt window", &bareCpu,
                                      &bareWithExit);
    const qint64 median =
        measureStarts(env, {u"--child"_s, home}, runs, "Korvo", &cpu, &withExit);
    if (bare < 0 || median < 0)
        return 1;
    // On a machine busy with other work the wall time also counts the waiting for a core.
    std::printf("process start to main window shown, %d articles: median %lld ms wall, median "
                "%.1f ms CPU (%.0f ms with the exit); a bare Qt window: median %lld ms wall, "
                "%.1f ms CPU (%.0f ms with the exit) (goal: within 2x, under 500 ms)\n",
                kArticles, median, cpu, withExit, bare, bareCpu, bareWithExit);
    bench::figure("startup_main_window", double(median), "ms", 500);
    bench::figure("startup_bare_qt_window", double(bare), "ms", 0);
    bench::figure("startup_main_window_cpu", cpu, "ms", 2 * bareCpu);
    return 0;
}

// Time from process start to the main window shown, on a database of 100,000 articles.
// Goal: under 500 ms.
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

// CPU time (user + system) of the finished children so far.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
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
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));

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

    QList<qint64> times;
    QList<double> cpuTimes;
    for (int run = 0; run < runs; ++run) {
        const double cpu0 = childrenCpuMs();
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {u"--child"_s, home});
        bool shown = false;
        while (!shown && child.waitForReadyRead(30000))
            shown = child.readAll().contains("shown");
        const qint64 ms = timer.elapsed();
        child.waitForFinished(30000);
        if (!shown) {
            std::fprintf(stderr, "run %d: the main window was not shown\n", run + 1);
            return 1;
        }
        // The child quits right after the window is shown: its CPU time is the start-up's.
        const double cpu = childrenCpuMs() - cpu0;
        times.append(ms);
        cpuTimes.append(cpu);
        std::printf("run %d: %lld ms wall, %.0f ms CPU\n", run + 1, ms, cpu);
    }
    // On a machine busy with other work the wall time also counts the waiting for a core.
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    const qint64 median = times.at(times.size() / 2);
    std::printf(
        "process start to main window shown, %d articles: median %lld ms wall (best %lld ms), "
        "median %.0f ms CPU (goal < 500 ms)\n",
        kArticles, median, times.first(), cpuTimes.at(cpuTimes.size() / 2));
    return 0;
}

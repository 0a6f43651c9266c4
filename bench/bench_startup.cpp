// Time from process start to the main window shown, on a database of 100,000 articles.
// Goal: within twice the start of a bare Qt window measured the same way (and under 500 ms).
//
//   bench_startup [runs] [folder]
//
// The benchmark builds the database once (in folder, or a temporary one), then starts
// itself as a child process for each run: the child starts the desktop program on that
// home and reports when its main window is shown. Without a display it runs offscreen.
// The bare window is started twice: at 800 × 600 and maximized, the way the main window
// is shown. The starts take turns; each child uses a cache folder of the benchmark's own,
// filled by the first Korvo start.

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
#include <QScreen>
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
    // Named and with its cache folder as the program has them.
    QApplication::setApplicationName(u"korvo"_s);
    app::useCacheFolders();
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

// The child of the comparison: a bare Qt window, shown the same way. Maximized it covers
// the screen as the main window does, which costs more to paint than the smaller window.
int runBareChild(int argc, char *argv[], bool maximized)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    if (maximized) {
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            window.setGeometry(primary->availableGeometry());
        window.showMaximized();
    } else {
        window.show();
    }
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    reportShown();
    return 0;
}

// The starts of one kind of child: wall and CPU time until its window is shown, and the CPU
// time with its exit.
struct Starts
{
    const char *label;
    QStringList arguments;
    QList<double> wall;
    QList<double> cpu;
    QList<double> cpuWithExit;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One start of the child; false when it did not show its window.
bool measureStart(const QProcessEnvironment &env, int run, Starts *starts)
{
    const double cpu0 = cpuMs(RUSAGE_CHILDREN);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), starts->arguments);
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(30000))
        output += child.readAll();
    const qint64 ms = timer.elapsed();
    child.waitForFinished(30000);
    if (!output.startsWith("shown ")) {
        std::fprintf(stderr, "%s, run %d: the window was not shown\n", starts->label, run + 1);
        return false;
    }
    const double cpu = output.mid(6).trimmed().toDouble();
    const double withExit = cpuMs(RUSAGE_CHILDREN) - cpu0;
    starts->wall.append(double(ms));
    starts->cpu.append(cpu);
    starts->cpuWithExit.append(withExit);
    std::printf("%s, run %d: %lld ms wall, %.1f ms CPU (%.0f ms with its exit)\n", starts->label,
                run + 1, ms, cpu, withExit);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && std::strcmp(argv[1], "--bare-child") == 0)
        return runBareChild(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "--bare-maximized-child") == 0)
        return runBareChild(argc, argv, true);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
    QTemporaryDir temp;
    const QString home = bench::articleFolder(argc, argv, temp, u"home"_s);
    if (home.isEmpty())
        return 1;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, temp.path() + u"/config"_s);
    // The first start fills the cache folder, the others use it, as on a workstation.
    env.insert(u"XDG_CACHE_HOME"_s, temp.path() + u"/cache"_s);
    if (!env.contains(u"DISPLAY"_s) && !env.contains(u"WAYLAND_DISPLAY"_s))
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);

    // The kinds take turns, so that a machine that gets busier meanwhile slows all alike.
    Starts bare{"bare Qt window", {u"--bare-child"_s}, {}, {}, {}};
    Starts bareMaximized{"bare Qt window, maximized", {u"--bare-maximized-child"_s}, {}, {}, {}};
    Starts korvo{"Korvo", {u"--child"_s, home}, {}, {}, {}};
    for (int run = 0; run < runs; ++run) {
        for (Starts *starts : {&bare, &bareMaximized, &korvo}) {
            if (!measureStart(env, run, starts))
                return 1;
        }
    }
    const auto line = [](const Starts &starts) {
        return QString::asprintf("%s: median %.0f ms wall, %.1f ms CPU (%.0f ms with the exit)",
                                 starts.label, median(starts.wall), median(starts.cpu),
                                 median(starts.cpuWithExit));
    };
    // On a machine busy with other work the wall time also counts the waiting for a core.
    // The main window covers the screen: the bare window maximized is shown the same way.
    const double wall = median(korvo.wall);
    std::printf("process start to main window shown, %d articles (goal: within 2x a bare Qt "
                "window, under 500 ms)\n  %s\n  %s\n  %s\n  ratio to the maximized bare "
                "window: %.2f wall, %.2f CPU; to the smaller one: %.2f wall, %.2f CPU\n",
                kArticles, qPrintable(line(korvo)), qPrintable(line(bareMaximized)),
                qPrintable(line(bare)), wall / median(bareMaximized.wall),
                median(korvo.cpu) / median(bareMaximized.cpu), wall / median(bare.wall),
                median(korvo.cpu) / median(bare.cpu));
    bench::figure("startup_main_window", wall, "ms", 500);
    bench::figure("startup_bare_qt_window", median(bare.wall), "ms", 0);
    bench::figure("startup_bare_qt_window_maximized", median(bareMaximized.wall), "ms", 0);
    bench::figure("startup_main_window_cpu", median(korvo.cpu), "ms",
                  2 * median(bareMaximized.cpu));
    return 0;
}

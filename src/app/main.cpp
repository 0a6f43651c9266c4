#include "app/cli/batch.h"
#include "app/cli/commandline.h"
#include "app/shell/desktopapp.h"
#include "core/articles/articlesearchindex.h"
#include "core/shell/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

using korvo::app::CommandLine;

namespace {

// The article search index of one run is saved in korvo's cache folder (~/.cache/korvo),
// so that the next run need not read every article. Once the application is named.
void useCacheFolder()
{
    korvo::core::ArticleSearchIndex::setCacheFolder(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const CommandLine cl = CommandLine::parse(arguments);
    if (!cl.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", cl.error.toLocal8Bit().constData());
        return 2;
    }
    switch (cl.command) {
    case CommandLine::Command::Help:
        std::fputs(CommandLine::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Command::Version:
        std::printf("korvo %s\n", KORVO_VERSION);
        return 0;
    case CommandLine::Command::Desktop:
        break;
    default: {
        if (korvo::app::needsGuiApplication(cl)) {
            korvo::app::useOffscreenPlatformWithoutDisplay();
            QGuiApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("korvo"));
            QCoreApplication::setApplicationVersion(QStringLiteral(KORVO_VERSION));
            useCacheFolder();
            return korvo::app::runBatch(cl);
        }
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("korvo"));
        useCacheFolder();
        return korvo::app::runBatch(cl);
    }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvo"));
    QApplication::setApplicationVersion(QStringLiteral(KORVO_VERSION));
    useCacheFolder();
    return korvo::app::runDesktop(app, korvo::core::Paths(cl.home));
}

/*
 * Program entry. It parses the command line and then prints the help or version, runs a batch
 * command under a console or GUI application object, or starts the desktop application. Exit code
 * 2 marks a command-line error.
 */
#include "app/cli/batch.h"
#include "app/cli/commandline.h"
#include "app/shell/desktopapp.h"
#include "core/shell/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

using korvo::app::CommandLine;

int main(int argc, char *argv[])
{
    QStringList arguments;
    // argv is decoded with the local 8-bit encoding, the encoding the system hands it over in.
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
        // Batch commands that need a GUI application get a QGuiApplication; the platform is chosen
        // before that object is created, since the platform plugin is loaded when it is made.
        // Every other batch command runs under a plain QCoreApplication.
        if (korvo::app::needsGuiApplication(cl)) {
            korvo::app::useOffscreenPlatformWithoutDisplay();
            QGuiApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("korvo"));
            QCoreApplication::setApplicationVersion(QStringLiteral(KORVO_VERSION));
            // In every branch the cache folders are set up only after the application name has
            // been set.
            korvo::app::useCacheFolders();
            return korvo::app::runBatch(cl);
        }
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("korvo"));
        korvo::app::useCacheFolders();
        return korvo::app::runBatch(cl);
    }
    }

    // Only the Desktop command gets here, because every other case of the switch returns.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvo"));
    QApplication::setApplicationVersion(QStringLiteral(KORVO_VERSION));
    korvo::app::useCacheFolders();
    return korvo::app::runDesktop(app, korvo::core::Paths(cl.home));
}

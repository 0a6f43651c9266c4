#pragma once

// Shared by the fuzz targets: the Qt application object, a scratch folder for the readers
// that take a file, and a check that turns a broken property into a crash libFuzzer keeps.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

// Fails the run with the input libFuzzer saves as a crash.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #condition, __FILE__,      \
                         __LINE__);                                                            \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// A Qt application for the readers that need one (fonts and page layout need the GUI one).
inline void startApplication(bool gui = false)
{
    static int argc = 1;
    static char name[] = "korvo-fuzz";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    // Readers log what they refuse: thousands of runs would drown the fuzzer's own output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    if (gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
}

// A folder that lives as long as the fuzzer; in memory when the machine has /dev/shm.
inline QString scratchFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/korvo-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/korvo-fuzz-XXXXXX");
        dir = std::make_unique<QTemporaryDir>(base);
        if (!dir->isValid())
            std::abort();
    }
    return dir->path() + QLatin1Char('/');
}

// Replaces folder/name with exactly these bytes.
inline void putFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzz

#pragma once

// Runs the korvo program as a script would, for the command-line tests.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace korvo::test {

struct KorvoRun
{
    int exitCode = -1; // -1: did not finish or crashed
    QByteArray out;
    QByteArray err;
};

// A temporary folder for the runs of one test program that bring no sandbox of their own;
// it is removed when the test program ends.
inline QString sharedSandbox()
{
    static const QTemporaryDir dir;
    return dir.path();
}

// HOME and the XDG folders lie in sandbox (or in sharedSandbox() when it is empty), so that
// no run ever touches the real home. env sets further variables; an empty value removes one.
inline KorvoRun runKorvo(const QStringList &arguments, QString sandbox = {},
                         const QMap<QString, QString> &env = {})
{
    if (sandbox.isEmpty())
        sandbox = sharedSandbox();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("HOME"), sandbox);
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), sandbox + QStringLiteral("/config"));
    e.insert(QStringLiteral("XDG_DATA_HOME"), sandbox + QStringLiteral("/data"));
    e.insert(QStringLiteral("XDG_CACHE_HOME"), sandbox + QStringLiteral("/cache"));
    for (auto it = env.cbegin(); it != env.cend(); ++it) {
        if (it.value().isEmpty())
            e.remove(it.key());
        else
            e.insert(it.key(), it.value());
    }
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(KORVO_BINARY), arguments);
    KorvoRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace korvo::test

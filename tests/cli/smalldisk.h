#pragma once

// A small file system for the command-line tests that need a full disk or a read-only one.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

namespace korvo::test {

using namespace Qt::StringLiterals;

// A small tmpfs mounted for the test, which can be filled to the last byte. Needs the
// right to mount (root in a container or on the CI machine); the tests skip without it.
class SmallDisk final
{
public:
    SmallDisk()
    {
        if (!m_dir.isValid() || ::geteuid() != 0)
            return;
        m_mounted =
            QProcess::execute(
                u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=8m"_s, u"tmpfs"_s, m_dir.path()})
            == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {m_dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // From now on nothing in it can be changed.
    bool makeReadOnly() const
    {
        return QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, m_dir.path()}) == 0;
    }

    // Takes every free byte.
    bool fill() const
    {
        QFile filler(m_dir.filePath(u".filler"_s));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        while (filler.write("x", 1) == 1) { }
        return true;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace korvo::test

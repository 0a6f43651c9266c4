// A booking run on an installation in a bad state: a damaged bank6.cfg, a database that is
// not one or is held by another program, a read-only home, a full disk. Each says what is
// wrong, ends with a non-zero exit and leaves every file as it was.
#include "korvoprocess.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using korvo::test::KorvoRun;
using korvo::test::SmallDisk;

namespace {

enum class Damage {
    Bank6Empty,
    Bank6Binary,
    Bank6Truncated,
    DatabaseNotADatabase,
    DatabaseTruncated,
    DatabaseNewerFormat,
    DatabaseLocked,
    HomeReadOnly,
    DiskFull,
};

const QStringList kFiles = {u"bank6.cfg"_s, u"auftrag.num"_s, u"korvo.sqlite"_s};

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestBadState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_xdg.isValid());
    }

    void booking_badState_failsAndKeepsEveryFile_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("message");
        const QStringList upgrade{u"--upgrade"_s};
        QTest::newRow("bank6.cfg empty") << Damage::Bank6Empty << upgrade << u"bank6.cfg"_s;
        QTest::newRow("bank6.cfg binary") << Damage::Bank6Binary << upgrade << u"bank6.cfg"_s;
        QTest::newRow("bank6.cfg truncated") << Damage::Bank6Truncated << upgrade << u"bank6.cfg"_s;
        QTest::newRow("database not a database")
            << Damage::DatabaseNotADatabase << upgrade
            << u"keine Korvo-Datenbank: sie enthält keine SQLite-Datenbank"_s;
        QTest::newRow("database truncated")
            << Damage::DatabaseTruncated << upgrade << u"korvo.sqlite"_s;
        QTest::newRow("database of a newer format")
            << Damage::DatabaseNewerFormat << upgrade << u"von einer neueren Korvo-Version"_s;
        QTest::newRow("database locked")
            << Damage::DatabaseLocked << upgrade << u"von einem anderen Programm benutzt"_s;
        QTest::newRow("home read-only") << Damage::HomeReadOnly << upgrade << u"schreibgeschützt"_s;
        // A booking: the sample's first article by its barcode.
        const QStringList withdrawal{u"--withdraw"_s, u"20000017"_s, u"1"_s};
        QTest::newRow("home read-only, withdrawal")
            << Damage::HomeReadOnly << withdrawal << u"ist schreibgeschützt"_s;
        QTest::newRow("database of a newer format, withdrawal")
            << Damage::DatabaseNewerFormat << withdrawal << u"von einer neueren Korvo-Version"_s;
        QTest::newRow("disk full during the sample")
            << Damage::DiskFull << QStringList{u"--demo"_s} << u"could not be written"_s;
    }

    void booking_badState_failsAndKeepsEveryFile()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, command);
        QFETCH(QString, message);

        // The home lies on a small file system of its own where the machine allows one.
        SmallDisk disk;
        QTemporaryDir fallback;
        const bool needsDisk = damage == Damage::HomeReadOnly || damage == Damage::DiskFull;
        if (needsDisk && !disk.isMounted())
            QSKIP("cannot mount a small tmpfs here (needs root)");
        const QString home = (disk.isMounted() ? disk.path() : fallback.path()) + u"/home"_s;
        QVERIFY(QDir().mkpath(home));
        const auto file = [&home](const QString &name) -> QString { return home + u'/' + name; };
        // A sample workshop; for the full disk a new installation, which the sample is to fill.
        const KorvoRun setUp = run(home, {damage == Damage::DiskFull ? u"--upgrade"_s : u"--demo"_s});
        QVERIFY2(setUp.exitCode == 0, setUp.err.constData());

        // Another program holding the database: the sqlite3 shell in a transaction.
        QProcess holder;
        switch (damage) {
        case Damage::Bank6Empty:
            QVERIFY(writeBytes(file(u"bank6.cfg"_s), QByteArray()));
            break;
        case Damage::Bank6Binary: {
            QByteArray noise;
            for (int i = 0; i < 3000; ++i)
                noise += char((i * 7919) % 256);
            QVERIFY(writeBytes(file(u"bank6.cfg"_s), noise));
            break;
        }
        case Damage::Bank6Truncated:
            QVERIFY(writeBytes(file(u"bank6.cfg"_s), readBytes(file(u"bank6.cfg"_s)).left(700)));
            break;
        case Damage::DatabaseNotADatabase:
            QVERIFY(writeBytes(file(u"korvo.sqlite"_s), "Lagerliste 2024\r\nSchütz;12\r\n"));
            break;
        case Damage::DatabaseTruncated: {
            const QByteArray whole = readBytes(file(u"korvo.sqlite"_s));
            QVERIFY(writeBytes(file(u"korvo.sqlite"_s), whole.left(whole.size() / 2)));
            break;
        }
        case Damage::DatabaseNewerFormat: {
            // The file format's read and write versions, bytes 18 and 19 of the header.
            QByteArray bytes = readBytes(file(u"korvo.sqlite"_s));
            bytes[18] = 3;
            bytes[19] = 3;
            QVERIFY(writeBytes(file(u"korvo.sqlite"_s), bytes));
            break;
        }
        case Damage::DatabaseLocked:
            holder.start(u"sqlite3"_s, {file(u"korvo.sqlite"_s)});
            if (!holder.waitForStarted())
                QSKIP("the sqlite3 shell is not installed");
            // A field neither the article log nor an index follows: the unchanged rows write
            // no page, so the holder leaves no journal that would count as a new file.
            holder.write("BEGIN EXCLUSIVE;\nUPDATE bank1 SET Mindest = Mindest;\nSELECT 'locked';\n");
            QVERIFY(holder.waitForReadyRead(10000));
            QVERIFY(holder.readAllStandardOutput().contains("locked"));
            break;
        case Damage::HomeReadOnly:
            QVERIFY(disk.makeReadOnly());
            break;
        case Damage::DiskFull:
            QVERIFY(disk.fill());
            break;
        }

        QMap<QString, QByteArray> before;
        for (const QString &name : kFiles)
            before.insert(name, readBytes(file(name)));
        const QStringList entries = QDir(home).entryList(QDir::Files | QDir::Hidden);

        const KorvoRun r = run(home, command);
        if (holder.state() == QProcess::Running) {
            holder.write("ROLLBACK;\n.quit\n");
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
        }
        // The upgrade's messages are its output; the other commands say on standard error.
        const QString said = QString::fromUtf8(r.out + r.err);
        QVERIFY2(r.exitCode > 0, qPrintable(u"exit %1: %2"_s.arg(r.exitCode).arg(said)));
        QVERIFY2(said.contains(message), qPrintable(said));
        // Said once.
        QCOMPARE(said.count(message), 1);
        for (const QString &name : kFiles)
            QVERIFY2(readBytes(file(name)) == before.value(name), qPrintable(name + u" changed"_s));
        QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden), entries);
    }

    // Another workstation in the middle of a booking holds SQLite's write lock longer than
    // the busy timeout: the booking says so once, books nothing and exits 1; the same
    // booking goes through once the lock is released.
    void booking_databaseHeldByAnotherWorkstation_booksNothing_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("withdraw") << QStringList{u"--withdraw"_s, u"SPERR-1"_s, u"2"_s};
        QTest::newRow("receive") << QStringList{u"--receive"_s, u"SP/1"_s,
                                                u"Sperrprobe Lager"_s, u"3"_s};
        QTest::newRow("order") << QStringList{u"--order"_s, u"Sperrprobe GmbH"_s};
    }

    void booking_databaseHeldByAnotherWorkstation_booksNothing()
    {
        QFETCH(QStringList, command);
        QTemporaryDir dir;
        const QString home = dir.path() + u"/home"_s;
        QVERIFY(QDir().mkpath(home));
        const auto file = [&home](const QString &name) -> QString { return home + u'/' + name; };
        const KorvoRun setUp = run(home, {u"--demo"_s});
        QVERIFY2(setUp.exitCode == 0, setUp.err.constData());

        const QString connection = u"other-workstation"_s;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
            other.setDatabaseName(file(u"korvo.sqlite"_s));
            QVERIFY(other.open());
            QSqlQuery q(other);
            // An article to withdraw, one open backlog line to receive, one basket line to
            // order, all of one supplier.
            for (const QString &sql : {
                     u"UPDATE bank1 SET Barcode = 'SPERR-1', Artikel = 'Sperrprobe Lager', "
                     "LFirma = 'Sperrprobe GmbH', Bestand = 40, Mindest = 0, Menge = 0 "
                     "WHERE Nr = (SELECT MIN(Nr) FROM bank1)"_s,
                     u"UPDATE bank1 SET LFirma = 'Sperrprobe GmbH', Menge = 4 "
                     "WHERE Nr = (SELECT MAX(Nr) FROM bank1)"_s,
                     u"INSERT INTO rstand (Auftrag, Artikel, LFirma, Menge, LMenge) "
                     "VALUES ('SP/1', 'Sperrprobe Lager', 'Sperrprobe GmbH', 5, 0)"_s,
                 })
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));

            QMap<QString, QByteArray> before;
            for (const QString &name : kFiles)
                before.insert(name, readBytes(file(name)));
            const QStringList entries = QDir(home).entryList(QDir::Files | QDir::Hidden);

            QVERIFY2(q.exec(u"BEGIN IMMEDIATE"_s), qPrintable(q.lastError().text()));
            const KorvoRun held = run(home, command, {{u"KORVO_BUSY_TIMEOUT_MS"_s, u"200"_s}});
            QVERIFY(q.exec(u"ROLLBACK"_s));

            const QString said = QString::fromUtf8(held.out + held.err);
            QVERIFY2(held.exitCode == 1, qPrintable(u"exit %1: %2"_s.arg(held.exitCode).arg(said)));
            QVERIFY(held.out.isEmpty());
            QCOMPARE(said.count(u"von einem anderen Arbeitsplatz benutzt"_s), 1);
            QCOMPARE(said.count(u"Es wurde nichts gebucht."_s), 1);
            for (const QString &name : kFiles)
                QVERIFY2(readBytes(file(name)) == before.value(name),
                         qPrintable(name + u" changed"_s));
            QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden), entries);
        }
        QSqlDatabase::removeDatabase(connection);

        const KorvoRun free = run(home, command);
        QVERIFY2(free.exitCode == 0, free.err.constData());
    }

private:
    KorvoRun run(const QString &home, const QStringList &arguments,
                 QMap<QString, QString> env = {}) const
    {
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        return korvo::test::runKorvo(QStringList{u"--home"_s, home} + arguments, m_xdg.path(),
                                     env);
    }

    QTemporaryDir m_xdg;
};

QTEST_GUILESS_MAIN(TestBadState)
#include "tst_badstate.moc"

// The batch commands in a hostile environment: a full disk, odd targets for the PDF, several
// runs at once, broken counter files. Nothing may be lost, and a failure must say so.
#include "korvoprocess.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Result = korvo::test::KorvoRun;
using korvo::test::SmallDisk;

// An unopenable file yields an empty array, so a missing file compares equal to an empty one.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE inside a void helper return only from the helper; the calling test carries
// on after a failure here.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Opens korvo.sqlite read-only under its own connection name, so counting cannot change the
// database under test; -1 means the file could not be opened or the table could not be queried.
qint64 countRows(const QString &home, const QString &table)
{
    qint64 n = -1;
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"count"_s);
        db.setDatabaseName(home + u"/korvo.sqlite"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(u"SELECT COUNT(*) FROM "_s + table) && q.next())
                n = q.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(u"count"_s);
    return n;
}

// The highest counter in the order numbers of the backlog and the archives.
int highestOrderNumber(const QString &home)
{
    // Starts at 0, so a database with no matching tables or order numbers yields 0.
    int highest = 0;
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"orders"_s);
        db.setDatabaseName(home + u"/korvo.sqlite"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            // Takes the digits at the end of each Auftrag value and ignores trailing spaces: "K
            // 1005 " gives 1005, while a value that ends in a letter gives no match and is
            // skipped.
            const QRegularExpression trailingDigits(u"(\\d+)\\s*$"_s);
            for (const QString &table : db.tables()) {
                // Only rstand and tables whose names begin with arv are searched.
                if (table != u"rstand"_s && !table.startsWith(u"arv"_s))
                    continue;
                QSqlQuery q(db);
                // A table without an Auftrag column fails the query and is skipped rather than
                // treated as an error.
                if (!q.exec(u"SELECT Auftrag FROM "_s + table))
                    continue;
                while (q.next()) {
                    const auto m = trailingDigits.match(q.value(0).toString());
                    if (m.hasMatch())
                        highest = std::max(highest, m.captured(1).toInt());
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(u"orders"_s);
    return highest;
}

} // namespace

class TestHostileEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // m_xdg is created along with the object, so its validity is checked once here for every
        // test.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_xdg.isValid());
    }

    void upgrade_fullDisk_failsAndKeepsTheFiles()
    {
        SmallDisk disk;
        // Without the small disk the test is skipped, not failed.
        if (!disk.isMounted())
            QSKIP("cannot mount a small tmpfs here (needs root)");
        const QString home = disk.path() + u"/home"_s;
        QVERIFY(QDir().mkpath(home));
        Result r = run(home, {u"--demo"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Both files are read before the disk is filled, so the later comparisons show byte for
        // byte that the failed upgrade left them as they were; the 186 CRLF endings confirm the
        // demo wrote a complete bank6.cfg.
        const QByteArray config = readBytes(home + u"/bank6.cfg"_s);
        const QByteArray counter = readBytes(home + u"/auftrag.num"_s);
        QCOMPARE(config.count("\r\n"), 186);
        QVERIFY(!counter.isEmpty());
        QVERIFY(disk.fill());

        r = run(home, {u"--upgrade"_s});
        QCOMPARE(r.exitCode, 1);
        // The error must name bank6.cfg as the file the upgrade could not handle.
        QVERIFY2(r.err.contains("bank6.cfg"), r.err.constData());
        QCOMPARE(readBytes(home + u"/bank6.cfg"_s), config);
        QCOMPARE(readBytes(home + u"/auftrag.num"_s), counter);
    }

    void report_fullDisk_failsAndKeepsTheOldPdf()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("cannot mount a small tmpfs here (needs root)");
        QTemporaryDir home;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // Only the PDF lives on the small disk; the home is an ordinary temporary folder, so the
        // demo and the report's reading are unaffected.
        const QString pdf = disk.path() + u"/list.pdf"_s;
        writeBytes(pdf, "%PDF old");
        QVERIFY(disk.fill());

        const Result r =
            run(home.path(), {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, pdf});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("list.pdf"), r.err.constData());
        QCOMPARE(readBytes(pdf), QByteArray("%PDF old"));
        // Only the filler and the old PDF may remain; any file left beside list.pdf by the failed
        // write, hidden or not, would show up here.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({u".filler"_s, u"list.pdf"_s}));
    }

    void report_refusesWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // Each row pairs a PDF target with the message its refusal must contain; OUT and HOME are
        // replaced by the test's folders before the run, while /dev/full is used as it stands.
        QTest::newRow("device") << u"/dev/full"_s << u"not a regular file"_s;
        QTest::newRow("fifo") << u"OUT/fifo"_s << u"not a regular file"_s;
        QTest::newRow("folder") << u"OUT/folder"_s << u"not a regular file"_s;
        QTest::newRow("link to a fifo") << u"OUT/link-to-fifo"_s << u"not a regular file"_s;
        QTest::newRow("dangling link") << u"OUT/dangling"_s << u"not a regular file"_s;
        // Files of the installation are refused although they are regular files, and so is a link
        // to one of them.
        QTest::newRow("the database")
            << u"HOME/korvo.sqlite"_s << u"belongs to the Korvo installation"_s;
        QTest::newRow("bank6.cfg") << u"HOME/bank6.cfg"_s << u"belongs to the Korvo installation"_s;
        QTest::newRow("auftrag.num")
            << u"HOME/auftrag.num"_s << u"belongs to the Korvo installation"_s;
        QTest::newRow("link to the database")
            << u"OUT/link-to-db"_s << u"belongs to the Korvo installation"_s;
    }

    void report_refusesWhatIsNotAPlainFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir home;
        QTemporaryDir out;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // The fifo, folder and links are made for every row, though each row uses only one; the
        // dangling link points into a folder that is never created.
        QVERIFY(::mkfifo(QFile::encodeName(out.filePath(u"fifo"_s)).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(out.filePath(u"folder"_s)));
        QVERIFY(QFile::link(out.filePath(u"fifo"_s), out.filePath(u"link-to-fifo"_s)));
        QVERIFY(QFile::link(out.filePath(u"nowhere/x.pdf"_s), out.filePath(u"dangling"_s)));
        QVERIFY(QFile::link(home.filePath(u"korvo.sqlite"_s), out.filePath(u"link-to-db"_s)));
        target.replace(u"OUT"_s, out.path()).replace(u"HOME"_s, home.path());

        struct stat before
        {
        };
        // lstat rather than stat, so for a link the link itself is recorded and compared
        // afterwards, not what it points to.
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &before), 0);
        const QByteArray content = QFileInfo(target).isFile() ? readBytes(target) : QByteArray();

        const Result r =
            run(home.path(), {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, target});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        struct stat after
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
        // The same mode and inode mean the target was neither replaced nor turned into another
        // kind of file; a regular file must also keep its content.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (QFileInfo(target).isFile())
            QCOMPARE(readBytes(target), content);
        // Following the dangling link must not have created its missing folder.
        QVERIFY(!QFileInfo::exists(out.filePath(u"nowhere"_s)));
        // A later --db-info must still succeed, so the database stayed usable after being refused
        // as a target.
        QCOMPARE(run(home.path(), {u"--db-info"_s}).exitCode, 0);
    }

    void report_replacesAnOldPdf_andWritesToStandardOutput()
    {
        QTemporaryDir home;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // A PDF in the home is the user's, not the installation's.
        const QString pdf = home.filePath(u"liste.pdf"_s);
        writeBytes(pdf, "%PDF old");
        // A PDF already in the home is overwritten, unlike the installation's own files in the
        // rows above.
        Result r = run(home.path(), {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, pdf});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QByteArray written = readBytes(pdf);
        QVERIFY(written.startsWith("%PDF-"));

        // "-" as target sends the PDF to standard output; no file named "-" may appear in the
        // current folder or in the home.
        r = run(home.path(), {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, u"-"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(r.out.startsWith("%PDF-"));
        // trimmed allows line-end bytes after the %%EOF marker.
        QVERIFY(r.out.trimmed().endsWith("%%EOF"));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(u"-"_s)));
        QVERIFY(!QFileInfo::exists(home.filePath(u"-"_s)));
    }

    void report_unreadableOwnTemplate_saysItUsesAnother_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        // Each row is a broken template and a phrase its error must contain: XML cut off inside a
        // tag, and a page far too large.
        QTest::newRow("cut off") << QByteArray("<report version=\"1\"><band") << u"line"_s;
        QTest::newRow("absurd page") << QByteArray("<report version=\"1\"><page width=\"10000000\" "
                                                   "height=\"10000000\"/></report>")
                                     << u"larger than 5 m"_s;
    }

    void report_unreadableOwnTemplate_saysItUsesAnother()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        QTemporaryDir home;
        QTemporaryDir out;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // A template of the same name in the home's Report folder is the installation's own; when
        // it cannot be read the run must still exit with 0, write a PDF, and say on standard error
        // which file was passed over and why.
        QVERIFY(QDir().mkpath(home.filePath(u"Report"_s)));
        writeBytes(home.filePath(u"Report/frInventurliste.fr3"_s), xml);
        const QString pdf = out.filePath(u"liste.pdf"_s);
        const Result r =
            run(home.path(), {u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s, pdf});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains(u"frInventurliste.fr3"_s) && err.contains(reason)
                     && err.contains(u"passed over"_s),
                 qPrintable(err));
        QVERIFY(readBytes(pdf).startsWith("%PDF-"));
    }

    // A database that another program holds locked is reported once, with that program.
    void dbInfo_lockedDatabase_saysWhoHoldsIt()
    {
        QTemporaryDir home;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        Result r;
        {
            // A separate connection takes an exclusive transaction and writes, so the korvo run
            // finds the database locked.
            auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s);
            db.setDatabaseName(home.filePath(u"korvo.sqlite"_s));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"BEGIN EXCLUSIVE"_s));
            QVERIFY(q.exec(u"UPDATE bank1 SET Bestand = Bestand"_s));
            // Waits out the busy timeout of ten seconds.
            r = run(home.path(), {u"--db-info"_s});
            // The rollback comes only after the korvo run has returned, so the lock covers the
            // whole run.
            QVERIFY(q.exec(u"ROLLBACK"_s));
        }
        QSqlDatabase::removeDatabase(u"holder"_s);
        QCOMPARE(r.exitCode, 1);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains(u"von einem anderen Programm benutzt"_s), qPrintable(err));
        // The message must name this test process by its PID in the form ", PID)", since it is the
        // one holding the lock.
        QVERIFY2(err.contains(u", %1)"_s.arg(QCoreApplication::applicationPid())), qPrintable(err));
        // It must not fall back to the messages for a missing or foreign database.
        QVERIFY2(!err.contains(u"nicht gefunden"_s) && !err.contains(u"keine Korvo-Datenbank"_s),
                 qPrintable(err));
        QCOMPARE(r.out, QByteArray());
    }

    // The commands that only read leave an empty korvo.sqlite as it is.
    void readingCommands_emptyDatabaseFile_staysEmpty_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("db-info") << QStringList{u"--db-info"_s};
        QTest::newRow("export-addresses") << QStringList{u"--export-addresses"_s};
        QTest::newRow("list-articles") << QStringList{u"--list-articles"_s, u"*"_s};
        QTest::newRow("report") << QStringList{u"--report"_s, u"frInventurliste.fr3"_s, u"--pdf"_s,
                                               u"-"_s};
    }

    void readingCommands_emptyDatabaseFile_staysEmpty()
    {
        QFETCH(QStringList, command);
        QTemporaryDir home;
        // A zero-byte korvo.sqlite is written in place of a real database before the command runs.
        writeBytes(home.filePath(u"korvo.sqlite"_s), QByteArray());
        const Result r = run(home.path(), command);
        // Any exit code other than -1 is accepted; what counts is that the file still has size 0,
        // so none of these commands wrote tables into it.
        QVERIFY(r.exitCode != -1);
        QCOMPARE(QFileInfo(home.filePath(u"korvo.sqlite"_s)).size(), 0);
    }

    // The check for data and the writes are one step: four runs write the sample once.
    void demo_fourAtOnce_writeTheSampleOnce()
    {
        QTemporaryDir home;
        QList<QProcess *> runs;
        // All four processes start before any is awaited, so their --demo runs overlap; each gets
        // HOME and the XDG folders inside m_xdg instead of the user's.
        for (int i = 0; i < 4; ++i) {
            auto *p = new QProcess(this);
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(u"HOME"_s, m_xdg.path());
            e.insert(u"XDG_CONFIG_HOME"_s, m_xdg.path() + u"/config"_s);
            e.insert(u"XDG_DATA_HOME"_s, m_xdg.path() + u"/data"_s);
            p->setProcessEnvironment(e);
            p->start(QStringLiteral(KORVO_BINARY), {u"--home"_s, home.path(), u"--demo"_s});
            runs << p;
        }
        int written = 0;
        for (QProcess *p : runs) {
            // Each process gets up to two minutes, and a refused run must say that the home
            // already holds data.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            if (p->exitCode() == 0)
                ++written;
            else
                QVERIFY2(p->readAllStandardError().contains("already holds data"),
                         "a refused run says why");
            // Deleted here rather than left to the parent, so finished processes do not pile up
            // over the test run.
            delete p;
        }
        // Exactly one run may succeed, and the row counts of 200 in bank1 and 6 in rstand show the
        // sample was written only once.
        QCOMPARE(written, 1);
        QCOMPARE(countRows(home.path(), u"bank1"_s), 200);
        QCOMPARE(countRows(home.path(), u"rstand"_s), 6);
    }

    // A run stopped after the sample was committed left no bank6.cfg and no auftrag.num, or
    // one stopped between the two files left no auftrag.num: the next run completes them.
    void demo_afterStoppedRun_completesTheConfiguration_data()
    {
        QTest::addColumn<bool>("bank6Lost");
        QTest::newRow("both files missing") << true;
        QTest::newRow("auftrag.num missing") << false;
    }

    void demo_afterStoppedRun_completesTheConfiguration()
    {
        QFETCH(bool, bank6Lost);
        QTemporaryDir home;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // Removing the files after a complete demo leaves the home as a stopped run would.
        if (bank6Lost)
            QVERIFY(QFile::remove(home.filePath(u"bank6.cfg"_s)));
        QVERIFY(QFile::remove(home.filePath(u"auftrag.num"_s)));

        // The second --demo still refuses with exit 1 because data exists, yet recreates the
        // missing files: a complete bank6.cfg with 186 CRLF lines and auftrag.num holding 1000.
        const Result r = run(home.path(), {u"--demo"_s});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("already holds data"));
        QCOMPARE(readBytes(home.filePath(u"bank6.cfg"_s)).count("\r\n"), 186);
        QCOMPARE(readBytes(home.filePath(u"auftrag.num"_s)), QByteArray("1000\r\n"));
        QCOMPARE(countRows(home.path(), u"bank1"_s), 200);
    }

    void upgrade_unreadableCounter_neverGoesBack_data()
    {
        QTest::addColumn<QByteArray>("counter");
        QTest::addColumn<int>("atLeast"); // what the broken file still shows
        // Each row is a broken counter file and the lowest counter the upgrade may take from it: a
        // number the file still shows counts, while NULs or an empty file show nothing.
        QTest::newRow("letter after the number") << QByteArray("1234x\r\n") << 1234;
        QTest::newRow("thousands separator") << QByteArray("1.234\r\n") << 1234;
        QTest::newRow("NULs") << QByteArray(6, '\0') << 0;
        QTest::newRow("nothing") << QByteArray() << 0;
    }

    void upgrade_unreadableCounter_neverGoesBack()
    {
        QFETCH(QByteArray, counter);
        QFETCH(int, atLeast);
        QTemporaryDir home;
        QVERIFY(run(home.path(), {u"--demo"_s}).exitCode == 0);
        // bank6.cfg holds an older counter than the one auftrag.num had.
        QList<QByteArray> lines = readBytes(home.filePath(u"bank6.cfg"_s)).split('\n');
        QVERIFY(lines.size() > 20);
        lines[19] = "777\r";
        writeBytes(home.filePath(u"bank6.cfg"_s), lines.join('\n'));
        writeBytes(home.filePath(u"auftrag.num"_s), counter);
        // used is the highest counter already in the orders; it must exceed 777, so that the stale
        // value in bank6.cfg is shown not to be followed.
        const int used = highestOrderNumber(home.path());
        QVERIFY(used > 777);

        const Result r = run(home.path(), {u"--upgrade"_s});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("auftrag.num holds no readable order counter"), r.err.constData());
        const int now = readBytes(home.filePath(u"auftrag.num"_s)).trimmed().toInt();
        // For example, with "1234x" and used at 1100 the counter becomes max(1234, 1101) = 1234;
        // with an empty file it becomes 1101, so it never falls to or below a number already used.
        QCOMPARE(now, std::max(atLeast, used + 1));
        QVERIFY(now > used);
    }

private:
    Result run(const QString &home, const QStringList &arguments) const
    {
        // Every run gets the offscreen platform and a fixed UTF-8 locale, so it needs no display
        // and its output is checked under one locale.
        return korvo::test::runKorvo(
            QStringList{u"--home"_s, home} + arguments, m_xdg.path(),
            {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}, {u"LC_ALL"_s, u"C.UTF-8"_s}});
    }

    // Shared by every test in the class and passed to each run as its folder for the standard
    // locations.
    QTemporaryDir m_xdg;
};

QTEST_GUILESS_MAIN(TestHostileEnvironment)
#include "tst_hostileenvironment.moc"

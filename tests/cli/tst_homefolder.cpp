/*
 * Checks how the korvo binary treats the folder given with --home. Each row of
 * missingHome_isRefused runs one command with a home that does not exist; the run must exit with
 * 1, write nothing to standard output, name the folder in native separators, and create neither
 * that folder nor the PDF target. With --demo the missing home is created instead, and an existing
 * empty folder is accepted by --db-info as a new installation.
 */
#include "korvoprocess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// korvo --home DIR with a folder that does not exist: every command but --demo refuses it
// and creates nothing; an existing empty folder is a new installation.
class TestHomeFolder : public QObject
{
    Q_OBJECT

private slots:
    void missingHome_isRefused_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("db-info") << QStringList{u"--db-info"_s};
        QTest::newRow("upgrade") << QStringList{u"--upgrade"_s};
        QTest::newRow("export-addresses") << QStringList{u"--export-addresses"_s};
        QTest::newRow("list-articles") << QStringList{u"--list-articles"_s, u"Lager"_s};
        QTest::newRow("report") << QStringList{u"--report"_s, u"frArtikel.fr3"_s, u"--pdf"_s,
                                               u"out.pdf"_s};
    }
    void missingHome_isRefused()
    {
        QFETCH(QStringList, command);
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        // Only the sandbox exists; this child of it is never created, so the home is missing while
        // its parent is not.
        const QString home = sandbox.filePath(u"tippfehler"_s);
        const korvo::test::KorvoRun r =
            korvo::test::runKorvo(QStringList{u"--home"_s, home} + command, sandbox.path());
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(QString::fromUtf8(r.err).contains(u"does not exist"_s), r.err.constData());
        // Native separators because the message is expected to show the path as the platform
        // writes it.
        QVERIFY2(QString::fromUtf8(r.err).contains(QDir::toNativeSeparators(home)),
                 r.err.constData());
        QVERIFY(!QFileInfo::exists(home));
        // No out.pdf may appear in the sandbox either, so the refused report wrote no PDF there.
        QVERIFY(!QFileInfo::exists(sandbox.filePath(u"out.pdf"_s)));
    }

    void missingHome_withDemo_isSetUp()
    {
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QString home = sandbox.filePath(u"werkstatt"_s);
        const korvo::test::KorvoRun r =
            korvo::test::runKorvo({u"--home"_s, home, u"--demo"_s}, sandbox.path());
        QCOMPARE(r.exitCode, 0);
        // After --demo the home must exist as a folder, unlike the refused commands.
        QVERIFY(QFileInfo(home).isDir());
    }

    void emptyHome_isANewInstallation()
    {
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QString home = sandbox.filePath(u"leer"_s);
        QVERIFY(QDir().mkpath(home));
        const korvo::test::KorvoRun r =
            korvo::test::runKorvo({u"--home"_s, home, u"--db-info"_s}, sandbox.path());
        QCOMPARE(r.exitCode, 0);
        // An empty folder gives exit code 0 and some --db-info output rather than the refusal for
        // a missing home.
        QVERIFY(!r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHomeFolder)
#include "tst_homefolder.moc"

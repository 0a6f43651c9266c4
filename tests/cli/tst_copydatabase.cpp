/*
 * Runs the korvo binary's --copy-database command end to end. A demo home is set up with --demo,
 * its database is copied to a ScratchDatabase target, and the copy is opened directly to check the
 * standard indexes. A second copy to the same target must fail until --replace is given, and the
 * replaced copy must print the same summary as the first. A second installation working on the
 * copy must then report, through --db-info, output that begins with the original's. Usage mistakes
 * must exit with 2 and print nothing to standard output, and an unreachable server must exit with
 * 1 and name its address.
 */
#include "korvoprocess.h"

#include "support/testbackend.h"

#include "core/data/database.h"
#include "core/data/schema.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using korvo::test::runKorvo;

// korvo --home DIR --copy-database TARGET [--replace]: the demo workshop copied to a folder
// (tst_copydatabase) or to the test server (tst_copydatabase_pg), and read back from there.
class TestCopyDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KORVO_REQUIRE_TEST_BACKEND(); }

    void copy_thenRefuseUnlessReplace_andTheCopyReadsTheSame()
    {
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QString home = sandbox.filePath(u"home"_s);
        // The demo run fills home with sample data, and every later command reads from this home,
        // so a nonzero exit here stops the test before any copy.
        QCOMPARE(runKorvo({u"--home"_s, home, u"--demo"_s}, sandbox.path()).exitCode, 0);

        korvo::test::ScratchDatabase target;
        QVERIFY(target.isOk());
        const QStringList copy = {u"--home"_s, home, u"--copy-database"_s, target.location()};
        // The same argument list is reused for the refused run and the replace run, so all three
        // runs aim at the same target.
        const korvo::test::KorvoRun first = runKorvo(copy, sandbox.path());
        QVERIFY2(first.exitCode == 0, first.err.constData());
        QVERIFY2(first.out.contains(" rows copied to "), first.out.constData());
        // The progress line names each table as it is copied and goes to standard error, which
        // keeps standard output for the summary that the replace run must repeat exactly.
        QVERIFY2(first.err.contains("bank1: "), first.err.constData()); // the progress line

        {
            // The copy has the indexes of a new installation (barcode, basket, backlog).
            korvo::core::Database copied;
            // The block scope ends this handle's lifetime before the later runs work on the target
            // again.
            QVERIFY2(copied.open(target.location(), korvo::core::Database::OpenMode::ExistingOnly),
                     qPrintable(copied.lastError()));
            int indexes = 0;
            for (const korvo::core::schema::IndexEntry &index :
                 korvo::core::schema::standardIndexes()) {
                // Indexes on tables the copy does not have are skipped, not failed; the count
                // below then requires at least four indexes that were both expected and present.
                if (!copied.tableExists(index.table))
                    continue;
                QVERIFY2(copied.indexExists(index.name), qPrintable(index.name));
                ++indexes;
            }
            QVERIFY(indexes >= 4);
        }

        // With the same arguments again, exit code 1 and a hint naming --replace on standard error
        // show the existing copy was refused and not overwritten.
        const korvo::test::KorvoRun again = runKorvo(copy, sandbox.path());
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("--replace"), again.err.constData());

        const korvo::test::KorvoRun replaced =
            runKorvo(copy + QStringList{u"--replace"_s}, sandbox.path());
        QVERIFY2(replaced.exitCode == 0, replaced.err.constData());
        // The summary must match byte for byte, so the replaced copy reports the same row count as
        // the first one.
        QCOMPARE(replaced.out, first.out);

        // An installation working on the copy counts the same records.
        const QString copyHome =
            korvo::test::onServer() ? sandbox.filePath(u"copyhome"_s) : target.location();
        QVERIFY(QDir().mkpath(copyHome));
        // The test fails here if copyHome cannot be set up to work on target.location().
        QVERIFY(korvo::test::useServerDatabase(copyHome, target.location()));
        const korvo::test::KorvoRun original =
            runKorvo({u"--home"_s, home, u"--db-info"_s}, sandbox.path());
        const korvo::test::KorvoRun copied =
            runKorvo({u"--home"_s, copyHome, u"--db-info"_s}, sandbox.path());
        QCOMPARE(copied.exitCode, 0);
        // startsWith rather than equality, because the copy's --db-info output may carry more
        // lines after the original's, such as the server name checked below.
        QVERIFY(copied.out.startsWith(original.out));
        if (korvo::test::onServer())
            QVERIFY2(copied.out.contains("PostgreSQL-Server"), copied.out.constData());
    }

    // Each row is a command line that must be rejected as a usage error: no target, an option in
    // the target's place, --replace without --copy-database, and two commands at once.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no target") << QStringList{u"--copy-database"_s};
        QTest::newRow("option as target") << QStringList{u"--copy-database"_s, u"--replace"_s};
        QTest::newRow("replace alone") << QStringList{u"--db-info"_s, u"--replace"_s};
        QTest::newRow("two commands")
            << QStringList{u"--copy-database"_s, u"/tmp/x"_s, u"--db-info"_s};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir sandbox;
        const korvo::test::KorvoRun r = runKorvo(arguments, sandbox.path());
        // Exit code 2 marks a usage error, distinct from the 1 of a copy that failed, and nothing
        // may reach standard output.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
    }

    void unreachableServer_failsWithTheReason()
    {
        QTemporaryDir sandbox;
        const QString home = sandbox.filePath(u"home"_s);
        QCOMPARE(runKorvo({u"--home"_s, home, u"--demo"_s}, sandbox.path()).exitCode, 0);
        // Port 1 on loopback: nobody answers.
        const korvo::test::KorvoRun r =
            runKorvo({u"--home"_s, home, u"--copy-database"_s, u"postgresql://127.0.0.1:1/korvo"_s},
                     sandbox.path());
        // Standard error must name the host and port, so the user sees which server could not be
        // reached.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("127.0.0.1:1"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCopyDatabase)
#include "tst_copydatabase.moc"

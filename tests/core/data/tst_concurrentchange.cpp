#include "core/data/concurrentchange.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/transaction.h"

#include "support/databasefixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

namespace {

constexpr int kWorkers = 4;
constexpr int kBookingsPerWorker = 25;
constexpr qint64 kArticle = 1;

// One booking as a workstation makes it: one piece withdrawn from the article, and the next
// number of the counter taken and recorded, all in one transaction.
bool book(Database &db)
{
    return runWithRetry(db, [&] {
        if (!addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, -1))
            return false;
        const std::optional<qint64> number = addToField(db, u"zaehler"_s, u"Wert"_s, 1, 1);
        return number && db.exec(u"INSERT INTO vergeben (Nummer) VALUES (?)"_s, {*number});
    });
}

// A worker process: KORVO_TEST_WORKER holds the database's location.
int worker()
{
    Database db;
    if (!db.open(qEnvironmentVariable("KORVO_TEST_WORKER"), Database::OpenMode::ExistingOnly))
        return 3;
    for (int i = 0; i < kBookingsPerWorker; ++i) {
        if (!book(db)) {
            std::fprintf(stderr, "booking failed: %s\n", qPrintable(db.lastError()));
            return 4;
        }
    }
    return 0;
}

} // namespace

class TestConcurrentChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
        // A short wait for locks held elsewhere; the worker processes keep the normal one.
        qputenv("KORVO_BUSY_TIMEOUT_MS", "300");
    }
    void init()
    {
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>();
        QVERIFY(m_fixture->isOk());
        Database &db = m_fixture->db();
        QVERIFY(db.exec(u"INSERT INTO bank1 (Nr, Artikel, Bestand, Menge) VALUES (1, 'Keil', "
                        "1000, NULL), (2, 'Bolzen', 5, 0)"_s));
        QVERIFY(db.exec(u"CREATE TABLE zaehler (Nr INTEGER PRIMARY KEY, Wert INTEGER)"_s));
        QVERIFY(db.exec(u"INSERT INTO zaehler (Nr, Wert) VALUES (1, 0)"_s));
        QVERIFY(db.exec(u"CREATE TABLE vergeben (Nummer INTEGER PRIMARY KEY)"_s));
    }
    void cleanup() { m_fixture.reset(); }

    // A value read before is never written back: two connections that both read 1000
    // and book -3 and -2 leave 995.
    void addToField_neverLosesTheOtherBooking()
    {
        Database &a = m_fixture->db();
        Database b;
        QVERIFY(b.open(m_fixture->location()));
        Cursor seenByA(a, u"bank1"_s);
        QVERIFY(seenByA.open() && seenByA.locate(u"Nr"_s, kArticle));
        QCOMPARE(seenByA.record().integer(u"Bestand"), 1000);
        QCOMPARE(addToField(b, u"bank1"_s, u"Bestand"_s, kArticle, -3), std::optional<qint64>(997));
        QCOMPARE(addToField(a, u"bank1"_s, u"bestand"_s, kArticle, -2), std::optional<qint64>(995));
        // A null quantity counts as none.
        QCOMPARE(addToField(a, u"bank1"_s, u"Menge"_s, kArticle, 4), std::optional<qint64>(4));
    }

    void addToField_refuses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("key");
        QTest::newRow("no such record") << u"Bestand"_s << qint64(99);
        QTest::newRow("text field") << u"Artikel"_s << kArticle;
        QTest::newRow("no such field") << u"Bestand; DROP TABLE bank1"_s << kArticle;
    }
    void addToField_refuses()
    {
        QFETCH(QString, field);
        QFETCH(qint64, key);
        Database &db = m_fixture->db();
        QVERIFY(!addToField(db, u"bank1"_s, field, key, 1));
        QVERIFY(!db.lastError().isEmpty());
        QCOMPARE(*db.count(u"bank1"_s), 2);
    }

    // A failure that is no conflict is reported at once, with nothing written.
    void runWithRetry_otherFailure_runsOnce()
    {
        Database &db = m_fixture->db();
        int runs = 0;
        QVERIFY(!runWithRetry(db, [&] {
            ++runs;
            return addToField(db, u"bank1"_s, u"Bestand"_s, 2, -1)
                && db.exec(u"INSERT INTO keinetabelle VALUES (1)"_s);
        }));
        QCOMPARE(runs, 1);
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, 2, 0), std::optional<qint64>(5));
    }

    // Another workstation keeps the article locked longer than Korvo waits: the booking
    // fails whole, once, with the message that the database is in use.
    void lockHeldElsewhere_failsWholeWithMessage()
    {
        Database &db = m_fixture->db();
        RawConnection other(m_fixture->file());
        QVERIFY(other.exec(
            {u"BEGIN"_s, u"UPDATE bank1 SET Bestand = Bestand WHERE Nr = 1"_s}));
        int runs = 0;
        const bool booked = runWithRetry(db, [&] {
            ++runs;
            return addToField(db, u"bank1"_s, u"Bestand"_s, 2, -1)
                && addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, -1);
        });
        QVERIFY(!booked);
        QVERIFY(runs <= 1); // SQLite may refuse the transaction itself
        QVERIFY(db.lastErrorIsLocked());
        QVERIFY2(db.lastError().contains(u"von einem anderen Arbeitsplatz benutzt"_s),
                 qPrintable(db.lastError()));
        QVERIFY(other.exec({u"ROLLBACK"_s}));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, 2, 0), std::optional<qint64>(5));
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, 0),
                 std::optional<qint64>(1000));
    }

    // The server breaks a transaction off for a conflict: it runs again, within bounds.
    void runWithRetry_conflict_runsAgainWithinBounds_data()
    {
        QTest::addColumn<int>("conflicts");
        QTest::addColumn<bool>("committed");
        QTest::addColumn<int>("runs");
        QTest::newRow("once") << 1 << true << 2;
        QTest::newRow("three times") << 3 << true << 4;
        QTest::newRow("always") << 100 << false << 4;
    }
    void runWithRetry_conflict_runsAgainWithinBounds()
    {
        if (!korvo::test::onServer())
            QSKIP("the server's conflict codes are raised on the server");
        QFETCH(int, conflicts);
        QFETCH(bool, committed);
        QFETCH(int, runs);
        Database &db = m_fixture->db();
        int ran = 0;
        const bool ok = runWithRetry(db, [&] {
            if (!addToField(db, u"bank1"_s, u"Bestand"_s, 2, -1))
                return false;
            if (++ran <= conflicts) {
                return db
                    .exec(u"DO $$ BEGIN RAISE EXCEPTION 'Konflikt' USING ERRCODE = "
                          "'serialization_failure'; END $$"_s)
                    .has_value();
            }
            return true;
        });
        QCOMPARE(ok, committed);
        QCOMPARE(ran, runs);
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, 2, 0),
                 std::optional<qint64>(committed ? 4 : 5));

        // Inside a caller's transaction the caller has to run it again.
        Transaction outer(db);
        ran = 0;
        QVERIFY(!runWithRetry(db, [&] {
            ++ran;
            return db
                .exec(u"DO $$ BEGIN RAISE EXCEPTION 'Konflikt' USING ERRCODE = "
                      "'deadlock_detected'; END $$"_s)
                .has_value();
        }));
        QCOMPARE(ran, 1);
        QVERIFY(db.lastErrorIsConflict());
    }

    // Four processes book against one article and one counter at the same time: the stock
    // ends exactly right and every number is handed out once.
    void fourWorkstations_bookWithoutLoss()
    {
        QList<QProcess *> workers;
        for (int i = 0; i < kWorkers; ++i) {
            auto *p = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"KORVO_TEST_WORKER"_s, m_fixture->location());
            env.remove(u"KORVO_BUSY_TIMEOUT_MS"_s);
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {});
            workers.append(p);
        }
        for (QProcess *p : std::as_const(workers)) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        qDeleteAll(workers);
        const int total = kWorkers * kBookingsPerWorker;
        Database &db = m_fixture->db();
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, 0),
                 std::optional<qint64>(1000 - total));
        RawConnection raw(m_fixture->file());
        QStringList expected;
        for (int n = 1; n <= total; ++n)
            expected.append(QString::number(n));
        QCOMPARE(raw.rows(u"SELECT Nummer FROM vergeben ORDER BY Nummer"_s), expected);
    }

    // The server goes away in the middle of a booking: nothing of it is written, the
    // program is told clearly, and the next action connects anew.
    void connectionLost_midBooking_nothingWritten_thenReconnects()
    {
        if (!korvo::test::onServer())
            QSKIP("a connection to a server");
        Database &db = m_fixture->db();
        RawConnection admin(m_fixture->file());
        const bool ok = runWithRetry(db, [&] {
            if (!addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, -7))
                return false;
            // The server ends this connection, as a restart would.
            admin.exec({u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                        "datname = current_database() AND pid <> pg_backend_pid()"_s});
            return addToField(db, u"bank1"_s, u"Menge"_s, kArticle, 7).has_value();
        });
        QVERIFY(!ok);
        QVERIFY(db.connectionLost());
        QVERIFY2(db.lastError().contains(u"Verbindung zum Datenbankserver"_s),
                 qPrintable(db.lastError()));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(admin.scalar(u"SELECT Bestand FROM bank1 WHERE Nr = 1"_s).toInt(), 1000);

        // The next action works on a new connection.
        QCOMPARE(addToField(db, u"bank1"_s, u"Bestand"_s, kArticle, -1),
                 std::optional<qint64>(999));
        QVERIFY(!db.connectionLost());
        Cursor c(db, u"bank1"_s);
        QVERIFY(c.open());
        QCOMPARE(c.count(), 2);
    }

private:
    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KORVO_TEST_WORKER"))
        return worker();
    TestConcurrentChange test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_concurrentchange.moc"

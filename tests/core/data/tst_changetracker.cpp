#include "core/data/changetracker.h"
#include "core/data/database.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

// The log of changed articles: what this connection changes is noted; what it cannot see
// (another connection's commit, a table made anew) makes the log untrusted.
class TestChangeTracker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        m_place = std::make_unique<korvo::test::ScratchDatabase>();
        QVERIFY(m_place->isOk());
        m_db = std::make_unique<Database>();
        QVERIFY(m_db->open(m_place->location()));
        QVERIFY(m_db->createInitialTables());
        QVERIFY(m_db->exec(u"INSERT INTO bank1 (Nr, Artikel) VALUES (1, 'Lager'), (2, 'Kabel')"_s));
    }
    void cleanup()
    {
        m_db.reset();
        m_place.reset();
    }

    void notStarted_isUntrusted()
    {
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.available());
        QVERIFY(!tracker.takeChanges());
    }

    void ownChanges_areNotedOnce()
    {
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.start());
        QCOMPARE(taken(tracker), QList<qint64>{});
        QVERIFY(m_db->exec(u"UPDATE bank1 SET Artikel = 'Lager 2' WHERE Nr = 1"_s));
        QVERIFY(m_db->exec(u"INSERT INTO bank1 (Nr, Artikel) VALUES (7, 'Neu')"_s));
        QVERIFY(m_db->exec(u"DELETE FROM bank1 WHERE Nr = 2"_s));
        QCOMPARE(taken(tracker), QList<qint64>({1, 2, 7}));
        QCOMPARE(taken(tracker), QList<qint64>{});
    }

    // Two trackers on one connection keep their own logs.
    void twoTrackers_eachTakeTheirOwn()
    {
        ChangeTracker first(*m_db, u"bank1"_s);
        ChangeTracker second(*m_db, u"bank1"_s);
        QVERIFY(first.start());
        QVERIFY(second.start());
        QVERIFY(m_db->exec(u"UPDATE bank1 SET Artikel = 'x' WHERE Nr = 2"_s));
        QCOMPARE(taken(first), QList<qint64>{2});
        QCOMPARE(taken(second), QList<qint64>{2});
    }

    void otherConnectionsCommit_makesTheLogUntrusted()
    {
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.start());
        {
            RawConnection other(m_place->rawLocation());
            QVERIFY(other.exec({u"UPDATE bank1 SET Artikel = 'fremd' WHERE Nr = 1"_s}));
        }
        // SQLite cannot tell what another connection changed; the server's log can.
        if (korvo::test::onServer())
            QCOMPARE(taken(tracker), QList<qint64>{1});
        else
            QVERIFY(!tracker.takeChanges());
        // Started again, it trusts the log once more.
        QVERIFY(tracker.start());
        QCOMPARE(taken(tracker), QList<qint64>{});
    }

    // On the server a transaction may note its change before the tracker looks and commit
    // after it, with an entry below the last one read: it must still be taken.
    void lateCommit_isStillTaken()
    {
        if (!korvo::test::onServer())
            QSKIP("SQLite notes no other connection's changes");
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.start());
        RawConnection slow(m_place->rawLocation());
        RawConnection quick(m_place->rawLocation());
        QVERIFY(slow.exec({u"BEGIN"_s, u"UPDATE bank1 SET Artikel = 'spät' WHERE Nr = 1"_s}));
        QVERIFY(quick.exec({u"UPDATE bank1 SET Artikel = 'schnell' WHERE Nr = 2"_s}));
        QCOMPARE(taken(tracker), QList<qint64>{2});
        QVERIFY(slow.exec({u"COMMIT"_s}));
        QVERIFY(taken(tracker).contains(1));
        QVERIFY(!taken(tracker).contains(1)); // the transaction has ended: taken once more at most
    }

    // A transaction left open elsewhere on the server (another workstation, another program)
    // must not make every later change come back at each look.
    void openTransactionElsewhere_changesStillTakenOnce()
    {
        if (!korvo::test::onServer())
            QSKIP("SQLite notes no other connection's changes");
        QVERIFY(m_db->exec(u"CREATE TABLE elsewhere (n INTEGER)"_s));
        RawConnection busy(m_place->rawLocation());
        QVERIFY(busy.exec({u"BEGIN"_s, u"INSERT INTO elsewhere VALUES (1)"_s}));
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.start());
        QVERIFY(m_db->exec(u"UPDATE bank1 SET Artikel = 'x' WHERE Nr = 2"_s));
        QCOMPARE(taken(tracker), QList<qint64>{2});
        QCOMPARE(taken(tracker), QList<qint64>{});
        QVERIFY(m_db->exec(u"UPDATE bank1 SET Artikel = 'y' WHERE Nr = 1"_s));
        QCOMPARE(taken(tracker), QList<qint64>{1});
        QCOMPARE(taken(tracker), QList<qint64>{});
        QVERIFY(busy.exec({u"COMMIT"_s}));
    }

    void tableMadeAnew_makesTheLogUntrusted()
    {
        ChangeTracker tracker(*m_db, u"bank1"_s);
        QVERIFY(tracker.start());
        QVERIFY(m_db->exec(u"DROP TABLE bank1"_s));
        QVERIFY(m_db->exec(u"CREATE TABLE bank1 (Nr INTEGER PRIMARY KEY, Artikel TEXT)"_s));
        QVERIFY(!tracker.takeChanges());
    }

private:
    // The keys taken, sorted; {-1} when the log is not trusted.
    static QList<qint64> taken(ChangeTracker &tracker)
    {
        QList<qint64> keys = tracker.takeChanges().value_or(QList<qint64>{-1});
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    std::unique_ptr<korvo::test::ScratchDatabase> m_place;
    std::unique_ptr<Database> m_db;
};

QTEST_GUILESS_MAIN(TestChangeTracker)
#include "tst_changetracker.moc"

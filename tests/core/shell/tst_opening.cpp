/*
 * Tests the start-up helpers that open the article and address tables, choose the shared control
 * folder, format record counts and build the database information lines. Each test gets a fresh
 * DatabaseFixture with no tables, so a test that needs tables first creates them with
 * createInitialTables. Messages meant for the user are collected by a ScriptedUserInterface and
 * compared as text.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/serveraddress.h"
#include "core/shell/opening.h"
#include "support/scripteduserinterface.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

class TestOpening : public QObject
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
        // Starting with Tables::None lets the missing-table paths run; m_db points into this
        // fixture.
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>(
            korvo::test::DatabaseFixture::Tables::None);
        QVERIFY(m_fixture->isOk());
        m_db = &m_fixture->db();
    }
    void cleanup()
    {
        // m_db is cleared before the fixture is destroyed, so it never points into a database that
        // has been freed.
        m_db = nullptr;
        m_fixture.reset();
    }

    void mainCursors_missingTables_reportAndStayClosed()
    {
        ScriptedUserInterface ui;
        Cursor articles(*m_db, u"bank1.db"_s);
        Cursor addresses(*m_db, u"adress.db"_s);
        // Both opens fail, each adds one message naming its table, and neither cursor is opened.
        QVERIFY(!openArticleTable(articles, ui));
        QVERIFY(!openAddressTable(addresses, ui));
        QCOMPARE(ui.messageTexts(),
                 QStringList({u"Datenbank \"bank1.db\" nicht gefunden!"_s,
                              u"Datenbank \"adress.db\" nicht gefunden!"_s}));
        QCOMPARE(ui.messages.first().caption, u"Korvo Info:"_s);
        QVERIFY(!articles.isOpen());

        QVERIFY(m_db->createInitialTables());
        QVERIFY(openArticleTable(articles, ui));
        // Opening a cursor that is already open succeeds again and adds no message, which the
        // count of two below confirms.
        QVERIFY(openArticleTable(articles, ui)); // already open
        QVERIFY(openAddressTable(addresses, ui));
        QCOMPARE(ui.messages.size(), 2);
    }

    void sharedControlFolder_data()
    {
        QTest::addColumn<QString>("dbPfad");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << u"/srv/korvo/"_s << u"/srv/korvo/"_s;
        // An empty value, a blank value or a bare drive root in either letter case falls back to
        // the second argument; any other folder, with a drive letter or without, is used as given.
        QTest::newRow("empty") << QString() << u"/home/korvo/"_s;
        QTest::newRow("blank") << u" "_s << u"/home/korvo/"_s;
        QTest::newRow("c root") << u"c:\\"_s << u"/home/korvo/"_s;
        QTest::newRow("C root") << u"C:\\"_s << u"/home/korvo/"_s;
        QTest::newRow("C folder") << u"C:\\Daten\\"_s << u"C:\\Daten\\"_s;
    }
    void sharedControlFolder()
    {
        QFETCH(QString, dbPfad);
        QFETCH(QString, expected);
        QCOMPARE(korvo::core::sharedControlFolder(dbPfad, u"/home/korvo/"_s), expected);
    }

    void infoCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        // Counts are right-aligned to five characters, so 734 becomes two blanks followed by 734.
        QTest::newRow("zero") << qint64(0) << u"    0"_s;
        QTest::newRow("three digits") << qint64(734) << u"  734"_s;
        QTest::newRow("five digits") << qint64(12345) << u"12345"_s;
        // Wider numbers are not cut to five characters but shown in full up to ten; 123456789012
        // keeps only its first ten digits.
        QTest::newRow("wider in full") << qint64(1234567) << u"1234567"_s;
        QTest::newRow("cut to ten") << qint64(123456789012) << u"1234567890"_s;
        // A negative row value stands for an unknown count and is passed as nullopt, which shows
        // as "unklar".
        QTest::newRow("unclear") << qint64(-1) << u"unklar"_s;
    }
    void infoCount()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(korvo::core::infoCount(count < 0 ? std::nullopt : std::optional<qint64>(count)),
                 text);
    }

    void databaseInfo_countsAndUnclearTables()
    {
        QVERIFY(m_db->createInitialTables());
        // rstand gets the columns of bank1; no archive table is created here, so the archive line
        // must read "unklar".
        QVERIFY(m_db->ensureTableLike(u"rstand"_s, u"bank1"_s));
        RawConnection raw(m_fixture->file());
        QVERIFY(
            raw.exec({u"INSERT INTO bank1 (Artikel, Menge) VALUES ('a', 1), ('b', 0), ('c', 2)"_s,
                      u"INSERT INTO rstand (Artikel) VALUES ('a')"_s}));
        ScriptedUserInterface ui;
        Cursor articles(*m_db, u"bank1"_s);
        // This filter would hide row b, yet the expected article count is 3, so the information
        // counts every row whatever filter the cursor has.
        QVERIFY(articles.setSqlFilter(SqlFilter().add(u"Menge"_s, SqlFilter::Op::Greater, 0)));
        const QStringList lines = databaseInfoLines(*m_db, articles, ui);
        // The "  " lines separate the counts, and the archive label is followed by two tabs
        // instead of one.
        QStringList expected = {u"  "_s,
                                u"  "_s,
                                u"   Datenbankeinträge :\t    3"_s,
                                u"  "_s,
                                u"   Rückstandseinträge :\t    1"_s,
                                u"  "_s,
                                u"   Archiveinträge :\t\tunklar"_s};
        // On a server the last line names it (never with a password).
        if (korvo::test::onServer()) {
            const ServerAddress server = ServerAddress::parse(m_fixture->location());
            expected << u"  "_s
                     << u"   Datenbankserver :\tPostgreSQL-Server %1:%2, Datenbank %3"_s
                            .arg(server.host)
                            .arg(server.port)
                            .arg(server.database);
        }
        QCOMPARE(lines, expected);
        QVERIFY(!articles.isFiltered()); // switched off for good
        // A missing archive table shows only as "unklar" in the lines and raises no message.
        QVERIFY(ui.messages.isEmpty());
    }

    void databaseInfo_withoutArticles_reportsAndIsUnclear()
    {
        ScriptedUserInterface ui;
        Cursor articles(*m_db, u"bank1"_s);
        // With no tables at all, both the article count and the backlog count are unclear, and
        // only the article table is reported, under the name bank1.db.
        const QStringList lines = databaseInfoLines(*m_db, articles, ui);
        QCOMPARE(lines.at(2), u"   Datenbankeinträge :\tunklar"_s);
        QCOMPARE(lines.at(4), u"   Rückstandseinträge :\tunklar"_s);
        QCOMPARE(ui.messageTexts(), QStringList{u"Datenbank \"bank1.db\" nicht gefunden!"_s});
    }

private:
    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
    Database *m_db = nullptr;
};

QTEST_GUILESS_MAIN(TestOpening)
#include "tst_opening.moc"

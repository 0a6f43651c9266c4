/*
 * Checks the schema upgrade against databases shaped as older installations left them. A test
 * writes tables and rows straight through a RawConnection, opens the same place with Database,
 * runs SchemaUpgrade::run and then checks three things: the UpgradeReport, the German lines
 * upgradeMessages makes from it, and the rows and columns read back through a fresh raw
 * connection. init gives each test a new temporary installation folder, a scripted user interface
 * and a scratch database, and cleanup drops them again. Further tests check that the indexes serve
 * the article list, barcode, basket and backlog queries. They also check that createStorageIndex
 * refuses unexpected field lists and that Installation shows the report and writes bank6.cfg only
 * after a complete upgrade.
 */
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/schemaupgrade.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/upgrademessages.h"
#include "support/scripteduserinterface.h"

#include "support/databasefixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

namespace {

// An old table as another tool declares it on the engine at hand.
QString onEngine(QString columns)
{
    // On the server the SQLite-style declarations are rewritten. SERIAL keeps inserts that leave
    // out Nr numbered, and VARCHAR keeps text from being blank-padded to its width, which would
    // spoil the exact row strings compared below.
    if (korvo::test::onServer()) {
        columns.replace(u"INTEGER PRIMARY KEY"_s, u"SERIAL PRIMARY KEY"_s);
        columns.replace(u"CHARACTER("_s, u"VARCHAR("_s);
    }
    return columns;
}

// Nineteen columns, used for both bank1 and rstand in makeOldDatabase; the 19 + 19 and 19 + 8
// field counts checked after the upgrade start from this number.
const QString kOldArticleColumns =
    u"Nr INTEGER PRIMARY KEY, Artikel CHARACTER(60), Bestnr CHARACTER(30), Gruppe CHARACTER(30), "
    "HFirma CHARACTER(30), LFirma CHARACTER(80), Bemerkung CHARACTER(60), Preis NUMERIC, Menge "
    "INTEGER, "
    "LMenge INTEGER, Bestand INTEGER, Mindest INTEGER, Nmenge INTEGER, PE INTEGER, BE INTEGER, "
    "Bdatum DATE, LDatum DATE, Auftrag CHARACTER(20), VPE INTEGER"_s;

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths locations to test folders, so no test touches a real user's
    // settings.
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        // Every test gets its own folder, interface and scratch database, so no test sees
        // another's tables, messages or bank6.cfg.
        m_dir = std::make_unique<QTemporaryDir>();
        m_ui = std::make_unique<ScriptedUserInterface>();
        m_place = std::make_unique<korvo::test::ScratchDatabase>();
        QVERIFY(m_place->isOk());
        // The installation folder is tied to the scratch database here; a test on the server needs
        // this before any location() or file() is used.
        QVERIFY(korvo::test::useServerDatabase(m_dir->path(), m_place->location()));
    }
    void cleanup()
    {
        m_ui.reset();
        m_place.reset();
        m_dir.reset();
    }

    // The list holds 16 Adress entries, 19 bank1 entries and 8 rstand entries, 43 in all. The
    // indices below pin positions, so inserting or reordering entries in the list moves them.
    void upgradeList_hasTheEntriesInOrder()
    {
        const auto &list = schema::upgradeList();
        QCOMPARE(list.size(), 43);
        QCOMPARE(list.at(0).table, u"Adress.db"_s);
        QCOMPARE(list.at(0).field.name, u"Email"_s);
        QCOMPARE(list.at(25).table, u"bank1.db"_s);
        QCOMPARE(list.at(25).field.name, u"Barcode"_s);
        QCOMPARE(list.at(25).field.width, 13);
        QCOMPARE(list.at(30).field.kind, FieldKind::Date);
        QCOMPARE(list.at(33).field.name, u"Zuordnung"_s);
        QCOMPARE(list.at(42).field.name, u"Data5"_s);
        // Counts the rstand entries by table name, so the check holds wherever in the list they
        // sit.
        int rstand = 0;
        for (const auto &e : list)
            rstand += e.table == u"rstand.db"_s ? 1 : 0;
        QCOMPARE(rstand, 8);
    }

    void oldDatabase_getsMissingFields_keepsData_repairsUnits()
    {
        // Builds the old bank1, adress and rstand tables with three article rows whose units are
        // 0/0, NULL/NULL and 100/5.
        makeOldDatabase(true);
        Database db;
        QVERIFY(db.open(location()));
        SchemaUpgrade upgrade(db);
        const UpgradeReport report = upgrade.run();
        QVERIFY(report.upgraded());

        // Adress lacks 15 of its 16 fields (EMAIL exists in other letter case), bank1 19,
        // rstand 8.
        QCOMPARE(report.addedFields, 42);
        QVERIFY(report.missingTables.isEmpty());
        QCOMPARE(upgradeMessages(report),
                 QStringList{u"Es wurden 42 Datenbankfelder hinzugefügt"_s});

        // The unit repair sets PE and BE of 0 or NULL to 1 and leaves 100/5 alone. Preis stays as
        // it was, NULL included.
        RawConnection raw(file());
        QCOMPARE(
            raw.rows(u"SELECT Artikel, PE, BE, Preis FROM bank1 ORDER BY Nr"_s),
            QStringList({u"Nullpreis|1|1|1.5"_s, u"Ohne|1|1|NULL"_s, u"Hundert|100|5|12.5"_s}));
        // The added field Zuordnung arrives empty beside the old row's kept values.
        QCOMPARE(raw.rows(u"SELECT Lieferant, EMAIL, Zuordnung FROM adress"_s),
                 QStringList{u"Huber|info@huber.example|NULL"_s});
        // The column is counted regardless of letter case, so a result of 1 shows the upgrade
        // matched EMAIL to Email instead of adding a second column.
        const QString emailColumns = korvo::test::onServer()
            ? u"SELECT count(*) FROM information_schema.columns WHERE table_name = 'adress' "
              "AND upper(column_name) = 'EMAIL'"_s
            : u"SELECT count(*) FROM pragma_table_info('adress') WHERE upper(name) = 'EMAIL'"_s;
        QCOMPARE(raw.scalar(emailColumns).toInt(), 1);
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge FROM rstand"_s), QStringList{u"Ohne|4"_s});

        // Database reads the new fields with the width and kind the list gives. bank1 has its 19
        // old columns plus 19 added ones, and rstand has 19 plus 8.
        const auto bank1 = db.tableInfo(u"bank1"_s);
        QCOMPARE(bank1->field(u"Barcode")->width, 13);
        QCOMPARE(bank1->field(u"Startdatum")->kind, FieldKind::Date);
        QCOMPARE(bank1->field(u"Memo")->kind, FieldKind::Memo);
        QCOMPARE(bank1->fields.size(), 19 + 19);
        QCOMPARE(db.tableInfo(u"rstand"_s)->fields.size(), 19 + 8);

        // A second run finds nothing to add.
        const UpgradeReport again = upgrade.run();
        // A run with nothing to add still counts as upgraded; only the message changes.
        QVERIFY(again.upgraded());
        QCOMPARE(upgradeMessages(again),
                 QStringList{u"Die Datenbanken sind bereits auf dem neusten Stand"_s});
    }

    // rstand is created when first needed: a database without it is complete.
    void withoutRstand_upgradesTheOthers_withoutComplaint()
    {
        // Without rstand its 8 entries are skipped, so 15 Adress fields plus 19 bank1 fields make
        // 34.
        makeOldDatabase(false);
        Database db;
        QVERIFY(db.open(location()));
        const UpgradeReport report = SchemaUpgrade(db).run();
        QVERIFY(report.upgraded());
        QVERIFY(report.missingTables.isEmpty());
        QCOMPARE(upgradeMessages(report),
                 QStringList{u"Es wurden 34 Datenbankfelder hinzugefügt"_s});
        QVERIFY(db.tableInfo(u"bank1"_s)->contains(u"Data5"));
        QVERIFY(db.tableInfo(u"adress"_s)->contains(u"user9"));
        // The upgrade adds fields to rstand but never creates it.
        QVERIFY(!db.tableExists(u"rstand"_s));
    }

    void upToDate_saysSo_andStillRepairsUnits()
    {
        Database db;
        QVERIFY(db.open(location()));
        // A new database made like a current installation, with rstand shaped like bank1, so no
        // list entry is missing.
        QVERIFY(db.createInitialTables());
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(db.exec(u"INSERT INTO bank1 (Artikel, PE, BE) VALUES ('Teil', 0, NULL)"_s));
        const UpgradeReport report = SchemaUpgrade(db).run();
        QVERIFY(report.upgraded());
        QCOMPARE(report.addedFields, 0);
        QCOMPARE(upgradeMessages(report),
                 QStringList{u"Die Datenbanken sind bereits auf dem neusten Stand"_s});
        RawConnection raw(file());
        // PE 0 and BE NULL came out as 1|1, so the unit repair ran although no field was added.
        QCOMPARE(raw.rows(u"SELECT PE, BE FROM bank1"_s), QStringList{u"1|1"_s});
    }

    void failingStatement_stopsAndLeavesNoHalfChange()
    {
        // Without rstand from makeOldDatabase, so the unalterable rstand made next is the only
        // one.
        makeOldDatabase(false);
        {
            RawConnection raw(file());
            // A table the engine cannot alter: the first rstand entry fails after the
            // bank1 entries 4-8 have been added.
            QVERIFY(raw.exec({korvo::test::onServer()
                                  ? u"CREATE VIEW rstand AS SELECT Artikel, Bestnr FROM bank1"_s
                                  : u"CREATE VIRTUAL TABLE rstand USING fts5(Artikel, Bestnr)"_s}));
        }
        Database db;
        QVERIFY(db.open(location()));
        const UpgradeReport report = SchemaUpgrade(db).run();
        // The report fails and carries the engine's error, which is also the only message shown.
        QCOMPARE(report.outcome, UpgradeReport::Outcome::Failed);
        QVERIFY2(report.error.contains(korvo::test::onServer() ? u"rstand"_s : u"virtual"_s),
                 qPrintable(report.error));
        QCOMPARE(upgradeMessages(report), QStringList{report.error});
        // No transaction is left open after the failure.
        QCOMPARE(db.transactionDepth(), 0);
        // Fields added to bank1 and adress before the failing rstand entry are gone, so the whole
        // run is undone together.
        QVERIFY(!db.tableInfo(u"bank1"_s)->contains(u"Lagerplatz"));
        QVERIFY(!db.tableInfo(u"adress"_s)->contains(u"Kundennr"));
        // PE keeps 0, NULL and 100, so the unit repair is undone as well as the added fields.
        RawConnection raw(file());
        QCOMPARE(raw.rows(u"SELECT PE FROM bank1 ORDER BY Nr"_s),
                 QStringList({u"0"_s, u"NULL"_s, u"100"_s}));
    }

    // The article list's order and the barcode lookup walk an index instead of reading and
    // sorting the whole table, in a new database and in an upgraded old one (which had
    // neither the index nor the field Barcode).
    void articleIndexes_serveTheListOrderAndBarcodeLookup_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("new database") << false;
        QTest::newRow("upgraded old database") << true;
    }
    // Both rows check the same queries. The old database gets its indexes from the upgrade, a new
    // one from createInitialTables.
    void articleIndexes_serveTheListOrderAndBarcodeLookup()
    {
        QFETCH(bool, old);
        if (old)
            makeOldDatabase(true);
        Database db;
        QVERIFY(db.open(location()));
        if (old)
            QVERIFY(SchemaUpgrade(db).run().upgraded());
        else
            QVERIFY(db.createInitialTables());
        const Dialect &d = db.dialect();
        const bool server = korvo::test::onServer();
        RawConnection raw(file());
        // The server would scan a table this small; the plan shows whether the index serves.
        if (server)
            QVERIFY(raw.exec({u"SET enable_seqscan = off"_s}));
        // The server and SQLite spell their plan statement differently. The plan rows are joined
        // into one text so one contains() can check across them.
        auto plan = [&](const QString &sql) {
            return raw.rows((server ? u"EXPLAIN "_s : u"EXPLAIN QUERY PLAN "_s) + sql).join(u'\n');
        };
        // The ORDER BY is built with the dialect's case-insensitive order on the quoted Artikel
        // and then Nr; the Artikl index can only serve a query whose order matches its own.
        const QString listOrder = plan(u"SELECT Nr FROM bank1 ORDER BY "_s
                                       + d.orderNoCase(d.quote(u"Artikel"_s)) + u", Nr"_s);
        QVERIFY2(listOrder.contains(server ? u"using artikl"_s : u"INDEX Artikl"_s),
                 qPrintable(listOrder));
        // On SQLite a TEMP B-TREE step means the rows are sorted after reading, so its absence
        // shows the index already yields the order.
        if (!server)
            QVERIFY2(!listOrder.contains(u"TEMP B-TREE"_s), qPrintable(listOrder));
        const QString barcode = plan(u"SELECT Nr FROM bank1 WHERE Barcode = '4000000012345'"_s);
        QVERIFY2(barcode.contains(server ? u"using barcode"_s : u"INDEX Barcode"_s),
                 qPrintable(barcode));
        // The backlog is looked up by article: the old database's rstand gets its index from
        // the upgrade, a new one when the first order makes it.
        if (!old) {
            // A new database has no rstand yet, so its index appears only once ensureTableLike
            // makes the table.
            QVERIFY(!db.indexExists(u"RstandArtikel"_s));
            QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        }
        QCOMPARE(db.indexColumns(u"RstandArtikel"_s), QStringList{u"Artikel"_s});
        // The desktop's basket and open backlog lines come from partial indexes.
        const QString basket =
            plan(u"SELECT Nr, Artikel FROM bank1 WHERE "_s
                 + QString::fromUtf16(schema::kBasketCondition) + u" ORDER BY Nr"_s);
        // On the server the name is matched as a whole word, so a longer name that merely contains
        // korb does not pass.
        QVERIFY2(server ? basket.contains(QRegularExpression(u"\\bkorb\\b"_s))
                        : basket.contains(u"INDEX Korb"_s),
                 qPrintable(basket));
        const QString open =
            plan(u"SELECT LFirma FROM rstand WHERE "_s
                 + QString::fromUtf16(schema::kOpenBacklogCondition)
                 + u" AND (Bdatum < '2026-01-01') GROUP BY LFirma ORDER BY min(Nr)"_s);
        QVERIFY2(server ? open.contains(QRegularExpression(u"\\brstandoffen\\b"_s))
                        : open.contains(u"INDEX RstandOffen"_s),
                 qPrintable(open));
        // Running the upgrade again leaves them as they are.
        QVERIFY(SchemaUpgrade(db).run().upgraded());
        QVERIFY(db.indexExists(u"Artikl"_s) && db.indexExists(u"Barcode"_s));
        QVERIFY(db.indexExists(u"RstandArtikel"_s) && db.indexExists(u"RstandOffen"_s));
        // The basket index carries Nr, Artikel and LFirma, the columns the basket list reads.
        QCOMPARE(db.indexColumns(u"Korb"_s),
                 (QStringList{u"Nr"_s, u"Artikel"_s, u"LFirma"_s}));
        // A basket index of an earlier version (the key alone) is made anew with the
        // columns the basket list reads.
        QVERIFY(db.exec(u"DROP INDEX "_s + db.dialect().quote(u"Korb"_s)));
        // Rebuilds Korb by hand with the key alone but the same partial condition.
        QVERIFY(db.exec(db.dialect().createIndex(u"Korb"_s, u"bank1"_s, {u"Nr"_s}, false,
                                                 QString::fromUtf16(schema::kBasketCondition))));
        QCOMPARE(db.indexColumns(u"Korb"_s), QStringList{u"Nr"_s});
        QVERIFY(SchemaUpgrade(db).run().upgraded());
        QCOMPARE(db.indexColumns(u"Korb"_s),
                 (QStringList{u"Nr"_s, u"Artikel"_s, u"LFirma"_s}));
        // Remaking Korb leaves the other indexes in place.
        QVERIFY(db.indexExists(u"Artikl"_s));
    }

    void createStorageIndex_createsOnce()
    {
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        SchemaUpgrade upgrade(db);
        QVERIFY(!db.indexExists(u"Lager"_s));
        // An empty optional means success. Passed as Maschine and lagerplatz, the index holds
        // Lagerplatz then Maschine, in the table's spelling.
        QVERIFY(!upgrade.createStorageIndex({u"Maschine"_s, u"lagerplatz"_s}));
        QCOMPARE(db.indexColumns(u"Lager"_s), QStringList({u"Lagerplatz"_s, u"Maschine"_s}));
        // Exists already: nothing is executed, whatever is chosen now.
        QVERIFY(!upgrade.createStorageIndex({u"Bemerkung"_s}));
        QCOMPARE(db.indexColumns(u"Lager"_s), QStringList({u"Lagerplatz"_s, u"Maschine"_s}));
    }

    // Every row must be refused. The statement row also checks that field text never reaches the
    // SQL, since bank1 must still exist afterwards.
    void createStorageIndex_refusesOtherFields_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("none") << QStringList();
        QTest::newRow("other field") << QStringList{u"Artikel"_s};
        QTest::newRow("three") << QStringList{u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s};
        QTest::newRow("twice the same") << QStringList{u"Lagerplatz"_s, u"Lagerplatz"_s};
        QTest::newRow("statement") << QStringList{u"Lagerplatz); DROP TABLE bank1; --"_s};
    }
    void createStorageIndex_refusesOtherFields()
    {
        QFETCH(QStringList, fields);
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        const std::optional<QString> error = SchemaUpgrade(db).createStorageIndex(fields);
        // Refusal is an optional holding a non-empty message.
        QVERIFY(error && !error->isEmpty());
        QVERIFY(!db.indexExists(u"Lager"_s));
        QVERIFY(db.tableExists(u"bank1"_s));
    }

    // Without the article or the address table the upgrade cannot be complete: it says which
    // table is missing, and the installation writes no stamp, so the next start tries again.
    void mainTableMissing_isReported_andNoStampWritten_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("listName");
        QTest::newRow("articles") << u"bank1"_s << u"bank1.db"_s;
        QTest::newRow("addresses") << u"adress"_s << u"Adress.db"_s;
    }
    void mainTableMissing_isReported_andNoStampWritten()
    {
        QFETCH(QString, table);
        QFETCH(QString, listName);
        // Builds a complete old database, then drops one of the two main tables.
        makeOldDatabase(true);
        {
            RawConnection raw(file());
            QVERIFY(raw.exec({u"DROP TABLE "_s + table}));
        }
        {
            Database db;
            QVERIFY(db.open(location()));
            const UpgradeReport report = SchemaUpgrade(db).run();
            // The missing table is named as in the upgrade list (bank1.db, Adress.db). The first
            // message names it too, and no up-to-date line follows.
            QCOMPARE(report.outcome, UpgradeReport::Outcome::TableMissing);
            QCOMPARE(report.missingTables, QStringList{listName});
            const QStringList lines = upgradeMessages(report);
            QCOMPARE(lines.first(), u"Kann die Datenbank %1 nicht öffnen"_s.arg(listName));
            QVERIFY(!lines.contains(u"Die Datenbanken sind bereits auf dem neusten Stand"_s));
        }

        Language language;
        Installation inst(Paths(m_dir->path()), *m_ui, language);
        // Upgrade::Never keeps loading from running the upgrade itself, so runUpgrade below is the
        // only run.
        inst.loadConfiguration(Installation::Upgrade::Never);
        QVERIFY(inst.databaseOpen());
        // runUpgrade returns false and passes the missing-table message to the interface.
        QVERIFY(!inst.runUpgrade());
        QVERIFY(
            m_ui->messageTexts().contains(u"Kann die Datenbank %1 nicht öffnen"_s.arg(listName)));
        // The stamp is only ever written with the configuration.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(u"bank6.cfg"_s)));
    }

    // The installation shows the report in "Korvo Info:" boxes under the pop-up and the
    // busy cursor, and stamps the configuration.
    void installationUpgrade_showsReport_andStamps()
    {
        makeOldDatabase(true);
        Language language;
        Installation inst(Paths(m_dir->path()), *m_ui, language);
        // The configuration is loaded without an automatic upgrade, so the messages checked come
        // only from runUpgrade.
        inst.loadConfiguration(Installation::Upgrade::Never);
        QVERIFY(inst.runUpgrade());
        // The one report line is shown as a warning box captioned Korvo Info:.
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Es wurden 42 Datenbankfelder hinzugefügt"_s});
        QCOMPARE(m_ui->messages.first().caption, u"Korvo Info:"_s);
        QCOMPARE(m_ui->messages.first().icon, UserInterface::Icon::Warning);
        // The update notice was shown once and is hidden again afterwards, and the busy cursor is
        // off again.
        QCOMPARE(m_ui->notices, QList<Notice::Kind>{Notice::Kind::DatabaseUpdateRunning});
        QVERIFY(!m_ui->noticeVisible);
        QVERIFY(!m_ui->busy);
        // The stamp is written into the configuration, and bank6.cfg now exists in the
        // installation folder.
        QCOMPARE(inst.config().Gversion, u"2018"_s);
        QVERIFY(QFileInfo::exists(m_dir->filePath(u"bank6.cfg"_s)));
    }

private:
    // The database of a test: on SQLite in the installation folder m_dir.
    QString location() const
    {
        return korvo::test::onServer() ? m_place->location() : m_dir->path();
    }
    // Where RawConnection connects. On the server it is the same place as location(); on SQLite it
    // is the database file inside the folder, while location() is the folder itself.
    QString file() const
    {
        return korvo::test::onServer() ? m_place->location()
                                       : m_dir->filePath(Database::fileName());
    }

    // A database as an older installation (or another tool) left it.
    void makeOldDatabase(bool withRstand)
    {
        // Writes past Database, as another tool would, so nothing is added or repaired on the way.
        RawConnection raw(file());
        // The three article rows carry units 0/0, NULL/NULL and 100/5 and a NULL price on the
        // second, so the repair and the kept data can both be checked. adress has EMAIL in
        // capitals.
        QStringList sql = {
            u"CREATE TABLE bank1 ("_s + onEngine(kOldArticleColumns) + u')',
            u"CREATE TABLE adress ("_s
                + onEngine(u"Nummer INTEGER, Lieferant CHARACTER(40), Ansprechp CHARACTER(40), "
                           "Strasse CHARACTER(40), PLZ CHARACTER(8), Ort CHARACTER(40), Tel "
                           "CHARACTER(25), Fax CHARACTER(25), EMAIL CHARACTER(60), Reservetext "
                           "CHARACTER(40), Reservenummer INTEGER"_s)
                + u')',
            u"INSERT INTO bank1 (Artikel, PE, BE, Preis) VALUES ('Nullpreis', 0, 0, 1.5)"_s,
            u"INSERT INTO bank1 (Artikel, PE, BE) VALUES ('Ohne', NULL, NULL)"_s,
            u"INSERT INTO bank1 (Artikel, PE, BE, Preis) VALUES ('Hundert', 100, 5, 12.5)"_s,
            u"INSERT INTO adress (Nummer, Lieferant, EMAIL) VALUES (1, 'Huber', 'info@huber.example')"_s,
        };
        // rstand gets the same old columns as bank1 and one row whose Menge the upgrade must keep.
        if (withRstand) {
            sql << u"CREATE TABLE rstand ("_s + onEngine(kOldArticleColumns) + u')'
                << u"INSERT INTO rstand (Artikel, Menge, LMenge) VALUES ('Ohne', 4, 0)"_s;
        }
        QVERIFY(raw.exec(sql));
    }

    // Made in init and reset in cleanup, so each test owns a fresh set.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<korvo::test::ScratchDatabase> m_place;
    std::unique_ptr<ScriptedUserInterface> m_ui;
};

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"

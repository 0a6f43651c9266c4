#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/schemaupgrade.h"
#include "core/shell/userinterface.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

namespace {

const QString kOldArticleColumns =
    u"Nr INTEGER PRIMARY KEY, Artikel CHARACTER(60), Bestnr CHARACTER(30), Gruppe CHARACTER(30), "
    "HFirma CHARACTER(30), LFirma CHARACTER(80), Bemerkung CHARACTER(60), Preis NUMERIC, Menge INTEGER, "
    "LMenge INTEGER, Bestand INTEGER, Mindest INTEGER, Nmenge INTEGER, PE INTEGER, BE INTEGER, "
    "Bdatum DATE, LDatum DATE, Auftrag CHARACTER(20), VPE INTEGER"_s;

const QString kMissingRstand = u"Kann die Datenbank rstand.db nicht öffnen"_s;

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_ui = std::make_unique<ScriptedUserInterface>();
    }
    void cleanup()
    {
        m_ui.reset();
        m_dir.reset();
    }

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
        int rstand = 0;
        for (const auto &e : list)
            rstand += e.table == u"rstand.db"_s ? 1 : 0;
        QCOMPARE(rstand, 8);
    }

    void oldDatabase_getsMissingFields_keepsData_repairsUnits()
    {
        makeOldDatabase(true);
        Database db;
        QVERIFY(db.open(m_dir->path()));
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(upgrade.upd());

        // Adress lacks 15 of its 16 fields (EMAIL exists in other letter case), bank1 19,
        // rstand 8.
        QCOMPARE(upgrade.addedFields(), 42);
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Es wurden 42 Datenbankfelder hinzugefügt"_s});
        QCOMPARE(m_ui->messages.first().caption, u"Korvo Info:"_s);
        QCOMPARE(m_ui->messages.first().icon, UserInterface::Icon::Warning);
        QCOMPARE(m_ui->rollups, QList<int>{1});
        QVERIFY(!m_ui->rollupVisible);
        QVERIFY(!m_ui->busy);

        RawConnection raw(file());
        QCOMPARE(raw.rows(u"SELECT Artikel, PE, BE, Preis FROM bank1 ORDER BY Nr"_s),
                 QStringList({u"Nullpreis|1|1|1.5"_s, u"Ohne|1|1|NULL"_s, u"Hundert|100|5|12.5"_s}));
        QCOMPARE(raw.rows(u"SELECT Lieferant, EMAIL, Zuordnung FROM adress"_s),
                 QStringList{u"Huber|info@huber.example|NULL"_s});
        QCOMPARE(raw.scalar(u"SELECT count(*) FROM pragma_table_info('adress') WHERE upper(name) = 'EMAIL'"_s).toInt(), 1);
        QCOMPARE(raw.rows(u"SELECT Artikel, Menge FROM rstand"_s), QStringList{u"Ohne|4"_s});

        const auto bank1 = db.tableInfo(u"bank1"_s);
        QCOMPARE(bank1->field(u"Barcode")->width, 13);
        QCOMPARE(bank1->field(u"Startdatum")->kind, FieldKind::Date);
        QCOMPARE(bank1->field(u"Memo")->kind, FieldKind::Memo);
        QCOMPARE(bank1->fields.size(), 19 + 19);
        QCOMPARE(db.tableInfo(u"rstand"_s)->fields.size(), 19 + 8);

        // A second run finds nothing to add.
        m_ui->messages.clear();
        QVERIFY(upgrade.upd());
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Die Datenbanken sind bereits auf dem neusten Stand"_s});
    }

    void withoutRstand_reportsEachEntry_upgradesTheOthers()
    {
        makeOldDatabase(false);
        Database db;
        QVERIFY(db.open(m_dir->path()));
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(upgrade.upd());
        QStringList expected(8, kMissingRstand);
        expected.append(u"Es wurden 34 Datenbankfelder hinzugefügt"_s);
        QCOMPARE(m_ui->messageTexts(), expected);
        QVERIFY(db.tableInfo(u"bank1"_s)->contains(u"Data5"));
        QVERIFY(db.tableInfo(u"adress"_s)->contains(u"user9"));
        QVERIFY(!db.tableExists(u"rstand"_s));
    }

    void upToDate_saysSo_andStillRepairsUnits()
    {
        Database db;
        QVERIFY(db.open(m_dir->path()));
        QVERIFY(db.createInitialTables());
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(db.exec(u"INSERT INTO bank1 (Artikel, PE, BE) VALUES ('Teil', 0, NULL)"_s));
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(upgrade.upd());
        QCOMPARE(upgrade.addedFields(), 0);
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Die Datenbanken sind bereits auf dem neusten Stand"_s});
        RawConnection raw(file());
        QCOMPARE(raw.rows(u"SELECT PE, BE FROM bank1"_s), QStringList{u"1|1"_s});
    }

    void failingStatement_stopsAndLeavesNoHalfChange()
    {
        makeOldDatabase(false);
        {
            RawConnection raw(file());
            // A table the engine cannot alter: the first rstand entry fails after the
            // bank1 entries 4-8 have been added.
            QVERIFY(raw.exec({u"CREATE VIRTUAL TABLE rstand USING fts5(Artikel, Bestnr)"_s}));
        }
        Database db;
        QVERIFY(db.open(m_dir->path()));
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(!upgrade.upd());
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY2(m_ui->messages.first().text.contains(u"virtual"_s), qPrintable(m_ui->messages.first().text));
        QVERIFY(!m_ui->rollupVisible);
        QVERIFY(!m_ui->busy);
        QCOMPARE(db.transactionDepth(), 0);
        QVERIFY(!db.tableInfo(u"bank1"_s)->contains(u"Lagerplatz"));
        QVERIFY(!db.tableInfo(u"adress"_s)->contains(u"Kundennr"));
        RawConnection raw(file());
        QCOMPARE(raw.rows(u"SELECT PE FROM bank1 ORDER BY Nr"_s), QStringList({u"0"_s, u"NULL"_s, u"100"_s}));
    }

    void crIndex_createsOnce()
    {
        Database db;
        QVERIFY(db.open(m_dir->path()));
        QVERIFY(db.createInitialTables());
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(!db.indexExists(u"Lager"_s));
        QVERIFY(upgrade.CrIndex({u"Maschine"_s, u"lagerplatz"_s}));
        QCOMPARE(db.indexColumns(u"Lager"_s), QStringList({u"Lagerplatz"_s, u"Maschine"_s}));
        // Exists already: nothing is executed, whatever is chosen now.
        QVERIFY(upgrade.CrIndex({u"Bemerkung"_s}));
        QCOMPARE(db.indexColumns(u"Lager"_s), QStringList({u"Lagerplatz"_s, u"Maschine"_s}));
        QVERIFY(m_ui->messages.isEmpty());
    }

    void crIndex_refusesOtherFields_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("none") << QStringList();
        QTest::newRow("other field") << QStringList{u"Artikel"_s};
        QTest::newRow("three") << QStringList{u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s};
        QTest::newRow("twice the same") << QStringList{u"Lagerplatz"_s, u"Lagerplatz"_s};
        QTest::newRow("statement") << QStringList{u"Lagerplatz); DROP TABLE bank1; --"_s};
    }
    void crIndex_refusesOtherFields()
    {
        QFETCH(QStringList, fields);
        Database db;
        QVERIFY(db.open(m_dir->path()));
        QVERIFY(db.createInitialTables());
        SchemaUpgrade upgrade(db, *m_ui);
        QVERIFY(!upgrade.CrIndex(fields));
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY(!db.indexExists(u"Lager"_s));
        QVERIFY(db.tableExists(u"bank1"_s));
    }

private:
    QString file() const { return m_dir->filePath(Database::fileName()); }

    // A database as an older installation (or another tool) left it.
    void makeOldDatabase(bool withRstand)
    {
        RawConnection raw(file());
        QStringList sql = {
            u"CREATE TABLE bank1 ("_s + kOldArticleColumns + u')',
            u"CREATE TABLE adress (Nummer INTEGER, Lieferant CHARACTER(40), Ansprechp CHARACTER(40), "
            "Strasse CHARACTER(40), PLZ CHARACTER(8), Ort CHARACTER(40), Tel CHARACTER(25), Fax CHARACTER(25), "
            "EMAIL CHARACTER(60), Reservetext CHARACTER(40), Reservenummer INTEGER)"_s,
            u"INSERT INTO bank1 (Artikel, PE, BE, Preis) VALUES ('Nullpreis', 0, 0, 1.5)"_s,
            u"INSERT INTO bank1 (Artikel, PE, BE) VALUES ('Ohne', NULL, NULL)"_s,
            u"INSERT INTO bank1 (Artikel, PE, BE, Preis) VALUES ('Hundert', 100, 5, 12.5)"_s,
            u"INSERT INTO adress (Nummer, Lieferant, EMAIL) VALUES (1, 'Huber', 'info@huber.example')"_s,
        };
        if (withRstand) {
            sql << u"CREATE TABLE rstand ("_s + kOldArticleColumns + u')'
                << u"INSERT INTO rstand (Artikel, Menge, LMenge) VALUES ('Ohne', 4, 0)"_s;
        }
        QVERIFY(raw.exec(sql));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedUserInterface> m_ui;
};

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"

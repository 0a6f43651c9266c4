/*
 * Exercises Database against a throwaway store for each test: a QTemporaryDir folder on SQLite, or
 * a ScratchDatabase when onServer() is true, with location() and rawLocation() choosing between
 * the two. init builds both before every test slot. cleanup gives the folder its owner write
 * permission back before releasing them, so a test that locked the folder still leaves it
 * removable. The tests cover open modes, the initial table layout, table-name normalisation,
 * case-insensitive field lookup, failures that must leave files untouched, nested transactions,
 * copying a table layout, parsing server addresses and opening through an Installation.
 * RawConnection reads the store without going through Database, to confirm what was actually
 * stored.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/serveraddress.h"
#include "core/data/transaction.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "support/scripteduserinterface.h"

#include "core/data/datatesthelpers.h"
#include "support/databasefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;
using korvo::test::ScratchDatabase;
using korvo::test::WithoutFileOverride;

namespace {

// Returns the SHA-256 digest of the whole file, or an empty array when the file cannot be opened;
// tests compare it before and after an operation to prove the bytes did not change.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Renders each field as "name declaredType" in layout order, so a whole table layout compares in
// one QCOMPARE and a failure shows the column that differs.
QStringList declared(const QList<FieldInfo> &fields)
{
    QStringList out;
    for (const FieldInfo &f : fields)
        out.append(f.name + u' ' + f.declaredType);
    return out;
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Test mode sends QStandardPaths locations to test-specific folders, so configuration
        // written by the installation test does not touch the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        // A fresh folder and a fresh scratch database for every test slot, so no test sees tables
        // or files left by another.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_place = std::make_unique<ScratchDatabase>();
        QVERIFY(m_place->isOk());
    }
    void cleanup()
    {
        // A test may have made the folder read-only.
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Released in the reverse order of creation.
        m_place.reset();
        m_dir.reset();
    }

    // An empty location opens as new and writable, and createInitialTables yields exactly these
    // five tables, listed in lowercase and sorted; rstand is a valid name that is not among them.
    void newFolder_createsInitialTables()
    {
        {
            Database db;
            QVERIFY2(db.open(location()), qPrintable(db.lastError()));
            QVERIFY(db.isNew());
            QVERIFY(!db.isReadOnly());
            QVERIFY2(db.createInitialTables(), qPrintable(db.lastError()));
            QCOMPARE(db.tables(),
                     QStringList({u"adress"_s, u"bank1"_s, u"historie"_s, u"mdocs"_s, u"tdata"_s}));
            QVERIFY(!db.tableExists(u"rstand.db"_s));
        }
        // The inner scope has closed the first handle, so ExistingOnly finds what it created and
        // reports it as not new.
        Database again;
        QVERIFY(again.open(location(), Database::OpenMode::ExistingOnly));
        QVERIFY(!again.isNew());
        if (korvo::test::onServer())
            return;
        // On SQLite the file itself must report the rollback journal mode "delete", not WAL or
        // another mode.
        RawConnection raw(rawLocation());
        QCOMPARE(raw.scalar(u"PRAGMA journal_mode"_s).toString(), u"delete"_s);
    }

    void initialTables_haveSpecifiedFieldsAndTypes()
    {
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());

        QStringList bank1 = {
            u"Nr INTEGER"_s,
            u"Artikel VARCHAR(100)"_s,
            u"Bestnr VARCHAR(50)"_s,
            u"Gruppe VARCHAR(40)"_s,
            u"HFirma VARCHAR(50)"_s,
            u"LFirma VARCHAR(120)"_s,
            u"Bemerkung VARCHAR(100)"_s,
            u"Preis REAL"_s,
            u"Menge INTEGER"_s,
            u"LMenge INTEGER"_s,
            u"Bestand INTEGER"_s,
            u"Mindest INTEGER"_s,
            u"Nmenge INTEGER"_s,
            u"PE INTEGER"_s,
            u"BE INTEGER"_s,
            u"Bdatum DATE"_s,
            u"LDatum DATE"_s,
            u"Auftrag VARCHAR(20)"_s,
            u"VPE INTEGER"_s,
            u"Lagerplatz VARCHAR(50)"_s,
            u"Maschine VARCHAR(50)"_s,
            u"Memo TEXT"_s,
            u"Besteller VARCHAR(50)"_s,
            u"KST VARCHAR(50)"_s,
            u"Barcode VARCHAR(13)"_s,
            u"Bild VARCHAR(50)"_s,
            u"Komm VARCHAR(50)"_s,
            u"ALwer VARCHAR(50)"_s,
            u"Startdatum DATE"_s,
            u"Enddatum DATE"_s,
            u"Identnummer VARCHAR(50)"_s,
            u"Link VARCHAR(120)"_s,
            u"Datengruppe VARCHAR(40)"_s,
        };
        // Data1 to Data5 close the layout: 33 named fields plus these five make 38.
        for (int i = 1; i <= 5; ++i)
            bank1.append(u"Data%1 VARCHAR(40)"_s.arg(i));
        // The server declares integers as BIGINT and REAL as NUMERIC(15,4). The leading space
        // limits the rewrite to the type part, because field names hold no blanks.
        if (korvo::test::onServer()) {
            bank1.replaceInStrings(u" INTEGER"_s, u" BIGINT"_s);
            bank1.replaceInStrings(u" REAL"_s, u" NUMERIC(15,4)"_s);
        }
        // fields() accepts the name with its .db ending and returns the layout of bank1.
        QCOMPARE(declared(db.fields(u"bank1.db"_s)), bank1);

        const auto info = db.tableInfo(u"bank1"_s);
        QVERIFY(info);
        // keyField 0 is Nr, the first field, and it is filled automatically.
        QCOMPARE(info->keyField, 0);
        QVERIFY(info->autoIncrement);

        // 15 named fields, user1 to user9 and two more give 26 names in this order.
        QStringList adress = {u"Nummer"_s,        u"Lieferant"_s, u"Ansprechp"_s, u"Strasse"_s,
                              u"PLZ"_s,           u"Ort"_s,       u"Tel"_s,       u"Fax"_s,
                              u"Memo"_s,          u"Email"_s,     u"Kundennr"_s,  u"Reservetext"_s,
                              u"Reservenummer"_s, u"Mobil"_s,     u"homepage"_s};
        for (int i = 1; i <= 9; ++i)
            adress.append(u"user%1"_s.arg(i));
        adress << u"LieferantNr"_s << u"Zuordnung"_s;
        // The lookup ignores case and the .db ending, so Adress.db finds adress.
        QCOMPARE(db.tableInfo(u"Adress.db"_s)->fieldNames(), adress);
        QCOMPARE(db.tableInfo(u"adress"_s)->field(u"Zuordnung")->width, 1);

        // Only DSnr changes its declared type between the backends; the dates and the VARCHAR keep
        // theirs.
        const QString integer = korvo::test::onServer() ? u"BIGINT"_s : u"INTEGER"_s;
        QCOMPARE(declared(db.fields(u"historie"_s)),
                 QStringList({u"DSnr "_s + integer, u"Startdatum DATE"_s, u"Enddatum DATE"_s,
                              u"Name VARCHAR(50)"_s}));
        QCOMPARE(db.tableInfo(u"mdocs"_s)->fieldNames(), QStringList({u"Art_Nr"_s, u"Dokument"_s}));
        // TDATA finds tdata, and field names come back in the case they were declared with.
        QCOMPARE(db.tableInfo(u"TDATA"_s)->fieldNames(),
                 QStringList({u"TGRUPPE"_s, u"TD1"_s, u"TD2"_s, u"TD3"_s, u"TD4"_s, u"TD5"_s}));
    }

    void tableNames_data()
    {
        // Each row pairs a name as a user might give it with the SQL name sqlTableName must
        // produce. An empty result means refusal: a statement, a path, quotes, a leading digit,
        // two endings and empty input are all rejected. Blanks around the name and one .db ending
        // in any case are stripped.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sql");
        QTest::newRow("with ending") << u"bank1.db"_s << u"bank1"_s;
        QTest::newRow("upper ending") << u"Bank1.DB"_s << u"Bank1"_s;
        QTest::newRow("plain") << u"bank1"_s << u"bank1"_s;
        QTest::newRow("archive") << u"arv2024.db"_s << u"arv2024"_s;
        QTest::newRow("blanks around") << u" rstand.db "_s << u"rstand"_s;
        QTest::newRow("statement") << u"bank1; DROP TABLE adress"_s << QString();
        QTest::newRow("path") << u"../bank1.db"_s << QString();
        QTest::newRow("quoted") << u"\"bank1\""_s << QString();
        QTest::newRow("digit first") << u"1bank"_s << QString();
        QTest::newRow("two endings") << u"bank1.db.db"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void tableNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, sql);
        QCOMPARE(schema::sqlTableName(name), sql);

        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        // Only names that normalise to bank1, in any case, exist after createInitialTables. A
        // refused name must report false, and rstand and arv2024 are valid names of tables not yet
        // made.
        QCOMPARE(db.tableExists(name),
                 !sql.isEmpty() && sql.compare(u"bank1"_s, Qt::CaseInsensitive) == 0);
    }

    void fieldNames_ignoreCase()
    {
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        const auto info = db.tableInfo(u"bank1"_s);
        QVERIFY(info);
        QCOMPARE(info->indexOf(u"LDATUM"), info->indexOf(u"LDatum"));
        // Nr is 0 and LDatum follows Bdatum at position 16 in the bank1 layout.
        QCOMPARE(info->indexOf(u"ldatum"), 16);
        QCOMPARE(info->indexOf(u"Kst"), info->indexOf(u"KST"));
        // An unknown name gives -1 rather than a position.
        QCOMPARE(info->indexOf(u"Nichtda"), -1);
    }

    void notADatabase_failsAndLeavesFileAlone()
    {
        // A file with the database's name that holds CSV text. open must fail with a message that
        // names the file, must keep the file byte for byte, and must create nothing beside it.
        KORVO_SQLITE_ONLY("a file that is no database");
        const QString path = m_dir->filePath(Database::fileName());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Artikel;Bestnr;Preis\r\nSchraube;4711;0,12\r\n").repeated(200));
        f.close();
        const QByteArray before = fileHash(path);

        Database db;
        QVERIFY(!db.open(location()));
        QVERIFY(!db.isOpen());
        QVERIFY2(db.lastError().contains(u"keine Korvo-Datenbank"_s), qPrintable(db.lastError()));
        QVERIFY(db.lastError().contains(Database::fileName()));
        QCOMPARE(fileHash(path), before);
        // Hidden files are listed too, so a leftover journal or lock file would fail the
        // comparison.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{Database::fileName()});
    }

    void missingFolder_failsWithoutCreatingIt()
    {
        KORVO_SQLITE_ONLY("the database folder");
        const QString folder = m_dir->filePath(u"nicht/da"_s);
        Database db;
        // open must not create the missing folders on its way to the file.
        QVERIFY(!db.open(folder));
        QVERIFY2(db.lastError().contains(u"existiert nicht"_s), qPrintable(db.lastError()));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void existingOnly_withoutFile_fails()
    {
        KORVO_SQLITE_ONLY("no file yet");
        Database db;
        // ExistingOnly on an empty folder fails and, unlike the default mode, does not create the
        // file.
        QVERIFY(!db.open(m_dir->path(), Database::OpenMode::ExistingOnly));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(Database::fileName())));
    }

    void readOnlyFolder_newDatabase_failsClearly()
    {
        KORVO_SQLITE_ONLY("folder permissions");
        // Owner may read and enter but not write. Without WithoutFileOverride the process could
        // still write despite the permissions, so the test skips instead of passing for the wrong
        // reason.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        WithoutFileOverride restricted;
        if (!restricted.isActive())
            QSKIP("cannot give up the right to write anywhere");
        Database db;
        QVERIFY(!db.open(location()));
        QVERIFY2(db.lastError().contains(u"schreibgeschützt"_s), qPrintable(db.lastError()));
        // The refusal is reported before any file appears.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(Database::fileName())));
    }

    void readOnlyDatabase_opensForReading()
    {
        KORVO_SQLITE_ONLY("file permissions");
        // First writes one record with a writable handle, then locks the file and its folder and
        // checks that opening still succeeds, in read-only mode.
        const QString path = m_dir->filePath(Database::fileName());
        {
            Database db;
            QVERIFY(db.open(location()));
            QVERIFY(db.createInitialTables());
            Cursor c(db, u"bank1.db"_s);
            QVERIFY(c.open());
            QVERIFY(c.append());
            QVERIFY(c.setValue(u"Artikel", u"Schraube M6"_s));
            QVERIFY(c.post());
        }
        // Taken after the writer's scope ends, so the hash covers everything that handle wrote.
        const QByteArray before = fileHash(path);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // The folder is locked too, so no file can be created beside the database either.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        {
            WithoutFileOverride restricted;
            if (!restricted.isActive())
                QSKIP("cannot give up the right to write anywhere");
            Database db;
            QVERIFY2(db.open(location()), qPrintable(db.lastError()));
            QVERIFY(db.isReadOnly());
            Cursor c(db, u"bank1"_s);
            QVERIFY(c.open());
            QCOMPARE(c.count(), 1);
            QCOMPARE(c.record().text(u"Artikel"), u"Schraube M6"_s);
            // edit and setValue still succeed; the refusal comes only at post, together with an
            // error text.
            QVERIFY(c.edit());
            QVERIFY(c.setValue(u"Bestand", 5));
            QVERIFY(!c.post());
            QVERIFY(!c.lastError().isEmpty());
            // Drops the pending change before the cursor goes away.
            c.cancel();
        }
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The failed post must not have changed a single byte of the file.
        QCOMPARE(fileHash(path), before);
    }

    void severalDatabases_workSideBySide()
    {
        ScratchDatabase other;
        QVERIFY(other.isOk());
        // Held in a unique_ptr so the first handle can be destroyed while the second stays open.
        auto first = std::make_unique<Database>();
        Database second;
        QVERIFY(first->open(location()));
        QVERIFY(second.open(other.location()));
        QVERIFY(first->createInitialTables());
        QVERIFY(second.exec(u"CREATE TABLE eigene (x INTEGER)"_s));
        QVERIFY(first->tableExists(u"bank1"_s));
        // Each handle sees only its own store: bank1 exists in the first, eigene only in the
        // second.
        QVERIFY(!second.tableExists(u"bank1"_s));
        // Destroying the first handle must leave the second working: it still finds eigene and
        // counts 0 rows, wrapped in an optional.
        first.reset();
        QVERIFY(second.tableExists(u"eigene"_s));
        QCOMPARE(second.count(u"eigene"_s), std::optional<qint64>(0));
    }

    void transactions_nestAndRollBack()
    {
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        {
            Transaction outer(db);
            QVERIFY(outer.isActive());
            // At depth 1 this insert belongs to the outer transaction and survives once that
            // commits.
            QVERIFY(db.exec(u"INSERT INTO tdata (TGRUPPE) VALUES (?)"_s, {u"Motoren"_s}));
            {
                // A nested Transaction raises transactionDepth to 2. Destroyed without commit, it
                // rolls back only its own insert (Pumpen) and leaves the outer transaction active
                // at depth 1.
                Transaction inner(db);
                QVERIFY(inner.isActive());
                QCOMPARE(db.transactionDepth(), 2);
                QVERIFY(db.exec(u"INSERT INTO tdata (TGRUPPE) VALUES (?)"_s, {u"Pumpen"_s}));
                // no commit: the inner change goes
            }
            QCOMPARE(db.transactionDepth(), 1);
            QVERIFY(outer.commit());
        }
        {
            // Destroyed without commit at depth 1, this transaction rolls back its insert of
            // Ventile entirely.
            Transaction dropped(db);
            QVERIFY(db.exec(u"INSERT INTO tdata (TGRUPPE) VALUES (?)"_s, {u"Ventile"_s}));
        }
        QCOMPARE(db.transactionDepth(), 0);
        // The raw connection sees only committed rows, so Motoren is the single row left.
        RawConnection raw(rawLocation());
        QCOMPARE(raw.rows(u"SELECT TGRUPPE FROM tdata ORDER BY 1"_s), QStringList{u"Motoren"_s});
    }

    void ensureTableLike_copiesStructureOnce()
    {
        Database db;
        QVERIFY(db.open(location()));
        QVERIFY(db.createInitialTables());
        // Creates rstand with bank1's declared fields, its key position and its automatic key.
        QVERIFY2(db.ensureTableLike(u"rstand.db"_s, u"bank1.db"_s), qPrintable(db.lastError()));
        const auto rstand = db.tableInfo(u"rstand"_s);
        QVERIFY(rstand);
        QCOMPARE(declared(rstand->fields), declared(db.fields(u"bank1"_s)));
        QCOMPARE(rstand->keyField, 0);
        QVERIFY(rstand->autoIncrement);

        QVERIFY(db.exec(u"INSERT INTO rstand (Artikel) VALUES ('Keil')"_s));
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"adress"_s)); // exists: left alone
        QCOMPARE(db.count(u"rstand"_s), std::optional<qint64>(1));
        // The second call kept rstand as it was: still one row and no adress field such as
        // Lieferant.
        QVERIFY(!db.tableInfo(u"rstand"_s)->contains(u"Lieferant"));

        // A target name holding a statement and a source that does not exist (archiv) both fail;
        // bank1 survives and no arv2024 appears.
        QVERIFY(!db.ensureTableLike(u"arv2024; DROP TABLE bank1"_s, u"rstand"_s));
        QVERIFY(!db.ensureTableLike(u"arv2024"_s, u"archiv"_s));
        QVERIFY(db.tableExists(u"bank1"_s));
        QVERIFY(!db.tableExists(u"arv2024"_s));
    }

    void serverAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");   // part of the refusal; empty when accepted
        QTest::addColumn<QString>("options"); // connection options, when accepted
        QTest::addColumn<QString>("shown");
        // Options every accepted address gets; an sslmode from the query string is appended after
        // them.
        const QString plain = u"connect_timeout=10;keepalives=1;keepalives_idle=60"_s;
        QTest::newRow("full") << u"postgresql://lager@db.werk.example:5433/korvo"_s << QString()
                              << plain
                              << u"PostgreSQL-Server db.werk.example:5433, Datenbank korvo"_s;
        QTest::newRow("short scheme, no user, no port")
            << u" postgres://db/werkstatt "_s << QString() << plain
            << u"PostgreSQL-Server db, Datenbank werkstatt"_s;
        QTest::newRow("sslmode passed on")
            << u"postgresql://db/korvo?sslmode=verify-full"_s << QString()
            << plain + u";sslmode=verify-full"_s << u"PostgreSQL-Server db, Datenbank korvo"_s;
        // A password in the user part is refused, and the message points to ~/.pgpass.
        QTest::newRow("password refused")
            << u"postgresql://lager:geheim@db/korvo"_s << u"~/.pgpass"_s << QString() << QString();
        QTest::newRow("password as parameter refused") << u"postgresql://db/korvo?password=geheim"_s
                                                       << u"password"_s << QString() << QString();
        QTest::newRow("unknown sslmode")
            << u"postgresql://db/korvo?sslmode=maybe"_s << u"sslmode"_s << QString() << QString();
        QTest::newRow("no database")
            << u"postgresql://db/"_s << u"keine Datenbank"_s << QString() << QString();
        QTest::newRow("no host") << u"postgresql:///korvo"_s << u"keine gültige"_s << QString()
                                 << QString();
        // A plain folder path is not a valid server address.
        QTest::newRow("a folder") << u"/srv/korvo"_s << u"keine gültige"_s << QString()
                                  << QString();
    }
    void serverAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(QString, options);
        QFETCH(QString, shown);
        const ServerAddress a = ServerAddress::parse(text);
        if (!error.isEmpty()) {
            QVERIFY(!a.isValid());
            QVERIFY2(a.error.contains(error), qPrintable(a.error));
            // A refusal message must never echo the password it refused.
            QVERIFY(!a.error.contains(u"geheim"_s));
            Database db;
            // Either open refuses the text, or the text is not taken as a server address at all,
            // as with the folder path.
            QVERIFY(!db.open(text) || !ServerAddress::looksLikeServerAddress(text));
            return;
        }
        QVERIFY2(a.isValid(), qPrintable(a.error));
        QCOMPARE(a.connectOptions(), options);
        QCOMPARE(a.displayName(), shown);
    }

    // Pfad holding the server's address: the installation opens it, a new database gets
    // its tables, and the address is all that goes into bank6.cfg.
    void installation_pfadNamesTheDatabase()
    {
        QTemporaryDir home;
        ScriptedUserInterface ui;
        Language language;
        {
            // The first instance only stores Pfad and saves the configuration. It goes out of
            // scope before the second instance reads that configuration back.
            Installation inst(Paths(home.path()), ui, language);
            inst.loadConfiguration(Installation::Upgrade::Never);
            inst.config().Pfad = location();
            QVERIFY(inst.configStore().save());
        }
        Installation inst(Paths(home.path()), ui, language);
        inst.loadConfiguration(Installation::Upgrade::Never);
        // On failure the texts the scripted UI received explain why databaseOpen refused.
        QVERIFY2(inst.databaseOpen(), qPrintable(ui.messageTexts().join(u'\n')));
        // On SQLite the reported location is the file inside the folder, not the folder; on the
        // server it is the address itself.
        QCOMPARE(inst.database().location(),
                 korvo::test::onServer() ? location()
                                         : QDir(location()).filePath(Database::fileName()));
        QCOMPARE(inst.database().tables(),
                 QStringList({u"adress"_s, u"bank1"_s, u"historie"_s, u"mdocs"_s, u"tdata"_s}));
        QVERIFY(inst.openArticleTable());
        // The description names the server by host and port, or names the database file.
        QVERIFY2(inst.databaseDescription().contains(korvo::test::onServer()
                                                         ? u"PostgreSQL-Server 127.0.0.1:"_s
                                                         : Database::fileName()),
                 qPrintable(inst.databaseDescription()));
    }

private:
    // Where the database of a test goes: on SQLite the folder m_dir.
    QString location() const
    {
        return korvo::test::onServer() ? m_place->location() : m_dir->path();
    }
    // The SQLite file itself, for RawConnection; on the server the same address as location().
    QString rawLocation() const
    {
        return korvo::test::onServer() ? m_place->location()
                                       : m_dir->filePath(Database::fileName());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScratchDatabase> m_place;
};

// Runs the slots with a QCoreApplication, no GUI needed.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"

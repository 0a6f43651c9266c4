// Runs the real korvo binary in batch mode against homes in temporary folders.
#include "korvoprocess.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Exit code and UTF-8 decoded output of one run; code stays -1 when the program did not finish or
// crashed.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run runCli(const QStringList &args)
{
    // An empty sandbox means the shared one is used; the offscreen platform lets the binary start
    // without a display.
    const korvo::test::KorvoRun r =
        korvo::test::runKorvo(args, {}, {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    return {r.exitCode, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
}

// An old installation's database as another tool would have left it: the first fields of
// the articles, addresses without the later fields, and units of 0 or null.
void makeOldDatabase(const QString &folder)
{
    {
        // A named connection keeps this apart from the default one; the inner block ends db and q
        // before removeDatabase, which needs them gone.
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"old"_s);
        db.setDatabaseName(folder + u"/korvo.sqlite"_s);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(
            u"CREATE TABLE bank1 (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Artikel VARCHAR(100), "
            "Bestnr VARCHAR(50), Gruppe VARCHAR(40), HFirma VARCHAR(50), LFirma VARCHAR(120), "
            "Bemerkung VARCHAR(100), Preis REAL, Menge INTEGER, LMenge INTEGER, Bestand INTEGER, "
            "Mindest INTEGER, Nmenge INTEGER, PE INTEGER, BE INTEGER, Bdatum DATE, LDatum DATE, "
            "Auftrag VARCHAR(20), VPE INTEGER, lagerplatz VARCHAR(50))"_s));
        QVERIFY(q.exec(
            u"CREATE TABLE adress (Nummer INTEGER PRIMARY KEY, Lieferant VARCHAR(50), Ansprechp "
            u"VARCHAR(50), "
            "Strasse VARCHAR(50), PLZ VARCHAR(10), Ort VARCHAR(50), Tel VARCHAR(30), Fax VARCHAR(30))"_s));
        // PE 0 and BE NULL are the broken units that the upgrade is expected to turn into 1.
        QVERIFY(q.exec(
            u"INSERT INTO bank1 (Artikel, LFirma, Preis, PE, BE) VALUES ('Schütz', 'Brandt', 12.5, 0, NULL)"_s));
    }
    QSqlDatabase::removeDatabase(u"old"_s);
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion()
    {
        Run r = runCli({u"--help"_s});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(u"--db-info"_s));
        r = runCli({u"--version"_s});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(u"korvo "_s));
    }

    // Each row is a malformed command line: exit code 2, a message on standard error and nothing
    // on standard output.
    void badArguments_exitTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s};
        QTest::newRow("home without folder") << QStringList{u"--home"_s};
        QTest::newRow("two commands") << QStringList{u"--db-info"_s, u"--demo"_s};
        QTest::newRow("receive without quantity")
            << QStringList{u"--receive"_s, u"EL/1000"_s, u"Lager"_s};
        QTest::newRow("withdraw without quantity") << QStringList{u"--withdraw"_s, u"4711"_s};
    }
    void badArguments_exitTwo()
    {
        QFETCH(QStringList, args);
        const Run r = runCli(args);
        QCOMPARE(r.code, 2);
        QVERIFY(!r.err.trimmed().isEmpty());
        QVERIFY(r.out.isEmpty());
    }

    void demoThenInfo_countsRecords_andRefusesSecondDemo()
    {
        QTemporaryDir home;
        // --demo fills an empty home; db-info then reports 200 articles and 6 backlog entries.
        Run r = runCli({u"--home"_s, home.path(), u"--demo"_s});
        QCOMPARE(r.code, 0);
        r = runCli({u"--home"_s, home.path(), u"--db-info"_s});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines.value(0), u"Datenbankinformationen"_s);
        QVERIFY(lines.contains(u"   Datenbankeinträge :\t  200"_s));
        QVERIFY(lines.contains(u"   Rückstandseinträge :\t    6"_s));
        QVERIFY(lines.contains(u"   Archiveinträge :\t\tunklar"_s));

        // A second --demo on a filled home fails with exit 1, and the following db-info shows that
        // the 200 records are untouched.
        r = runCli({u"--home"_s, home.path(), u"--demo"_s});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(u"already holds data"_s));
        r = runCli({u"--home"_s, home.path(), u"--db-info"_s});
        QVERIFY(r.out.contains(u"   Datenbankeinträge :\t  200"_s));
    }

    void upgradeOldDatabase_printsMessages_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("upToDate");
        // Column sprache is the language number written into the configuration: 1 gives German
        // messages, 2 English; both report the same 34 added fields.
        QTest::newRow("German") << 1 << u"Es wurden 34 Datenbankfelder hinzugefügt"_s
                                << u"Die Datenbanken sind bereits auf dem neusten Stand"_s;
        QTest::newRow("English") << 2 << u"34 datasets added"_s << u"Dataset is up-to-date"_s;
    }
    void upgradeOldDatabase_printsMessages()
    {
        QFETCH(int, sprache);
        QFETCH(QString, added);
        QFETCH(QString, upToDate);
        QTemporaryDir home;
        makeOldDatabase(home.path());
        // A configuration that names its language on line 174.
        QStringList cfg;
        // 186 empty lines, then line numbers counted from 1 are turned into list indexes by
        // subtracting 1.
        for (int i = 1; i <= 186; ++i)
            cfg.append(QString());
        cfg[165 - 1] = u"2018"_s;
        cfg[174 - 1] = QString::number(sprache);
        QFile f(home.path() + u"/bank6.cfg"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Lines are written as Latin-1 with CRLF endings, including one after the last line.
        f.write(cfg.join(u"\r\n"_s).toLatin1() + "\r\n");
        f.close();

        const Run r = runCli({u"--home"_s, home.path(), u"--upgrade"_s});
        QCOMPARE(r.code, 0);
        // rstand is created when first needed: its absence is not reported.
        QCOMPARE(r.out.trimmed(), added);

        // Units repaired, the field present in other letter case left alone.
        {
            auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
            db.setDatabaseName(home.path() + u"/korvo.sqlite"_s);
            QVERIFY(db.open());
            // Barcode is selected, so q.next() succeeds only if the upgraded table has that
            // column.
            QSqlQuery q(u"SELECT PE, BE, Barcode FROM bank1"_s, db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            QCOMPARE(q.value(1).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(u"check"_s);

        // A second upgrade finds nothing left to add, exits 0 and prints only the up-to-date
        // message.
        const Run again = runCli({u"--home"_s, home.path(), u"--upgrade"_s});
        QCOMPARE(again.code, 0);
        QCOMPARE(again.out.trimmed(), upToDate);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

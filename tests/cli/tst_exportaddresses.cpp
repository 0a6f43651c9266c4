/*
 * Tests --export-addresses against a home whose adress table init() fills with two records: one
 * with umlauts, quotes and a semicolon in its fields, one with only a name. Each test gets fresh
 * temporary folders for the home and for the folder passed to runKorvo, so a record added in one
 * test never reaches another. The expected output is UTF-8, tab separated, with a header line, and
 * every line ends with a tab and a carriage return. Rows come out sorted by company name, not in
 * insertion order. A NUL inside a name and a dropped table are each checked for output and exit
 * code.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"

#include "korvoprocess.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// korvo --home DIR --export-addresses, run as a script would run it.
class TestExportAddresses : public QObject
{
    Q_OBJECT

private slots:
    // Keeps this test process from reading or writing the user's real standard locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Both folders are recreated before every test, so each test starts with exactly the two
        // records below.
        m_home = std::make_unique<QTemporaryDir>();
        m_xdg = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid() && m_xdg->isValid());
        Database db;
        QVERIFY(db.open(m_home->path()));
        // The tables must exist in the fresh home before the cursor can open adress.
        QVERIFY(db.createInitialTables());
        Cursor c(db, u"adress"_s);
        QVERIFY(c.open());
        // Seven values per row, in the order of the field names below; the second row leaves all
        // but the name and Zuordnung empty, and its empty columns must still appear as tabs.
        const QList<QStringList> rows = {
            {u"Zöllner & Söhne"_s, u"Gießweg 3"_s, u"01234"_s, u"Görlitz"_s, u"K-\"7\"; 1"_s,
             u"55"_s, u"K"_s},
            {u"Alpha GmbH"_s, QString(), QString(), QString(), QString(), QString(), u"H"_s},
        };
        for (const QStringList &r : rows) {
            QVERIFY(c.append());
            const QStringList fields = {u"Lieferant"_s, u"Strasse"_s,     u"PLZ"_s,      u"Ort"_s,
                                        u"Kundennr"_s,  u"LieferantNr"_s, u"Zuordnung"_s};
            for (int i = 0; i < fields.size(); ++i)
                QVERIFY(c.setValue(fields.at(i), r.at(i)));
            // Each record must be posted before the next append, or the values set would not reach
            // the table.
            QVERIFY(c.post());
        }
    }

    void exportAddresses_writesEveryAddressAsUtf8()
    {
        const Result r = run();
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        // Alpha GmbH is written before Zöllner although it was appended later; quotes and the
        // semicolon pass through unescaped, and the Zuordnung values set in init() do not appear.
        QCOMPARE(QString::fromUtf8(r.out),
                 u"Firma:\tStrasse:\tPlz\tOrt:\tKundennummer:\t\r"
                 "Alpha GmbH\t\t\t\t\t\t\r"
                 "Zöllner & Söhne\tGießweg 3\t01234\tGörlitz\tK-\"7\"; 1\t55\t\r"_s);
    }

    // A NUL inside a field neither ends the output nor reaches it.
    void exportAddresses_nulInAField_writesEveryAddress()
    {
        {
            Database db;
            QVERIFY(db.open(m_home->path()));
            Cursor c(db, u"adress"_s);
            QVERIFY(c.open());
            QVERIFY(c.append());
            // The NUL sits in the middle of the name; the expected line shows it turned into a
            // space, and the records sorted after it are still written.
            QVERIFY(c.setValue(u"Lieferant"_s, QString(u"Aaa"_s + QChar(0) + u"Null"_s)));
            QVERIFY(c.post());
        }
        const Result r = run();
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out),
                 u"Firma:\tStrasse:\tPlz\tOrt:\tKundennummer:\t\r"
                 "Aaa Null\t\t\t\t\t\t\r"
                 "Alpha GmbH\t\t\t\t\t\t\r"
                 "Zöllner & Söhne\tGießweg 3\t01234\tGörlitz\tK-\"7\"; 1\t55\t\r"_s);
    }

    void exportAddresses_withoutAddressTable_failsWithMessage()
    {
        {
            Database db;
            QVERIFY(db.open(m_home->path()));
            // Only the table is dropped and the database file stays, yet the message still speaks
            // of adress.db not being found, and nothing reaches standard output.
            QVERIFY(db.execChange(u"DROP TABLE adress"_s));
        }
        const Result r = run();
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QString::fromUtf8(r.err).contains(u"Datenbank \"adress.db\" nicht gefunden!"_s));
    }

private:
    using Result = korvo::test::KorvoRun;

    Result run()
    {
        // Every test runs the same command; m_xdg is the folder passed to runKorvo.
        return korvo::test::runKorvo({u"--home"_s, m_home->path(), u"--export-addresses"_s},
                                     m_xdg->path());
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_xdg;
};

QTEST_GUILESS_MAIN(TestExportAddresses)
#include "tst_exportaddresses.moc"

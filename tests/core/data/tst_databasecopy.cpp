/*
 * Checks DatabaseCopy by copying a filled SQLite database into the backend under test and back
 * again, comparing full dumps of every row. dump() reads each table through its layout and prints
 * values in one fixed form, so equal data gives equal text on every engine. fill() builds the
 * source with awkward texts, limits, dates, NULLs, derived tables and an index. A second test
 * checks that a target which already has tables is refused unless Existing::Replace is passed.
 */
#include "core/data/database.h"
#include "core/data/databasecopy.h"
#include "core/data/schema.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ScratchDatabase;

namespace {

// Every table with every value as Korvo reads it, keys (the hidden one too) included:
// "table|key|field=value|...".
QStringList dump(Database &db)
{
    QStringList out;
    QStringList tables = db.tables();
    // korvo_changes is left out, so its content never makes two dumps differ.
    tables.removeAll(u"korvo_changes"_s);
    for (const QString &table : std::as_const(tables)) {
        const auto info = db.tableInfo(table);
        // A table without a layout ends the dump with a single error line, which makes the
        // comparison fail visibly.
        if (!info)
            return {u"no layout: "_s + db.lastError()};
        // Column 0 is the key expression, so the hidden key is compared as well; the fields follow
        // in layout order, each quoted for the dialect.
        QStringList columns{db.dialect().keyExpression(*info)};
        for (const FieldInfo &f : info->fields)
            columns.append(db.dialect().quote(f.name));
        auto q = db.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s
                         + db.dialect().quote(info->name) + u" ORDER BY 1"_s);
        if (!q)
            return {u"no rows: "_s + db.lastError()};
        while (q->next()) {
            // Lowercase table names keep differences in name case between engines out of the
            // comparison.
            QStringList line{info->name.toLower(), q->value(0).toString()};
            for (int i = 0; i < info->fields.size(); ++i) {
                const FieldInfo &f = info->fields.at(i);
                // i + 1 skips the key column; fromStorage turns the stored value into the value
                // the program uses.
                const QVariant v = f.fromStorage(q->value(i + 1));
                // NULL is spelled out, dates print in ISO form and decimals with four places, so
                // 12.3457 stored as REAL or as NUMERIC(15,4) prints "12.3457" either way.
                QString text = v.isNull()            ? u"NULL"_s
                    : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                    : f.kind == FieldKind::Decimal   ? QString::number(v.toDouble(), 'f', 4)
                                                     : v.toString();
                line.append(f.name + u'=' + text);
            }
            out.append(line.join(u'|'));
        }
    }
    return out;
}

} // namespace

class TestDatabaseCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Test mode keeps QStandardPaths away from the user's real locations.
        QStandardPaths::setTestModeEnabled(true);
    }

    // SQLite -> the engine under test -> SQLite: every value arrives unchanged, and the
    // server holds the same values on the way.
    void roundTrip_keepsEveryValue()
    {
        QTemporaryDir sourceDir;
        Database source;
        QVERIFY(source.open(sourceDir.path()));
        fill(source);
        const QStringList original = dump(source);
        // fill inserts 3 + 1 + 2 + 3 + 1 + 1 = 11 rows, one dump line each; more than 8 shows the
        // fill worked.
        QVERIFY(original.size() > 8);

        ScratchDatabase middlePlace;
        QVERIFY(middlePlace.isOk());
        Database middle;
        QVERIFY2(middle.open(middlePlace.location()), qPrintable(middle.lastError()));
        // Collects each (table, rows done) report the copy makes.
        QList<QPair<QString, qint64>> progress;
        DatabaseCopy there(source, middle);
        QVERIFY2(there.run(DatabaseCopy::Existing::Refuse,
                           [&](const QString &table, qint64 done, qint64) {
                               progress.append({table, done});
                           }),
                 qPrintable(there.lastError()));
        // Every dump line is one row, so 11 rows copied means nothing was skipped or copied twice.
        QCOMPARE(there.rowsCopied(), qint64(original.size()));
        // arv2024 reports reaching 2, its full row count.
        QVERIFY(progress.contains(QPair<QString, qint64>(u"arv2024"_s, 2)));
        QCOMPARE(dump(middle), original);
        // The index Lager arrives with its columns in their original order.
        QCOMPARE(middle.indexColumns(u"Lager"_s), QStringList({u"Lagerplatz"_s, u"Maschine"_s}));

        // New records continue after the copied keys.
        QVERIFY(middle.exec(u"INSERT INTO bank1 (Artikel) VALUES ('Neu')"_s));
        auto q = middle.exec(u"SELECT Nr FROM bank1 WHERE Artikel = 'Neu'"_s);
        QVERIFY(q && q->next());
        // bank1 holds keys 3, 7 and 1000, so the next automatic key must be 1001; the copy moved
        // the target's key counter past the largest copied key.
        QCOMPARE(q->value(0).toLongLong(), 1001);
        QVERIFY(middle.exec(u"DELETE FROM bank1 WHERE Artikel = 'Neu'"_s));
        // Releases the open query before middle becomes the source of the next copy.
        q.reset();

        QTemporaryDir backDir;
        Database back;
        QVERIFY(back.open(backDir.path()));
        DatabaseCopy home(middle, back);
        QVERIFY2(home.run(DatabaseCopy::Existing::Refuse), qPrintable(home.lastError()));
        QCOMPARE(dump(back), original);
    }

    void targetWithTables_refusedUnlessReplace()
    {
        QTemporaryDir sourceDir;
        Database source;
        QVERIFY(source.open(sourceDir.path()));
        fill(source);
        ScratchDatabase place;
        Database target;
        QVERIFY(target.open(place.location()));
        QVERIFY(target.createInitialTables());
        QVERIFY(target.exec(u"INSERT INTO tdata (TGRUPPE) VALUES ('bleibt')"_s));

        DatabaseCopy refused(source, target);
        // Refused before writing: the message names --replace and the clashing table tdata, tdata
        // keeps its one row and arv2024 is not created.
        QVERIFY(!refused.run(DatabaseCopy::Existing::Refuse));
        QVERIFY2(refused.lastError().contains(u"--replace"_s), qPrintable(refused.lastError()));
        QVERIFY2(refused.lastError().contains(u"tdata"_s), qPrintable(refused.lastError()));
        QCOMPARE(target.count(u"tdata"_s), std::optional<qint64>(1));
        QVERIFY(!target.tableExists(u"arv2024"_s));

        DatabaseCopy replaced(source, target);
        QVERIFY2(replaced.run(DatabaseCopy::Existing::Replace), qPrintable(replaced.lastError()));
        // Replace drops the target's own row, so the target ends up equal to the source.
        QCOMPARE(dump(target), dump(source));
    }

private:
    // A database with awkward values in every kind of field, the yearly tables, documents
    // under the hidden key and the index Lager.
    static void fill(Database &db)
    {
        QVERIFY(db.createInitialTables());
        // rstand copies the layout of bank1, and arv2024 copies that of rstand.
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(db.ensureTableLike(u"arv2024"_s, u"rstand"_s));
        // The texts hold doubled quotes, a semicolon, a comment marker, line breaks, a tab and an
        // emoji. Bdatum is a leap day, 2147483647 is the largest 32-bit integer, 99999.9999 and
        // 0.0001 test four decimal places, and the text 'NULL' stands next to real NULLs.
        const QStringList statements = {
            u"INSERT INTO bank1 (Nr, Artikel, Bestnr, Preis, Menge, Bestand, Bdatum, Memo, Komm) "
            "VALUES (7, 'Öl ''SAE 10W-40''; -- nicht löschen', 'Ä-1', 12.3457, 0, -4, "
            "'2024-02-29', 'Zeile 1\nZeile 2\ttab', '😀 Größe')"_s,
            u"INSERT INTO bank1 (Nr, Artikel, Preis, Bestand) VALUES (1000, 'Null', NULL, NULL)"_s,
            // Texts that mean something in a list or an array literal of the server.
            u"INSERT INTO bank1 (Nr, Artikel, Bestnr, Preis, Bestand, LDatum, Komm) "
            "VALUES (3, 'Groß', 'NULL', 0.0001, 2147483647, '1999-12-31', "
            "'{\"a,b\"}, \\\" '' NULL')"_s,
            u"INSERT INTO rstand (Nr, Artikel, Menge, LMenge, Bdatum) "
            "VALUES (7, 'Öl', 5, 2, '2024-03-01')"_s,
            u"INSERT INTO arv2024 (Nr, Artikel, LMenge, LDatum, Preis) "
            "VALUES (1, 'a', 1, '2024-01-02', 1.5), (2, 'b', 3, '2024-12-31', 99999.9999)"_s,
            u"INSERT INTO mdocs (Art_Nr, Dokument) VALUES (7, '/srv/doku/öl.pdf'), "
            "(7, 'C:\\Doku\\Öl.pdf'), (3, NULL)"_s,
            u"INSERT INTO adress (Nummer, Lieferant, Email) VALUES (5, 'Müller & Söhne', "
            "'info@example.org')"_s,
            u"INSERT INTO tdata (TGRUPPE, TD1) VALUES ('Pumpen', 'Förderhöhe')"_s,
            u"CREATE INDEX Lager ON bank1 (Lagerplatz, Maschine)"_s,
        };
        // A failing statement is reported together with its SQL and the database's error.
        for (const QString &sql : statements)
            QVERIFY2(db.exec(sql), qPrintable(sql + u": "_s + db.lastError()));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseCopy)
#include "tst_databasecopy.moc"

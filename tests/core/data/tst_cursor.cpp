/*
 * Tests Cursor, the record-by-record access to one table through a Database: opening, appending,
 * editing and posting, cancelling, moving, ordering, filtering, locating, removing and copying
 * rows into other tables. Each test gets a fresh DatabaseFixture from init(), and m_db points into
 * it until cleanup(). Where the test must see what really reached the table, it reads through a
 * RawConnection on the fixture's file and bypasses Cursor. A table name may carry a ".db" ending
 * or not; the tests use both forms for one table. Where SQLite and the server store or refuse
 * things differently, onServer() picks the expectation.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/transaction.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

namespace {

// One row for addArticles(). bestnr is a QVariant so that a test can pass a null order number,
// which is distinct from empty text.
struct Article
{
    QString artikel;
    QVariant bestnr;
    QString lfirma;
    int menge = 0;
};

} // namespace

class TestCursor : public QObject
{
    Q_OBJECT

private slots:
    // Test mode in QStandardPaths sends the writable standard locations to test folders, so no
    // test touches the user's own.
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>();
        QVERIFY(m_fixture->isOk());
        m_db = &m_fixture->db();
    }
    void cleanup()
    {
        // The pointer is cleared before the fixture that owns the database is destroyed, so no
        // test can reach a database that is gone.
        m_db = nullptr;
        m_fixture.reset();
    }

    // A fresh fixture has no rstand table. The error names the table without its ".db" ending. A
    // closed cursor counts 0 and refuses first() and append().
    void open_missingTable_failsAndStaysClosed()
    {
        Cursor c(*m_db, u"rstand.db"_s);
        QVERIFY(!c.open());
        QVERIFY(!c.isOpen());
        QVERIFY(c.lastError().contains(u"rstand"_s));
        QCOMPARE(c.count(), 0);
        QVERIFY(!c.first());
        QVERIFY(!c.append());
    }

    // A new article gets its defaults from the table, seen in the raw row: PE, BE and VPE are 1,
    // Mindest, Nmenge, Bestand and LMenge are 0, and the rest stay NULL. RawConnection joins the
    // columns with bars and shows null as NULL.
    void append_setsNewArticleValues()
    {
        Cursor c(*m_db, u"bank1.db"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Artikel", u"Lüfter 120 mm"_s));
        QVERIFY(c.post());
        QVERIFY(c.currentKey() > 0);
        QCOMPARE(c.record().integer(u"Nr"), c.currentKey());
        QCOMPARE(c.count(), 1);

        RawConnection raw(file());
        QCOMPARE(
            raw.rows(
                u"SELECT PE, BE, Mindest, Nmenge, Bestand, LMenge, VPE, Menge, Preis, Bdatum, Bestnr FROM bank1"_s),
            QStringList{u"1|1|0|0|0|0|1|NULL|NULL|NULL|NULL"_s});
        // The table assigns Nr; the program never writes it.
        QVERIFY(c.edit());
        // setValue refuses Nr even in the edit state; cancel() then leaves the edit without
        // writing anything.
        QVERIFY(!c.setValue(u"Nr", 99));
        c.cancel();
    }

    void post_storesValuesInTheirForm_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        // For example, "text|4001234567890" means typeof() gave text and the value printed as the
        // part after the bar.
        QTest::addColumn<QString>("stored"); // typeof|value as SQLite holds it

        // Barcode is cut to 13 characters, so the 17 digits lose their last four.
        QTest::newRow("text cut to width")
            << u"Barcode"_s << QVariant(u"40012345678901234"_s) << u"text|4001234567890"_s;
        QTest::newRow("quotes and semicolons unchanged")
            << u"Bemerkung"_s << QVariant(u"O'Neil \"M6\"; DROP TABLE bank1; --"_s)
            << u"text|O'Neil \"M6\"; DROP TABLE bank1; --"_s;
        QTest::newRow("empty text is null") << u"Bestnr"_s << QVariant(QString()) << u"null|NULL"_s;
        // A price keeps four decimal places: 12.34567 is stored as 12.3457, and the text "0,125"
        // with a decimal comma is read as 0.125.
        QTest::newRow("price four places") << u"Preis"_s << QVariant(12.34567) << u"real|12.3457"_s;
        QTest::newRow("price text with comma")
            << u"Preis"_s << QVariant(u"0,125"_s) << u"real|0.125"_s;
        QTest::newRow("date as ISO text")
            << u"Bdatum"_s << QVariant(QDate(2024, 3, 5)) << u"text|2024-03-05"_s;
        // A date in the German day.month.year form is stored as ISO text: 30.11.1999 becomes
        // 1999-11-30.
        QTest::newRow("German date text")
            << u"LDatum"_s << QVariant(u"30.11.1999"_s) << u"text|1999-11-30"_s;
        QTest::newRow("number text") << u"Bestand"_s << QVariant(u" 17 "_s) << u"integer|17"_s;
        QTest::newRow("memo not cut")
            << u"Memo"_s << QVariant(QString(500, u'x')) << u"text|"_s + QString(500, u'x');
        // Komm is cut to 50 characters, not 50 bytes. In UTF-8 each ä takes two bytes, so a cut by
        // bytes would keep only 25 of them.
        QTest::newRow("umlauts cut by characters")
            << u"Komm"_s << QVariant(QString(60, u'ä')) << u"text|"_s + QString(50, u'ä');
    }
    // The cursor is opened on an empty bank1 and gets one new row, so each query below reads
    // exactly one row.
    void post_storesValuesInTheirForm()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Artikel", u"Teil"_s));
        QVERIFY(c.setValue(field, value));
        QVERIFY2(c.post(), qPrintable(c.lastError()));
        RawConnection raw(file());
        // section(u'|', 1) keeps only the value part after the bar. None of the values here
        // contains a second bar, so that is the whole value.
        if (korvo::test::onServer()) {
            // The column types themselves are checked with the tables' layout.
            QCOMPARE(raw.rows(u"SELECT %1 FROM bank1"_s.arg(field)),
                     QStringList{stored.section(u'|', 1)});
            return;
        }
        // typeof() is SQLite's storage class of the value, so this checks both the form and the
        // value.
        QCOMPARE(raw.rows(u"SELECT typeof(%1), %1 FROM bank1"_s.arg(field)), QStringList{stored});
    }

    // Each row is input that setValue must refuse at once, before any post. "31.02.2024" has the
    // right form but is no real day.
    void setValue_refusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("letters for a number") << u"Bestand"_s << QVariant(u"zwölf"_s);
        QTest::newRow("no date") << u"Bdatum"_s << QVariant(u"31.02.2024"_s);
        QTest::newRow("no price") << u"Preis"_s << QVariant(u"teuer"_s);
        QTest::newRow("unknown field") << u"Farbe"_s << QVariant(u"rot"_s);
    }
    void setValue_refusesWhatDoesNotFit()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(!c.setValue(field, value));
        QVERIFY(!c.lastError().isEmpty());
    }

    // The width is taken from the table as it is declared. Name holds 8 characters, so "Hildegard
    // Schulze" becomes "Hildegar". The cut shows in the record before post(), and the lower-case
    // "name" still finds the field Name.
    void post_widthComesFromTheActualTable()
    {
        // An older database made by another tool declares narrower fields.
        RawConnection raw(file());
        // On the server a table needs Korvo's hidden key to be edited record by record.
        QVERIFY(raw.exec({korvo::test::onServer()
                              ? u"CREATE TABLE historie_alt (korvo_key BIGSERIAL PRIMARY KEY, "
                                "DSnr INTEGER, Name VARCHAR(8))"_s
                              : u"CREATE TABLE historie_alt (DSnr INTEGER, Name CHARACTER(8))"_s}));
        Cursor c(*m_db, u"historie_alt"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"name", u"Hildegard Schulze"_s));
        QCOMPARE(c.record().text(u"Name"), u"Hildegar"_s);
        QVERIFY(c.post());
        QCOMPARE(raw.rows(u"SELECT Name FROM historie_alt"_s), QStringList{u"Hildegar"_s});
    }

    // The other connection changes Bestand and Bemerkung after this cursor has read the row. The
    // post writes only Menge, so 42 and "Regal 3" survive.
    void post_writesOnlyChangedFields()
    {
        addArticles({{u"Sicherung 10A"_s, u"S10"_s, u"Elektro Huber"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.first());
        // Another workstation books stock while this one edits the basket.
        RawConnection other(file());
        QVERIFY(other.exec({u"UPDATE bank1 SET Bestand = 42, Bemerkung = 'Regal 3'"_s}));
        QVERIFY(c.edit());
        QVERIFY(c.setValue(u"Menge", 5));
        QVERIFY(c.setValue(u"Artikel", u"Sicherung 10A"_s)); // same value: not a change
        QVERIFY(c.post());
        QCOMPARE(other.rows(u"SELECT Artikel, Menge, Bestand, Bemerkung FROM bank1"_s),
                 QStringList{u"Sicherung 10A|5|42|Regal 3"_s});

        // Nothing changed: nothing written, even though the record is gone meanwhile.
        QVERIFY(other.exec({u"DELETE FROM bank1"_s}));
        // Menge is set to 5 again, the value the cursor already holds. The post finds nothing to
        // write and succeeds, although the row is gone.
        QVERIFY(c.edit());
        QVERIFY(c.setValue(u"Menge", 5));
        QVERIFY(c.post());
        QVERIFY(c.edit());
        // With a real change the update reaches the deleted row and fails. cancel() then ends the
        // edit state.
        QVERIFY(c.setValue(u"Menge", 6));
        QVERIFY(!c.post()); // the record was deleted by the other workstation
        c.cancel();
    }

    // value() finds the field in any case. After cancel() the old value is back, and refresh()
    // reads the row again to prove that nothing was written.
    void cancel_discardsEdit()
    {
        addArticles({{u"Relais"_s, u"R1"_s, u"A"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.first());
        QVERIFY(c.edit());
        QVERIFY(c.setValue(u"Artikel", u"Schütz"_s));
        QCOMPARE(c.value(u"artikel").toString(), u"Schütz"_s);
        c.cancel();
        QCOMPARE(c.value(u"Artikel").toString(), u"Relais"_s);
        QVERIFY(c.refresh());
        QCOMPARE(c.value(u"Artikel").toString(), u"Relais"_s);
    }

    // Moving with next() while an edit is pending first posts the edit and returns to Browse. The
    // raw read confirms that 3 was stored.
    void navigation_movingPostsPendingEdit()
    {
        addArticles({{u"A-Teil"_s, {}, u"X"_s, 0}, {u"B-Teil"_s, {}, u"X"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.first());
        QVERIFY(c.edit());
        QVERIFY(c.setValue(u"Bestand", 3));
        QVERIFY(c.next());
        QCOMPARE(c.state(), Cursor::State::Browse);
        RawConnection raw(file());
        QCOMPARE(raw.scalar(u"SELECT Bestand FROM bank1 WHERE Artikel = 'A-Teil'"_s).toInt(), 3);
    }

    // bank1 is ordered by Artikl unless set otherwise, and the order ignores case. Even i gives
    // "Ateil", odd i gives "bteil", with the number padded to three digits. So the 75 A rows come
    // first (000 to 148), then the b rows (001 to 149). "a-ende" leads because '-' sorts before
    // 't'.
    void order_artikelIgnoresCase_andWalksInBlocks()
    {
        QList<Article> articles;
        for (int i = 0; i < 150; ++i)
            articles.append(
                {u"%1teil %2"_s.arg(i % 2 ? u"b"_s : u"A"_s).arg(i, 3, 10, QLatin1Char('0')),
                 {},
                 u"X"_s,
                 0});
        articles.append({u"a-ende"_s, {}, u"X"_s, 0});
        addArticles(articles);

        Cursor c(*m_db, u"bank1"_s);
        QCOMPARE(c.order(), Cursor::Order::Artikl);
        QVERIFY(c.open());
        QStringList walked;
        // The loop stops once eof() is true after a failed next(), so all 151 rows are collected.
        for (bool ok = c.first(); ok && !c.eof(); ok = c.next())
            walked.append(c.record().text(u"Artikel"));
        QCOMPARE(walked.size(), 151);
        QCOMPARE(walked.first(), u"a-ende"_s);
        QCOMPARE(walked.at(1), u"Ateil 000"_s);
        QCOMPARE(walked.last(), u"bteil 149"_s);

        QStringList passed;
        // forEach(), recordAt() and last() must give the same order as walking with first() and
        // next(). Returning true from the visitor lets it go on.
        QVERIFY(c.forEach([&](const Record &r) {
            passed.append(r.text(u"Artikel"));
            return true;
        }));
        QCOMPARE(passed, walked);
        QCOMPARE(c.recordAt(100).text(u"Artikel"), walked.at(100));
        // After last() the cursor reports eof yet still shows the final record.
        QVERIFY(c.last());
        QVERIFY(c.eof());
        QCOMPARE(c.record().text(u"Artikel"), walked.last());
    }

    void forEach_readsEveryRowExactly()
    {
        // Neighbouring rows differ in length, alphabet, type and nullness: a long pass
        // reuses its row buffer, and records a visitor keeps must not change afterwards.
        RawConnection raw(file());
        // A DATE column on the server holds no text that is not a date.
        const QString noDate = korvo::test::onServer() ? u"NULL"_s : u"'kein Datum'"_s;
        QVERIFY(raw.exec(
            {u"INSERT INTO bank1 (Artikel, Bestnr, Preis, Bestand, Bdatum, Memo) VALUES "
             "('Zylinderschraube mit Innensechskant', 'A1', 1.5, 3, '2024-02-29', 'kurz'), "
             "('Öl', NULL, 2, NULL, "_s
             + noDate
             + u", NULL), "
               "('x', 'Größe 😀', NULL, 7, NULL, 'Zeile 1\nZeile 2'), "
               "('Näherungsschalter induktiv M12', '', 0.0001, 0, '1999-11-30', ''), "
               "('ab', 'B', 12, -4, '2000-01-30 10:00', 'ä')"_s}));
        // Empty text ('' in Bestnr and Memo) reads back as null. "2000-01-30 10:00" reads as its
        // date part. The whole numbers 2 and 12 come back as doubles from Preis.
        const QList<QVariantList> expected = {
            {u"Zylinderschraube mit Innensechskant"_s, u"A1"_s, 1.5, 3, QDate(2024, 2, 29),
             u"kurz"_s},
            {u"Öl"_s, QVariant(), 2.0, QVariant(),
             korvo::test::onServer() ? QVariant() : QVariant(u"kein Datum"_s), QVariant()},
            {u"x"_s, u"Größe 😀"_s, QVariant(), 7, QVariant(), u"Zeile 1\nZeile 2"_s},
            {u"Näherungsschalter induktiv M12"_s, QVariant(), 0.0001, 0, QDate(1999, 11, 30),
             QVariant()},
            {u"ab"_s, u"B"_s, 12.0, -4, QDate(2000, 1, 30), u"ä"_s},
        };
        const QStringList fields = {u"Artikel"_s, u"Bestnr"_s, u"Preis"_s,
                                    u"Bestand"_s, u"Bdatum"_s, u"Memo"_s};
        const auto matches = [&](const Record &r, int row) {
            for (int f = 0; f < fields.size(); ++f) {
                const QVariant got = r.value(fields.at(f));
                const QVariant want = expected.at(row).at(f);
                // A field matches only when both sides are null, or both are non-null and equal;
                // the first mismatch is logged with its row and field.
                if (got.isNull() != want.isNull() || (!want.isNull() && got != want)) {
                    qWarning() << "row" << row << fields.at(f) << got << want;
                    return false;
                }
            }
            return true;
        };

        Cursor c(*m_db, u"bank1"_s);
        // Key order walks the rows in the order they were inserted. forEach() is used here on a
        // cursor that was never opened.
        QVERIFY(c.setOrder(Cursor::Order::Key));
        int row = 0;
        bool same = true;
        QVERIFY(c.forEach([&](const Record &r) {
            same = same && matches(r, row++);
            return true;
        }));
        QVERIFY(same);
        QCOMPARE(row, expected.size());

        // The records are kept after the pass has ended and checked again, so a later row must not
        // have changed an earlier copy.
        QList<Record> kept;
        QVERIFY(c.forEach([&](const Record &r) {
            kept.append(r);
            return true;
        }));
        QCOMPARE(kept.size(), expected.size());
        for (int i = 0; i < kept.size(); ++i)
            QVERIFY(matches(kept.at(i), i));
    }

    // lfirma shows which record the cursor stands on afterwards. When nothing is found it is still
    // "Start", the first record in key order, where first() put it.
    void locateArticle_data()
    {
        QTest::addColumn<QString>("artikel");
        QTest::addColumn<QVariant>("bestnr");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("lfirma"); // identifies the record found

        QTest::newRow("both") << u"Schraube"_s << QVariant(u"B2"_s) << true << u"Zwei"_s;
        // Without Bestnr the record with no Bestnr wins over the others, and empty text counts as
        // no Bestnr. If every candidate has a Bestnr, the first in key order is taken: "M-Eins".
        QTest::newRow("without Bestnr prefers the one without")
            << u"Schraube"_s << QVariant() << true << u"Ohne"_s;
        QTest::newRow("empty Bestnr like null")
            << u"Schraube"_s << QVariant(u""_s) << true << u"Ohne"_s;
        QTest::newRow("without Bestnr, none without: first")
            << u"Mutter"_s << QVariant() << true << u"M-Eins"_s;
        QTest::newRow("wrong Bestnr") << u"Schraube"_s << QVariant(u"B9"_s) << false << u"Start"_s;
        QTest::newRow("unknown") << u"Dübel"_s << QVariant() << false << u"Start"_s;
    }
    void locateArticle()
    {
        QFETCH(QString, artikel);
        QFETCH(QVariant, bestnr);
        QFETCH(bool, found);
        QFETCH(QString, lfirma);
        addArticles({{u"Anfang"_s, {}, u"Start"_s, 0},
                     {u"Schraube"_s, u"B1"_s, u"Eins"_s, 0},
                     {u"Schraube"_s, u"B2"_s, u"Zwei"_s, 0},
                     {u"Schraube"_s, {}, u"Ohne"_s, 0},
                     {u"Mutter"_s, u"M1"_s, u"M-Eins"_s, 0},
                     {u"Mutter"_s, u"M2"_s, u"M-Zwei"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.setOrder(Cursor::Order::Key));
        QVERIFY(c.open());
        QVERIFY(c.first());
        QCOMPARE(c.locateArticle(artikel, bestnr), found);
        QCOMPARE(c.record().text(u"LFirma"), lfirma);
    }

    // Addresses are ordered by LFirma. locatePrefix takes the field name in any case and compares
    // without case, umlauts included, so "MÜL" finds "Müller" and "öh" finds "Öhler".
    void locatePrefix_ignoresCaseOfUmlauts()
    {
        Cursor a(*m_db, u"adress.db"_s);
        QCOMPARE(a.order(), Cursor::Order::LFirma);
        QVERIFY(a.open());
        for (const QString &name :
             {u"Zander KG"_s, u"Öhler GmbH"_s, u"Müller & Söhne"_s, u"Maier"_s}) {
            QVERIFY(a.append());
            QVERIFY(a.setValue(u"Lieferant", name));
            QVERIFY(a.post());
        }
        QVERIFY(a.locatePrefix(u"lieferant"_s, u"MÜL"_s));
        QCOMPARE(a.record().text(u"Lieferant"), u"Müller & Söhne"_s);
        QVERIFY(a.locatePrefix(u"Lieferant"_s, u"öh"_s));
        QCOMPARE(a.record().text(u"Lieferant"), u"Öhler GmbH"_s);
        // A failed search leaves the cursor on the record it stood on.
        QVERIFY(!a.locatePrefix(u"Lieferant"_s, u"Huber"_s));
        QCOMPARE(a.record().text(u"Lieferant"), u"Öhler GmbH"_s);
        // "m" fits both "Maier" and "Müller & Söhne"; "Maier" comes first because 'a' sorts before
        // 'ü'.
        QVERIFY(a.locatePrefix(u"Lieferant"_s, u"m"_s));
        QCOMPARE(a.record().text(u"Lieferant"), u"Maier"_s); // first in the cursor's order
    }

    void filters_sqlAndPredicate()
    {
        addArticles({{u"Kabel"_s, u"K1"_s, u"Elektro Huber"_s, 5},
                     {u"Klemme"_s, u"K2"_s, u"Elektro Huber"_s, 0},
                     {u"Kabelbinder"_s, u"K3"_s, u"Meier, Elektro Huber"_s, 2},
                     {u"Lampe"_s, u"L1"_s, u"Licht AG"_s, 1}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QCOMPARE(c.count(), 4);

        // Menge > 0 leaves Kabel (5), Kabelbinder (2) and Lampe (1). The predicate then also needs
        // "huber" in LFirma, in any case, and count() reflects both filters.
        QVERIFY(c.setSqlFilter(SqlFilter().add(u"Menge"_s, SqlFilter::Op::Greater, 0)));
        QCOMPARE(c.count(), 3);
        QVERIFY(c.setFilter([](const Record &r) {
            return r.text(u"LFirma").contains(u"huber"_s, Qt::CaseInsensitive);
        }));
        QStringList names;
        QVERIFY(c.forEach([&](const Record &r) {
            names.append(r.text(u"Artikel"));
            return true;
        }));
        QCOMPARE(names, QStringList({u"Kabel"_s, u"Kabelbinder"_s}));
        QCOMPARE(c.count(), 2);
        QVERIFY(c.first());
        QCOMPARE(c.record().text(u"Artikel"), u"Kabel"_s);
        QVERIFY(c.next());
        QVERIFY(!c.next());
        QVERIFY(c.eof());

        // An edit does not drop the record out of the set until the set is read again.
        QVERIFY(c.first());
        QVERIFY(c.edit());
        QVERIFY(c.setValue(u"Menge", 0));
        QVERIFY(c.post());
        QCOMPARE(c.count(), 2);
        QVERIFY(c.refresh());
        QCOMPARE(c.count(), 1);
        QCOMPARE(c.record().text(u"Artikel"), u"Kabelbinder"_s);

        // A new SQL filter replaces the old one. StartsWith matches "kab" against "Kabel" without
        // regard to case, and NotEqual on K1 leaves only Kabelbinder.
        QVERIFY(c.setSqlFilter(SqlFilter()
                                   .add(u"Artikel"_s, SqlFilter::Op::StartsWith, u"kab"_s)
                                   .add(u"Bestnr"_s, SqlFilter::Op::NotEqual, u"K1"_s)));
        QCOMPARE(c.count(), 1);
        // clearFilter() drops the predicate as well: all four rows return, including Lampe, which
        // the predicate had excluded.
        QVERIFY(c.clearFilter());
        QCOMPARE(c.count(), 4);
        // A filter on an unknown field is refused and leaves the cursor closed.
        QVERIFY(!c.setSqlFilter(SqlFilter().add(u"Farbe"_s, SqlFilter::Op::Equal, 1)));
        QVERIFY(!c.isOpen());
    }

    // In Artikl order, position 1 is B. Removing it makes the next row, C, current. Removing C,
    // which is last, falls back to A, the row before it. The table itself ends with one row.
    void remove_makesNextCurrent()
    {
        addArticles({{u"A"_s, {}, u"X"_s, 0}, {u"B"_s, {}, u"X"_s, 0}, {u"C"_s, {}, u"X"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.moveTo(1));
        QVERIFY(c.remove());
        QCOMPARE(c.record().text(u"Artikel"), u"C"_s);
        QVERIFY(c.remove());
        QCOMPARE(c.record().text(u"Artikel"), u"A"_s);
        QCOMPARE(c.count(), 1);
        QCOMPARE(m_db->count(u"bank1"_s), std::optional<qint64>(1));
    }

    // A posted new row takes its place in the cursor's order, not at the end: A sorts before B, so
    // it stands at position 0.
    void appendedRecord_joinsTheSet()
    {
        addArticles({{u"B"_s, {}, u"X"_s, 0}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Artikel", u"A"_s));
        QVERIFY(c.post());
        QCOMPARE(c.count(), 2);
        QCOMPARE(c.position(), 0);
        QCOMPARE(c.record().text(u"Artikel"), u"A"_s);
        QVERIFY(c.next());
        QCOMPARE(c.record().text(u"Artikel"), u"B"_s);
    }

    // Only the rows that pass the filter are copied, Kabel and Lampe, so copied is 2. rstand is
    // created with bank1's field names. The callback changes each line before it is written, and
    // unset fields such as PE keep what the source row had.
    void copyFilteredTo_createsRstandLikeBank1()
    {
        addArticles({{u"Kabel"_s, u"K1"_s, u"Huber"_s, 5},
                     {u"Klemme"_s, u"K2"_s, u"Huber"_s, 0},
                     {u"Lampe"_s, {}, u"Huber"_s, 3}});
        Cursor c(*m_db, u"bank1.db"_s);
        QVERIFY(c.setSqlFilter(SqlFilter().add(u"Menge"_s, SqlFilter::Op::Greater, 0)));
        QVERIFY(c.open());
        int copied = 0;
        QVERIFY2(c.copyFilteredTo(
                     u"rstand.db"_s,
                     [](Record &line) {
                         line.setValue(u"Bdatum", QDate(2024, 5, 2));
                         line.setValue(u"Auftrag", u"EL/1000"_s);
                     },
                     &copied),
                 qPrintable(c.lastError()));
        QCOMPARE(copied, 2);
        QCOMPARE(m_db->tableInfo(u"rstand"_s)->fieldNames(),
                 m_db->tableInfo(u"bank1"_s)->fieldNames());
        RawConnection raw(file());
        QCOMPARE(
            raw.rows(
                u"SELECT Artikel, Bestnr, Menge, Bdatum, Auftrag, PE FROM rstand ORDER BY Nr"_s),
            QStringList(
                {u"Kabel|K1|5|2024-05-02|EL/1000|1"_s, u"Lampe|NULL|3|2024-05-02|EL/1000|1"_s}));

        // Ordering the same articles again gives new backlog lines, not a key clash.
        QVERIFY(c.copyFilteredTo(u"rstand"_s, {}, &copied));
        QCOMPARE(m_db->count(u"rstand"_s), std::optional<qint64>(4));

        // One line into the archive of its year, created like rstand.
        Cursor r(*m_db, u"rstand.db"_s);
        QVERIFY(r.open());
        QVERIFY(r.first());
        // archiveTable(2024) names the table arv2024, which is created with rstand's fields when
        // it does not exist.
        QVERIFY(r.copyCurrentTo(schema::archiveTable(2024)));
        QCOMPARE(raw.rows(u"SELECT Artikel, Bestnr, Auftrag FROM arv2024"_s),
                 QStringList{u"Kabel|K1|EL/1000"_s});
        QCOMPARE(m_db->tableInfo(u"arv2024"_s)->fieldNames(),
                 m_db->tableInfo(u"rstand"_s)->fieldNames());
    }

    void copyFilteredTo_failureMidway_leavesNothing()
    {
        addArticles({{u"A"_s, {}, u"X"_s, 1}, {u"B"_s, {}, u"X"_s, 1}, {u"C"_s, {}, u"X"_s, 1}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        int n = 0;
        // The third line gets text for a number. The whole copy then fails, and even the newly
        // created rstand is gone again.
        const bool ok = c.copyFilteredTo(u"rstand"_s, [&](Record &line) {
            if (++n == 3)
                line.setValue(u"Menge", u"drei"_s); // cannot be stored
        });
        QVERIFY(!ok);
        QVERIFY(!c.lastError().isEmpty());
        QVERIFY(!m_db->tableExists(u"rstand"_s)); // not even the new table remains

        // Same with an existing target whose engine refuses the third line.
        QVERIFY(m_db->ensureTableLike(u"rstand"_s, u"bank1"_s));
        RawConnection raw(file());
        // A rule in the engine rejects the row with Artikel 'C'. Its message reaches lastError(),
        // no row remains, and no transaction is left open.
        const QStringList refuseC = korvo::test::onServer()
            ? QStringList{u"ALTER TABLE rstand ADD CONSTRAINT zeile_c_abgelehnt "
                          "CHECK (Artikel <> 'C')"_s}
            : QStringList{u"CREATE TRIGGER nein BEFORE INSERT ON rstand WHEN NEW.Artikel = 'C' "
                          "BEGIN SELECT RAISE(ABORT, 'Zeile C abgelehnt'); END"_s};
        QVERIFY(raw.exec(refuseC));
        QVERIFY(!c.copyFilteredTo(u"rstand"_s));
        QVERIFY2(c.lastError().contains(korvo::test::onServer() ? u"zeile_c_abgelehnt"_s
                                                                : u"Zeile C abgelehnt"_s),
                 qPrintable(c.lastError()));
        QCOMPARE(m_db->count(u"rstand"_s), std::optional<qint64>(0));
        QCOMPARE(m_db->transactionDepth(), 0);

        // "bank1.db" names the cursor's own table, and copying a table into itself is refused.
        QVERIFY(!c.copyFilteredTo(u"bank1.db"_s)); // into itself
    }

    // Inside a caller's Transaction the copy does not commit on its own. When t is destroyed
    // without commit(), everything is rolled back, including the creation of rstand.
    void copyInsideCallersTransaction_followsIt()
    {
        addArticles({{u"A"_s, {}, u"X"_s, 1}});
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        {
            Transaction t(*m_db);
            QVERIFY(c.copyFilteredTo(u"rstand"_s));
            QVERIFY(m_db->tableExists(u"rstand"_s));
            // the caller's later step fails: everything goes
        }
        QVERIFY(!m_db->tableExists(u"rstand"_s));
    }

    // Lager order needs an index named Lager on bank1. Without it both open() and prepare() fail
    // with an error.
    void order_lagerNeedsTheIndex()
    {
        addArticles({{u"A"_s, {}, u"X"_s, 0}, {u"B"_s, {}, u"X"_s, 0}});
        RawConnection raw(file());
        QVERIFY(raw.exec(
            {u"UPDATE bank1 SET Lagerplatz = CASE Artikel WHEN 'A' THEN 'R2' ELSE 'R1' END"_s}));
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.setOrder(Cursor::Order::Lager));
        QVERIFY(!c.open());
        // Only prepared for a walk, it fails the same way.
        QVERIFY(!c.prepare());
        QVERIFY(!c.lastError().isEmpty());
        QVERIFY(raw.exec({u"CREATE INDEX Lager ON bank1 (Lagerplatz)"_s}));
        // Once the index exists, prepare() succeeds without opening the cursor. forEachOf() reads
        // only the listed fields, in Lagerplatz order, so B (R1) comes before A (R2).
        QVERIFY(c.prepare());
        QVERIFY(c.lastError().isEmpty());
        QVERIFY(!c.isOpen());
        QStringList walked;
        QVERIFY(c.forEachOf({u"Artikel"_s}, [&walked](const Record &r) {
            walked << r.text(u"Artikel");
            return true;
        }));
        QCOMPARE(walked, (QStringList{u"B"_s, u"A"_s}));
        QVERIFY(c.open());
        QVERIFY(c.first());
        QCOMPARE(c.record().text(u"Artikel"), u"B"_s);
    }

private:
    QString file() const { return m_fixture->file(); }

    // All rows go in within one transaction that commits at the end. A failing check ends only
    // this helper and marks the test as failed; t is then destroyed without commit(), so nothing
    // is kept.
    void addArticles(const QList<Article> &articles)
    {
        Cursor c(*m_db, u"bank1"_s);
        QVERIFY(c.open());
        Transaction t(*m_db);
        for (const Article &a : articles) {
            QVERIFY(c.append());
            QVERIFY(c.setValue(u"Artikel", a.artikel));
            QVERIFY(c.setValue(u"Bestnr", a.bestnr));
            QVERIFY(c.setValue(u"LFirma", a.lfirma));
            QVERIFY(c.setValue(u"Menge", a.menge));
            QVERIFY(c.post());
        }
        QVERIFY(t.commit());
    }

    // Owns the scratch database and is replaced for each test by init().
    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
    // Points into m_fixture and is valid only between init() and cleanup().
    Database *m_db = nullptr;
};

// Runs the tests without a GUI application; the moc output included below provides the Q_OBJECT
// code for this class.
QTEST_GUILESS_MAIN(TestCursor)
#include "tst_cursor.moc"

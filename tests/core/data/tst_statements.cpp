/*
 * Checks Statements, the layer of named queries and updates over Database. A test fills bank1,
 * rstand, archive or other tables through a separate RawConnection, calls one Statements method
 * and compares the typed result: optional lists, counts or Money. An empty optional means the call
 * failed. init builds a DatabaseFixture, borrows its Database and makes a Statements on it.
 * cleanup resets them in reverse, so Statements goes before the fixture that owns its database.
 */
#include "core/data/database.h"
#include "core/data/statements.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::RawConnection;

class TestStatements : public QObject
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
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>();
        QVERIFY(m_fixture->isOk());
        // m_db only borrows the fixture's database; the fixture owns it.
        m_db = &m_fixture->db();
        m_sql = std::make_unique<Statements>(*m_db);
    }
    void cleanup()
    {
        m_sql.reset();
        m_db = nullptr;
        m_fixture.reset();
    }

    void basket_listsArticlesWithQuantity()
    {
        // Four articles. Klemme has Menge 0, Lampe has no Bestnr, and Alt has PE 0.
        raw({u"INSERT INTO bank1 (Artikel, Bestnr, HFirma, LFirma, Menge, BE, PE, Preis) VALUES "
             "('Kabel', 'K1', 'Lapp', 'Huber, Meier', 3, 2, 100, 12.5), "
             "('Klemme', 'K2', 'Wago', 'Huber', 0, 1, 1, 0.4), "
             "('Lampe', NULL, NULL, 'Licht AG', 1, 1, 1, 7.25), "
             "('Alt', NULL, NULL, 'Licht AG', 2, 1, 0, 3)"_s});
        const auto refs = m_sql->basketArticlesWithSuppliers();
        QVERIFY(refs);
        // Only articles with a quantity count, so Klemme drops out and three remain.
        QCOMPARE(refs->size(), 3);
        QCOMPARE(refs->first().article.name, u"Kabel"_s);
        QCOMPARE(refs->first().article.nr, 1);
        QCOMPARE(refs->first().lfirma, u"Huber, Meier"_s);
        // What the desktop shows beside the name.
        QCOMPARE(refs->first().article.quantity, 3);
        QCOMPARE(refs->first().article.unitCode, 2);
        QCOMPARE(refs->first().article.supplier, u"Huber, Meier"_s);

        const auto lines = m_sql->basketLines();
        QVERIFY(lines);
        QCOMPARE(lines->size(), 3);
        // Money units are ten-thousandths. Kabel costs 12.5 per 100 pieces, which is 0.125 each
        // and 1250 units.
        QCOMPARE(lines->at(0).unitPrice, Money::fromUnits(1250)); // 12.5 per 100
        QCOMPARE(lines->at(0).quantity, 3);
        QCOMPARE(lines->at(0).quantityUnit, 2);
        // Lampe's NULL Bestnr becomes an empty part number.
        QCOMPARE(lines->at(1).partNumber, QString());
        QCOMPARE(lines->at(2).unitPrice, Money::fromUnits(30000)); // PE 0: the price itself
    }

    // The lists keep the order of the articles and lines, whatever order an index walks.
    void basketAndBacklog_keepTheOrderOfTheRows()
    {
        // Rows are inserted out of name order. Gamma has Menge 0, so it is not in the basket.
        raw({u"INSERT INTO bank1 (Artikel, LFirma, Menge) VALUES ('Zeta', 'Zoll', 1), "
             "('Alpha', 'Acker', 2), ('Beta', 'Zoll', 3), ('Gamma', NULL, 0)"_s});
        const auto refs = m_sql->basketArticlesWithSuppliers();
        QVERIFY(refs);
        QStringList names, suppliers;
        for (const BasketArticle &r : *refs) {
            names.append(r.article.name);
            suppliers.append(r.lfirma);
        }
        QCOMPARE(names, QStringList({u"Zeta"_s, u"Alpha"_s, u"Beta"_s}));
        QCOMPARE(suppliers, QStringList({u"Zoll"_s, u"Acker"_s, u"Zoll"_s}));

        makeRstand();
        // a, b and c are still open: LMenge 0, NULL and 1 against Menge 5. d is fully delivered.
        // Zoll comes first from row a and is listed once, although c is Zoll too.
        raw({u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Bdatum) VALUES "
             "('a', 'Zoll', 5, 0, '2024-01-20'), ('b', 'Acker', 5, NULL, '2024-01-10'), "
             "('c', 'Zoll', 5, 1, '2024-01-05'), ('d', 'Bau', 5, 5, '2024-01-01')"_s});
        QCOMPARE(m_sql->backlogSuppliers(QDate(2024, 3, 1), true),
                 std::optional<QStringList>(QStringList({u"Zoll"_s, u"Acker"_s})));
    }

    void backlog_withoutRstand_isEmpty()
    {
        // Without an rstand table the backlog calls give empty results and a zero quantity, not a
        // failure.
        QCOMPARE(m_sql->backlogSuppliers(QDate(2024, 1, 1), true),
                 std::optional<QStringList>(QStringList()));
        QVERIFY(m_sql->backlogLines()->isEmpty());
        QCOMPARE(m_sql->openQuantity(u"Kabel"_s, u"K1"_s), std::optional<qint64>(0));
    }

    void backlogSuppliers_splitAtTheLimit_data()
    {
        QTest::addColumn<bool>("older");
        QTest::addColumn<QStringList>("suppliers");
        QTest::newRow("older") << true << QStringList({u"Alt-Offen"_s, u"Ohne-LMenge"_s});
        QTest::newRow("newer") << false << QStringList({u"Am-Stichtag"_s, u"Neu"_s});
    }
    void backlogSuppliers_splitAtTheLimit()
    {
        QFETCH(bool, older);
        QFETCH(QStringList, suppliers);
        makeRstand();
        // Around the limit 2024-03-01. Alt-Fertig is fully delivered and Storniert has Menge 0, so
        // neither is listed. A NULL LMenge counts as open, and a row dated on the limit counts as
        // newer.
        raw({u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Bdatum) VALUES "
             "('a', 'Alt-Offen', 5, 2, '2024-01-15'), "
             "('b', 'Alt-Fertig', 5, 5, '2024-01-15'), "
             "('c', 'Ohne-LMenge', 5, NULL, '2023-12-31'), "
             "('d', 'Storniert', 0, 0, '2024-01-10'), "
             "('e', 'Am-Stichtag', 1, 0, '2024-03-01'), "
             "('f', 'Neu', 2, 1, '2024-04-30')"_s});
        auto list = m_sql->backlogSuppliers(QDate(2024, 3, 1), older);
        QVERIFY(list);
        // Sorted first, since this test checks the split and not the order.
        list->sort();
        QCOMPARE(*list, suppliers);
    }

    void openQuantity_countsLinesWithItsBestnrOrNone()
    {
        makeRstand();
        raw({u"INSERT INTO rstand (Artikel, Bestnr, Menge, LMenge) VALUES "
             "('Schraube', 'B1', 10, 4), ('Schraube', NULL, 5, NULL), ('Schraube', 'B2', 7, 0), "
             "('Mutter', 'B1', 9, 0)"_s});
        // For B1 the open amounts are 10 - 4 = 6 from the B1 line and 5 from the line without
        // Bestnr, 11 in all; the B2 line and Mutter do not count.
        QCOMPARE(m_sql->openQuantity(u"Schraube"_s, u"B1"_s), std::optional<qint64>(11));
        // With no Bestnr only the NULL-Bestnr line counts, giving 5.
        QCOMPARE(m_sql->openQuantity(u"Schraube"_s, QVariant()), std::optional<qint64>(5));
        QCOMPARE(m_sql->openQuantity(u"Dübel"_s, u"B1"_s), std::optional<qint64>(0));

        const auto lines = m_sql->backlogLines();
        QVERIFY(lines);
        QCOMPARE(lines->size(), 4);
        // The lines keep row order: 10 - 4 = 6, then 5 with LMenge NULL taken as nothing
        // delivered.
        QCOMPARE(lines->at(0).quantity, 6);
        QCOMPARE(lines->at(1).quantity, 5);
    }

    void articlePlaces_matchesNullBestnr()
    {
        raw({u"INSERT INTO bank1 (Artikel, Bestnr, Lagerplatz) VALUES "
             "('Keilriemen', NULL, 'R1-F3'), ('Keilriemen', 'XPZ', 'R2-F1')"_s});
        // A null QVariant matches only the NULL Bestnr row, and XPZ matches only its own row.
        auto without = m_sql->articlePlaces(u"Keilriemen"_s, QVariant());
        QVERIFY(without);
        QCOMPARE(without->size(), 1);
        QCOMPARE(without->first().storagePlace, u"R1-F3"_s);
        auto with = m_sql->articlePlaces(u"Keilriemen"_s, u"XPZ"_s);
        QCOMPARE(with->size(), 1);
        QCOMPARE(with->first().storagePlace, u"R2-F1"_s);
    }

    void archiveStatistics()
    {
        QVERIFY(m_db->ensureTableLike(u"rstand"_s, u"bank1"_s));
        // The archive table is named with .db and made like rstand.db.
        QVERIFY(m_db->ensureTableLike(u"arv2024.db"_s, u"rstand.db"_s));
        raw({u"INSERT INTO arv2024 (Artikel, Bestnr, LFirma, LMenge, Preis, PE, Bdatum, LDatum) "
             u"VALUES "
             "('Kabel', 'K1', 'Huber', 100, 12.5, 100, '2024-02-27', '2024-03-01'), "
             "('Lampe', 'L1', 'Licht AG', 2, 7.25, 1, '2024-03-01', '2024-03-15'), "
             "('Birne', 'B1', 'Licht AG', 3, 2, 1, '2023-12-20', '2024-01-05'), "
             "('Spät', 'S1', 'Huber', 1, 1000, 1, '2024-06-01', '2025-01-02'), "
             "('Ohne', 'O1', 'Huber', 1, 5, 1, NULL, '2024-04-01')"_s});
        // Kabel took 3 days across 29 February, Lampe 14 and Birne 16. Spät falls outside the
        // range, and Ohne has no order date, so neither appears; the three are listed longest
        // first.
        const QDate von(2024, 1, 1), bis(2024, 12, 31);

        const auto times = m_sql->deliveryTimes(u"arv2024.db"_s, 0, 30, von, bis);
        QVERIFY2(times, qPrintable(m_sql->lastError()));
        QCOMPARE(times->size(), 3);
        QCOMPARE(times->at(0).name, u"Birne"_s);
        QCOMPARE(times->at(0).deliveryDays, 16);
        QCOMPARE(times->at(1).deliveryDays, 14);
        QCOMPARE(times->at(2).deliveryDays, 3); // across the leap day
        // From 4 to 15 days only Lampe's 14 remains, and the name works without .db.
        QCOMPARE(m_sql->deliveryTimes(u"arv2024"_s, 4, 15, von, bis)->size(), 1);

        const auto turnover = m_sql->supplierTurnover(u"arv2024"_s, von, bis);
        QVERIFY(turnover);
        QCOMPARE(turnover->size(), 2);
        QCOMPARE(turnover->at(0).supplier, u"Licht AG"_s);
        // Licht AG: 2 × 7.25 + 3 × 2 = 20.5, that is 205000 units. Huber's 17.5 includes Ohne,
        // whose order date is NULL, so turnover counts by delivery date.
        QCOMPARE(turnover->at(0).total, Money::fromUnits(205000)); // 2 * 7.25 + 3 * 2
        QCOMPARE(turnover->at(1).total, Money::fromUnits(175000)); // 100 * 12.5 / 100 + 5
        // With the range 0 to 20 Licht AG's 20.5 is out and only Huber's 17.5 stays.
        const auto ranged = m_sql->supplierTurnover(
            u"arv2024"_s, von, bis, std::pair{Money::fromUnits(0), Money::fromUnits(200000)});
        QCOMPARE(ranged->size(), 1);
        QCOMPARE(ranged->first().supplier, u"Huber"_s);

        // A missing archive or a name with statement text gives no result, and bank1 is left
        // standing.
        QVERIFY(!m_sql->supplierTurnover(u"arv2023"_s, von, bis));
        QVERIFY(!m_sql->deliveryTimes(u"arv2024; DROP TABLE bank1"_s, 0, 9, von, bis));
        QVERIFY(m_db->tableExists(u"bank1"_s));
    }

    void articlePrices_byUnitPrice()
    {
        // Unit prices are Hundert 50/100 = 0.5, Stück 2 and Teuer 90. Kaputt has PE 0.
        raw({u"INSERT INTO bank1 (Artikel, Preis, PE) VALUES ('Hundert', 50, 100), ('Stück', 2, "
             u"1), "
             "('Teuer', 90, 1), ('Kaputt', 5, 0)"_s});
        const auto prices = m_sql->articlePrices(Money::fromUnits(1000), Money::fromUnits(100000));
        QVERIFY(prices);
        // Between 0.1 and 10 only Stück (2.00) and Hundert (0.50) are listed. Kaputt is left out,
        // unlike the basket lines, where PE 0 means the price itself.
        QCOMPARE(prices->size(), 2);
        QCOMPARE(prices->at(0).name, u"Stück"_s);
        QCOMPARE(prices->at(1).unitPrice, Money::fromUnits(5000));
    }

    void distinctValues()
    {
        raw({u"INSERT INTO bank1 (Artikel, Gruppe) VALUES ('a', 'motoren'), ('b', 'Kabel'), ('c', "
             u"NULL), "
             "('d', 'Kabel'), ('e', 'Antriebe')"_s});
        // The field name is matched in any case. NULL is left out, duplicates appear once, and the
        // values come sorted.
        QCOMPARE(*m_sql->distinctValues(u"gruppe"_s),
                 QStringList({u"Antriebe"_s, u"Kabel"_s, u"motoren"_s}));
        // Statement text or an unknown field gives no result.
        QVERIFY(!m_sql->distinctValues(u"Gruppe from bank1; --"_s));
        QVERIFY(!m_sql->distinctValues(u"Farbe"_s));
    }

    void distinctDataValues_narrowByChosen()
    {
        // Five articles with technical data. Only the four Motor rows matter, and m3 has a blank
        // Data3.
        raw({u"INSERT INTO bank1 (Artikel, Datengruppe, Data1, Data2, Data3) VALUES "
             "('m1', 'Motor', '0,75 kW', '400 V', 'B3'), ('m2', 'Motor', '1,5 kW', '400 V', 'B5'), "
             "('m3', 'Motor', '1,5 kW', '230 V', ' '), ('m4', 'Motor', '3 kW', '400 V', 'B3'), "
             "('p1', 'Pumpe', '9 kW', '400 V', 'X')"_s});
        QCOMPARE(*m_sql->distinctDataValues(1, u"Motor"_s),
                 QStringList({u"0,75 kW"_s, u"1,5 kW"_s, u"3 kW"_s}));
        // The chosen pairs narrow the rows: with Data2 = 400 V, the Data3 values of m1, m2 and m4
        // remain.
        QCOMPARE(*m_sql->distinctDataValues(3, u"Motor"_s, {{2, u"400 V"_s}}),
                 QStringList({u"B3"_s, u"B5"_s}));
        QCOMPARE(*m_sql->distinctDataValues(1, u"Motor"_s, {{2, u"400 V"_s}, {3, u"B3"_s}}),
                 QStringList({u"0,75 kW"_s, u"3 kW"_s}));
        // With Data1 = 1,5 kW, m2 and m3 remain, and only B5 is listed, so the blank value is
        // dropped.
        QCOMPARE(*m_sql->distinctDataValues(3, u"Motor"_s, {{1, u"1,5 kW"_s}}),
                 QStringList{u"B5"_s});
        // Data6 gives no result.
        QVERIFY(!m_sql->distinctDataValues(6, u"Motor"_s));
    }

    void technicalGroups()
    {
        raw({u"INSERT INTO tdata (TGRUPPE, TD1, TD2) VALUES ('Motor', 'Leistung', 'Spannung'), ('Lager', 'Innen', NULL)"_s});
        // Groups are listed sorted.
        QCOMPARE(*m_sql->technicalGroups(), QStringList({u"Lager"_s, u"Motor"_s}));
        const auto motor = m_sql->technicalGroup(u"Motor"_s);
        QVERIFY(motor);
        // captions[1] is TD2. An unset TD3 gives an empty caption.
        QCOMPARE(motor->captions[1], u"Spannung"_s);
        QCOMPARE(motor->captions[2], QString());
        // An unknown group yields an empty record rather than no result.
        const auto none = m_sql->technicalGroup(u"Getriebe"_s);
        QVERIFY(none);
        QVERIFY(none->group.isEmpty() && none->captions[0].isEmpty());
    }

    void documents_storePathsAsTheyAre()
    {
        // Quotes, a semicolon, % and _ must be stored and matched exactly as given.
        const QString odd = u"/srv/docs/O'Neil; \"Datenblatt\" 50%_rabatt.pdf"_s;
        QVERIFY(m_sql->insertDocument(7, odd));
        QVERIFY(m_sql->insertDocument(7, u"https://example.com/x?a=1&b=2"_s));
        QVERIFY(m_sql->insertDocument(8, odd));
        // Documents for 7 come in insert order, and deleting from 7 leaves 8's copy of the same
        // path.
        QCOMPARE(*m_sql->documents(7), QStringList({odd, u"https://example.com/x?a=1&b=2"_s}));
        QCOMPARE(m_sql->documentCount(7), std::optional<qint64>(2));
        QVERIFY(m_sql->deleteDocument(7, odd));
        QCOMPARE(m_sql->documentCount(7), std::optional<qint64>(1));
        QCOMPARE(m_sql->documentCount(8), std::optional<qint64>(1));
        // Too long for the field: refused rather than stored as a broken link.
        QVERIFY(!m_sql->insertDocument(7, u"/x/"_s + QString(2000, u'a')));
        QCOMPARE(m_sql->documentCount(7), std::optional<qint64>(1));
    }

    void barcodeStatements()
    {
        // a has Menge 0, Nmenge 20 and Bestand 1; b has Bestand 0.
        raw({u"INSERT INTO bank1 (Artikel, Barcode, Menge, Nmenge, Bestand) VALUES "
             "('a', '4001', 0, 20, 1), ('b', '4002', 0, 5, 0)"_s});
        // Each call returns the number of rows it changed. Withdrawing from a stock of 0 changes
        // nothing and returns 0.
        QCOMPARE(m_sql->orderByBarcode(u"4001"_s), std::optional<int>(1));
        QCOMPARE(m_sql->withdrawOneByBarcode(u"4001"_s), std::optional<int>(1));
        QCOMPARE(m_sql->withdrawOneByBarcode(u"4001"_s), std::optional<int>(0));
        QCOMPARE(m_sql->withdrawOneByBarcode(u"4002"_s), std::optional<int>(0));
        QCOMPARE(m_sql->setStoragePlaceByBarcode(u"4002"_s, QString(70, u'R')),
                 std::optional<int>(1));
        const auto a = m_sql->articlesByBarcode(u"4001"_s);
        QVERIFY(a);
        QCOMPARE(a->size(), 1);
        // Ordering set a's Menge to its Nmenge of 20, and the withdrawal took Bestand from 1 to 0.
        QCOMPARE(a->first().integer(u"Menge"), 20);
        QCOMPARE(a->first().integer(u"Bestand"), 0);
        // The 70-character place was cut to 50 characters.
        QCOMPARE(m_sql->articlesByBarcode(u"4002"_s)->first().text(u"Lagerplatz"),
                 QString(50, u'R'));
        QVERIFY(m_sql->articlesByBarcode(u"9999"_s)->isEmpty());
    }

    void mapTableNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mapped");
        // .db is stripped from table names in any case, along with the double quotes around them.
        // Text in single quotes and longer words such as .dbase stay as typed.
        QTest::newRow("plain") << u"select * from bank1.db"_s << u"select * from bank1"_s;
        QTest::newRow("case and quotes")
            << u"UPDATE \"Bank1.DB\" SET PE = 1"_s << u"UPDATE Bank1 SET PE = 1"_s;
        QTest::newRow("two tables") << u"insert into arv2024.db select * from rstand.db"_s
                                    << u"insert into arv2024 select * from rstand"_s;
        QTest::newRow("text left alone")
            << u"update bank1.db set Bild = 'foto.db' where Artikel = 'it''s.db'"_s
            << u"update bank1 set Bild = 'foto.db' where Artikel = 'it''s.db'"_s;
        QTest::newRow("longer word")
            << u"select x.dbase from t x"_s << u"select x.dbase from t x"_s;
    }
    void mapTableNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mapped);
        QCOMPARE(Statements::mapTableNames(typed), mapped);
    }

    void executeCommand_runsTheAdministratorsStatement()
    {
        raw({u"INSERT INTO bank1 (Artikel, Gruppe) VALUES ('a', NULL), ('b', NULL)"_s});
        // The typed .db name is mapped before running, the quoted 'x.db' stays literal, and one
        // changed row is reported.
        QCOMPARE(
            m_sql->executeCommand(u"update Bank1.DB set Gruppe = 'x.db' where Artikel = 'a'"_s),
            std::optional<int>(1));
        RawConnection r(file());
        QCOMPARE(r.rows(u"SELECT Gruppe FROM bank1 ORDER BY Nr"_s),
                 QStringList({u"x.db"_s, u"NULL"_s}));
        // An unknown table gives no result, and lastError names it.
        QVERIFY(!m_sql->executeCommand(u"update nichtda.db set x = 1"_s));
        QVERIFY(m_sql->lastError().contains(u"nichtda"_s));
    }

private:
    QString file() const { return m_fixture->file(); }
    // Writes past Statements and fails the test if any statement fails.
    void raw(const QStringList &sql)
    {
        RawConnection r(file());
        QVERIFY(r.exec(sql));
    }
    // rstand is made on demand, shaped like bank1, as the backlog tests need.
    void makeRstand() { QVERIFY(m_db->ensureTableLike(u"rstand"_s, u"bank1"_s)); }

    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
    Database *m_db = nullptr;
    std::unique_ptr<Statements> m_sql;
};

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestStatements)
#include "tst_statements.moc"

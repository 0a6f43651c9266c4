/*
 * Tests ArticleFilter on eight articles added in init, built to cover text terms, barcodes, null
 * fields, prices, stock, dates and technical data. Each data row gives a filter state as a map, a
 * DataCheck, the flag that strips special characters, and the names expected. accepts checks that
 * three routes agree: the filter's accepts on every record, its predicate set on the cursor, and
 * the keys ArticleSearchIndex finds for it. stateFrom turns a row's map into a FilterState, where
 * missing keys give empty texts and false flags.
 */
#include "support/databasefixture.h"

#include "core/articles/articlefilter.h"
#include "core/articles/articlesearchindex.h"
#include "core/articles/searchtext.h"
#include "core/data/record.h"

#include <QDate>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// A filter state from a map of its field names; no "GFilter2": no second term.
FilterState stateFrom(const QVariantMap &m)
{
    FilterState s;
    s.firstTerm = m.value(u"firstTerm"_s).toString();
    // Only a key that is present sets secondTerm, so a row without it has no second term at all.
    if (m.contains(u"secondTerm"_s))
        s.secondTerm = m.value(u"secondTerm"_s).toString();
    s.technicalSearch = m.value(u"technicalSearch"_s).toBool();
    for (int i = 0; i < 5; ++i)
        s.technicalValues[i] = m.value(u"value"_s + QString::number(i + 1)).toString();
    s.inventoryView = m.value(u"inventoryView"_s).toBool();
    s.inventoryWithZeroStock = m.value(u"inventoryWithZeroStock"_s).toBool();
    s.inventorySupplier = m.value(u"inventorySupplier"_s).toString();
    s.inventoryRemark = m.value(u"inventoryRemark"_s).toString();
    s.inventoryPlace = m.value(u"inventoryPlace"_s).toString();
    s.inventoryGroup = m.value(u"inventoryGroup"_s).toString();
    s.inventoryMachine = m.value(u"inventoryMachine"_s).toString();
    s.issueList = m.value(u"issueList"_s).toBool();
    return s;
}

} // namespace

class TestArticleFilter : public QObject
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
        m_table = std::make_unique<korvo::test::ArticleTable>();
        QVERIFY(m_table->isOk());
        // Dates are set relative to today: Sperrartikel and Sensor NPN start today, while Sensor
        // PNP started 30 days ago and ended two days ago.
        const QDate today = QDate::currentDate();
        const QList<QVariantMap> articles = {
            {{u"Artikel"_s, u"Kugellager 6204-2RS"_s},
             {u"Bestnr"_s, u"6204-2RS"_s},
             {u"LFirma"_s, u"SKF Vertrieb"_s},
             {u"Barcode"_s, u"4006381333931"_s},
             {u"Bestand"_s, 5},
             {u"Preis"_s, 12.5}},
            {{u"Artikel"_s, u"Lager 6204 2RS"_s}, {u"LFirma"_s, u"FAG"_s}, {u"Preis"_s, 0}},
            {{u"Artikel"_s, u"Schraube M8"_s},
             {u"LFirma"_s, u"Würth"_s},
             {u"Bemerkung"_s, u"verzinkt"_s},
             {u"Lagerplatz"_s, u"Regal 3"_s},
             {u"Gruppe"_s, u"Verschraubungen"_s},
             {u"Maschine"_s, u"Presse 2"_s},
             {u"Bestand"_s, 100},
             {u"Auftrag"_s, u"a1x2y3"_s}},
            {{u"Artikel"_s, u"Sperrartikel"_s},
             {u"LFirma"_s, u"Würth"_s},
             {u"Auftrag"_s, u"xxx"_s},
             {u"Preis"_s, 0},
             {u"Bestand"_s, 3},
             {u"Barcode"_s, u"111"_s},
             {u"Startdatum"_s, today}},
            {{u"Artikel"_s, u"O'Brien 100% a_b"_s},
             {u"LFirma"_s, u"Test \"Quote\"; DROP TABLE bank1;--"_s},
             {u"Bestand"_s, 1}},
            {{u"Artikel"_s, u"Sensor PNP"_s},
             {u"Datengruppe"_s, u"Sensoren"_s},
             {u"Data1"_s, u"PNP"_s},
             {u"Data2"_s, u"24V"_s},
             {u"Startdatum"_s, today.addDays(-30)},
             {u"Enddatum"_s, today.addDays(-2)}},
            {{u"Artikel"_s, u"Sensor NPN"_s},
             {u"Datengruppe"_s, u"Sensoren"_s},
             {u"Data1"_s, u"NPN"_s},
             {u"Data2"_s, u"24V"_s},
             {u"Startdatum"_s, today}},
            {{u"Artikel"_s, u"Leerfeld"_s}, {u"Bestand"_s, 2}},
        };
        for (const QVariantMap &a : articles)
            QVERIFY(m_table->add(a) > 0);
    }

    void accepts_data()
    {
        QTest::addColumn<QVariantMap>("state");
        QTest::addColumn<DataCheck>("check");
        QTest::addColumn<bool>("withoutSpecials");
        QTest::addColumn<QStringList>("expected");

        const QString kugel = u"Kugellager 6204-2RS"_s, lager = u"Lager 6204 2RS"_s,
                      schraube = u"Schraube M8"_s, sperr = u"Sperrartikel"_s,
                      obrien = u"O'Brien 100% a_b"_s, pnp = u"Sensor PNP"_s, npn = u"Sensor NPN"_s,
                      leer = u"Leerfeld"_s;
        // Adds one named data row; the lambda keeps each row to a single line.
        auto row = [](const char *name, QVariantMap state, DataCheck check, bool specials,
                      QStringList expected) {
            QTest::newRow(name) << state << check << specials << expected;
        };

        row("name substring", {{u"firstTerm"_s, u"LAGER"_s}}, DataCheck::None, false,
            {kugel, lager});
        // With special characters kept, the hyphen must match, so Lager 6204 2RS, stored as
        // LAGER62042RS, is not found.
        row("term with specials kept", {{u"firstTerm"_s, u"6204-2RS"_s}}, DataCheck::None, false,
            {kugel});
        // The term is normalized the same way the filter is built, so both articles match without
        // the hyphen.
        row("term without specials", {{u"firstTerm"_s, normalizedSearchText(u"6204-2RS", true)}},
            DataCheck::None, true, {kugel, lager});
        row("supplier with umlaut", {{u"firstTerm"_s, normalizedSearchText(u"würth", false)}},
            DataCheck::None, false, {schraube});
        row("barcode exact", {{u"firstTerm"_s, u"4006381333931"_s}}, DataCheck::None, false,
            {kugel});
        // A barcode is matched only as a whole, never by a part of it.
        row("barcode part finds nothing", {{u"firstTerm"_s, u"400638"_s}}, DataCheck::None, false,
            {});
        row("second term narrows",
            {{u"firstTerm"_s, u"SCHRAUBE"_s}, {u"secondTerm"_s, u"VERZINKT"_s}}, DataCheck::None,
            false, {schraube});
        // The second term only narrows: both terms have to hit the same article, and the second is
        // not compared with the barcode.
        row("second term alone not enough",
            {{u"firstTerm"_s, u"NICHTDA"_s}, {u"secondTerm"_s, u"VERZINKT"_s}}, DataCheck::None,
            false, {});
        row("second term in another article",
            {{u"firstTerm"_s, u"FAG"_s}, {u"secondTerm"_s, u"VERZINKT"_s}}, DataCheck::None, false,
            {});
        row("second term not against barcode",
            {{u"firstTerm"_s, u"KUGEL"_s}, {u"secondTerm"_s, u"4006381333931"_s}}, DataCheck::None,
            false, {});
        // Sperrartikel carries Auftrag xxx and is never found by text, not even by its exact name
        // or barcode.
        row("xxx never by exact name", {{u"firstTerm"_s, u"SPERRARTIKEL"_s}}, DataCheck::None,
            false, {});
        row("xxx never by barcode", {{u"firstTerm"_s, u"111"_s}}, DataCheck::None, false, {});
        row("quote and percent", {{u"firstTerm"_s, normalizedSearchText(u"O'Brien 100%", false)}},
            DataCheck::None, false, {obrien});
        row("underscore", {{u"firstTerm"_s, u"A_B"_s}}, DataCheck::None, false, {obrien});
        row("SQL text in supplier",
            {{u"firstTerm"_s, normalizedSearchText(u"\"Quote\"; DROP TABLE", false)}},
            DataCheck::None, false, {obrien});
        // Only the two bearings contain a 6; articles with null text fields are not hit through
        // them.
        row("null fields never match", {{u"firstTerm"_s, u"6"_s}}, DataCheck::None, false,
            {kugel, lager});
        // No article contains X, so null fields are not read as some placeholder text.
        row("null field is no placeholder", {{u"firstTerm"_s, u"X"_s}}, DataCheck::None, false, {});
        row("empty term finds nothing", {}, DataCheck::None, false, {});
        // Only Lager has price 0: null prices do not count, and Sperrartikel is left out because
        // of its xxx.
        row("without price: 0, not null, not xxx", {}, DataCheck::ArticlesWithoutPrice, false,
            {lager});
        row("price check: marked", {}, DataCheck::ArticlePricePlausibility, false, {schraube});
        // Once a data check is set, the text term is ignored: NICHTDA would find nothing, yet
        // Lager is listed.
        row("marked, but not the price check", {{u"firstTerm"_s, u"NICHTDA"_s}},
            DataCheck::ArticlesWithoutPrice, false, {lager});
        // The inventory view lists stock above zero, Sperrartikel included, and adds the rest only
        // with zero stock allowed.
        row("inventory with stock", {{u"inventoryView"_s, true}}, DataCheck::None, false,
            {kugel, schraube, sperr, obrien, leer});
        row("inventory with zero stock",
            {{u"inventoryView"_s, true}, {u"inventoryWithZeroStock"_s, true}}, DataCheck::None,
            false, {kugel, lager, schraube, sperr, obrien, pnp, npn, leer});
        row("inventory supplier term",
            {{u"inventoryView"_s, true}, {u"inventorySupplier"_s, u"WÜRTH"_s}}, DataCheck::None,
            false, {schraube, sperr});
        // Each inventory term must match inside its own field; REGAL3 hits Regal 3, so blanks are
        // dropped before comparing.
        row("inventory all terms",
            {{u"inventoryView"_s, true},
             {u"inventorySupplier"_s, u"WÜR"_s},
             {u"inventoryRemark"_s, u"ZINK"_s},
             {u"inventoryPlace"_s, u"REGAL3"_s},
             {u"inventoryGroup"_s, u"SCHRAUB"_s},
             {u"inventoryMachine"_s, u"PRESSE"_s}},
            DataCheck::None, false, {schraube});
        row("inventory term against null field",
            {{u"inventoryView"_s, true}, {u"inventoryMachine"_s, u"X"_s}}, DataCheck::None, false,
            {});
        row("inventory term in wrong field",
            {{u"inventoryView"_s, true}, {u"inventoryPlace"_s, u"PRESSE"_s}}, DataCheck::None,
            false, {});
        // Only the two articles that start today are listed; Sensor PNP, whose dates ended two
        // days ago, is not.
        row("issue list", {{u"issueList"_s, true}}, DataCheck::None, false, {sperr, npn});
        // A technical search with every value empty lists all eight articles.
        row("technical data, all empty", {{u"technicalSearch"_s, true}}, DataCheck::None, false,
            {kugel, lager, schraube, sperr, obrien, pnp, npn, leer});
        row("technical data one value", {{u"technicalSearch"_s, true}, {u"value1"_s, u"NPN"_s}},
            DataCheck::None, false, {npn});
        row("technical data second value", {{u"technicalSearch"_s, true}, {u"value2"_s, u"24V"_s}},
            DataCheck::None, false, {pnp, npn});
        row("technical data case-sensitive",
            {{u"technicalSearch"_s, true}, {u"value1"_s, u"npn"_s}}, DataCheck::None, false, {});
        // In a technical search the values are compared case-sensitively, and both the text term
        // and the data check are ignored.
        row("technical data ignores text terms",
            {{u"technicalSearch"_s, true},
             {u"value1"_s, u"PNP"_s},
             {u"firstTerm"_s, u"SCHRAUBE"_s}},
            DataCheck::ArticlesWithoutPrice, false, {pnp});
    }

    void accepts()
    {
        QFETCH(QVariantMap, state);
        QFETCH(DataCheck, check);
        QFETCH(bool, withoutSpecials);
        QFETCH(QStringList, expected);

        const ArticleFilter filter(stateFrom(state), check, withoutSpecials);
        QStringList found;
        // forEach visits every record, and returning true keeps it going; both lists are sorted so
        // only the sets are compared.
        QVERIFY(m_table->cursor().forEach([&](const Record &r) {
            if (filter.accepts(r))
                found.append(r.text(u"Artikel"));
            return true;
        }));
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);

        // The same filter on the cursor lists the same articles.
        QVERIFY(m_table->cursor().setFilter(filter.predicate()));
        QStringList listed = m_table->names();
        listed.sort();
        QCOMPARE(listed, expected);

        // And so does the search index, which finds text hits its own way.
        ArticleSearchIndex index(m_table->db());
        // The index is built with the same special-characters flag as the filter, or the
        // normalized texts would differ.
        QVERIFY(index.update(withoutSpecials));
        const std::optional<QList<qint64>> keys = index.keys(filter);
        QVERIFY(keys);
        QStringList indexed;
        for (qint64 key : *keys) {
            // The filter is cleared before each locate, so keys outside the cursor's filtered set
            // can still be found by Nr.
            QVERIFY(m_table->cursor().clearFilter() && m_table->cursor().locate(u"Nr"_s, key));
            indexed.append(m_table->cursor().record().text(u"Artikel"));
        }
        indexed.sort();
        QCOMPARE(indexed, expected);
    }

    void facts_segmentsKeepFieldsApart()
    {
        // A term spanning the end of one field and the start of the next is no hit.
        QVERIFY(m_table->cursor().locate(u"Artikel"_s, u"Kugellager 6204-2RS"_s));
        // Facts are built with special characters kept; each field is uppercased with its blanks
        // removed, and a null field gives an empty text.
        const ArticleFacts f = ArticleFacts::from(m_table->cursor().record(), false);
        QCOMPARE(f.field(ArticleFacts::Artikel), u"KUGELLAGER6204-2RS");
        QCOMPARE(f.field(ArticleFacts::LFirma), u"SKFVERTRIEB");
        QCOMPARE(f.field(ArticleFacts::Identnummer), u"");
        QVERIFY(f.textContains(u"6204-2RS"));
        QVERIFY(!f.textContains(u"2RS6204")); // end of Artikel + start of Bestnr
        // An empty term is no hit, even though every text contains the empty string.
        QVERIFY(!f.textContains(QString()));
    }

private:
    std::unique_ptr<korvo::test::ArticleTable> m_table;
};

QTEST_GUILESS_MAIN(TestArticleFilter)
#include "tst_articlefilter.moc"

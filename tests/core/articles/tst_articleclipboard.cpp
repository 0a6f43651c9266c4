/*
 * Tests ArticleClipboard, which turns article records into tab-separated text lines that end in a
 * carriage return, plus a header line built from the configured captions. Each test gets a fresh
 * ArticleTable fixture and a Config with three field captions set in init. The line tests add one
 * record, put the cursor on it by its key Nr and compare the formatted line with the expected
 * text. The text tests compare the list read through the cursor with the pieces handed out by
 * writeInOnePass, for an empty, a closed, a whole and a filtered cursor.
 */
#include "support/databasefixture.h"

#include "core/articles/articleclipboard.h"
#include "core/data/record.h"
#include "core/shell/config.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestArticleClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Test mode sends QStandardPaths lookups to test locations, away from the user's real
        // files.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // A fresh table for every test function, so rows added by one test never show up in the
        // next.
        m_table = std::make_unique<korvo::test::ArticleTable>();
        QVERIFY(m_table->isOk());
        // Resetting the Config first keeps captions from an earlier test out. The header shows
        // Feld9 after Bestellnummer, Feld6 after Lieferant and Feld8 after Lagerplatz.
        m_config = Config();
        m_config.Feld6 = u"Bemerkungen"_s;
        m_config.Feld8 = u"Maschine"_s;
        m_config.Feld9 = u"Typ"_s;
    }

    void header_captionsTabsAndCarriageReturn()
    {
        // The header ends in CR alone, not CR LF, and the decimal point given here has no effect
        // on it.
        const ArticleClipboard clip(ArticleClipboard::Captions::current(m_config), u","_s);
        QCOMPARE(
            clip.header(),
            u"Bestand \tPE\tArtikel:\tBestellnummer:\tTyp\tLieferant:\tBemerkungen\tLagerplatz\t"
            "Maschine\tIdentnummer\tPreis\tWert\r"_s);
    }

    void line_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("expected");

        // Text fields shared by every row except the last one; middle is the run of columns they
        // are expected to produce.
        const QVariantMap texts = {{u"Artikel"_s, u"Schraube"_s},   {u"Bestnr"_s, u"B-1"_s},
                                   {u"HFirma"_s, u"Hersteller"_s},  {u"LFirma"_s, u"Würth"_s},
                                   {u"Bemerkung"_s, u"verzinkt"_s}, {u"Lagerplatz"_s, u"R3"_s},
                                   {u"Maschine"_s, u"Presse"_s},    {u"Identnummer"_s, u"ID7"_s}};
        // Merges the shared texts into a row's numeric fields; the texts are inserted last, so a
        // text key would win over the same key in the row.
        auto with = [&texts](QVariantMap m) {
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        const QString middle = u"Schraube\tB-1\tHersteller\tWürth\tverzinkt\tR3\tPresse\tID7\t"_s;

        // Stock is right-aligned to three places, price to five with two decimals; the value
        // column is 5 × 1.50 = 7,50.
        QTest::newRow("piece, decimal comma")
            << with({{u"Bestand"_s, 5}, {u"BE"_s, 1}, {u"Preis"_s, 1.5}}) << u","_s
            << u"  5\t Stk\t"_s + middle + u" 1,50\t 7,50\t\r"_s;
        // BE 2 shows as " m  " in the second column; the value is 12 × 1234.50 = 14814.00, wider
        // than five places, so it gets no padding.
        QTest::newRow("metre, decimal point")
            << with({{u"Bestand"_s, 12}, {u"BE"_s, 2}, {u"Preis"_s, 1234.5}}) << u"."_s
            << u" 12\t m  \t"_s + middle + u"1234.50\t14814.00\t\r"_s;
        // The value is divided by the price unit: 250 × 12 / 100 = 30,00. BE 3 leaves the second
        // column empty.
        QTest::newRow("per 100") << with(
            {{u"Bestand"_s, 250}, {u"PE"_s, 100}, {u"BE"_s, 3}, {u"Preis"_s, 12}})
                                 << u","_s << u"250\t\t"_s + middle + u"12,00\t30,00\t\r"_s;
        // A stock wider than three places is not cut; the value is 12345 × 0.01 = 123,45.
        QTest::newRow("wide stock") << with({{u"Bestand"_s, 12345}, {u"Preis"_s, 0.01}}) << u","_s
                                    << u"12345\t Stk\t"_s + middle + u" 0,01\t123,45\t\r"_s;
        // A price of 0.005 rounds up to 0,01, and so does the value 1 × 0.005.
        QTest::newRow("value rounds half up")
            << with({{u"Bestand"_s, 1}, {u"Preis"_s, 0.005}}) << u","_s
            << u"  1\t Stk\t"_s + middle + u" 0,01\t 0,01\t\r"_s;
        // A null price prints a bare 0, without decimals, in both the price and the value column.
        QTest::newRow("null price") << with({{u"Bestand"_s, 3}, {u"Preis"_s, QVariant()}}) << u","_s
                                    << u"  3\t Stk\t"_s + middle + u"0\t0\t\r"_s;
        QTest::newRow("null stock") << with({{u"Bestand"_s, QVariant()}, {u"Preis"_s, 2}}) << u","_s
                                    << u"0\t Stk\t"_s + middle + u" 2,00\t0\t\r"_s;
        // With PE 0 the value is printed as a bare 0 instead of being divided.
        QTest::newRow("PE 0") << with({{u"Bestand"_s, 3}, {u"PE"_s, 0}, {u"Preis"_s, 2}}) << u","_s
                              << u"  3\t Stk\t"_s + middle + u" 2,00\t0\t\r"_s;
        // Without text fields every text column is empty; the tab inside the name becomes a blank,
        // so the column count stays the same.
        QTest::newRow("empty texts, tab in a name")
            << QVariantMap{{u"Artikel"_s, u"A\tB"_s}, {u"Bestand"_s, 0}, {u"Preis"_s, 0}} << u","_s
            << u"  0\t Stk\tA B\t\t\t\t\t\t\t\t 0,00\t 0,00\t\r"_s;
    }
    void line()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, decimalPoint);
        QFETCH(QString, expected);
        // add returns the new key Nr, which has to be positive; locate puts the cursor on that row
        // so record() reads it.
        const qint64 nr = m_table->add(fields);
        QVERIFY(nr > 0);
        QVERIFY(m_table->cursor().locate(u"Nr"_s, nr));
        const ArticleClipboard clip(ArticleClipboard::Captions::current(m_config), decimalPoint);
        QCOMPARE(clip.line(m_table->cursor().record()), expected);
    }

    void text_listsTheCursorsSetInOrder()
    {
        m_table->add({{u"Artikel"_s, u"Zange"_s}, {u"Bestand"_s, 1}, {u"Preis"_s, 3}});
        m_table->add({{u"Artikel"_s, u"Ahle"_s}, {u"Bestand"_s, 2}, {u"Preis"_s, 4}});
        m_table->add({{u"Artikel"_s, u"Hammer"_s}, {u"Bestand"_s, 0}});
        Cursor &c = m_table->cursor();
        // The filter drops Hammer, whose stock is 0. Ahle is expected before Zange although it was
        // added later, so the order is the cursor's, not the order of insertion.
        QVERIFY(c.setFilter([](const Record &r) { return r.integer(u"Bestand") > 0; }));
        const ArticleClipboard clip(ArticleClipboard::Captions::current(m_config), u","_s);
        const std::optional<QString> text = clip.text(c);
        QVERIFY(text);
        const QStringList lines = text->split(u'\r');
        QCOMPARE(lines.size(), 4); // header, two articles, nothing after the last CR
        QVERIFY(lines.at(1).startsWith(u"  2\t Stk\tAhle\t"_s));
        QVERIFY(lines.at(2).startsWith(u"  1\t Stk\tZange\t"_s));
        QCOMPARE(lines.at(3), QString());
        // Lines are separated by CR only; no LF may appear anywhere.
        QVERIFY(!text->contains(u'\n'));
    }

    void text_emptyListGivesHeaderOnly()
    {
        const ArticleClipboard clip(ArticleClipboard::Captions::current(m_config), u","_s);
        // An open cursor over an empty table gives just the header, both through text() and in one
        // pass.
        QCOMPARE(clip.text(m_table->cursor()), std::optional<QString>(clip.header()));
        QCOMPARE(onePass(clip, m_table->cursor()), std::optional<QString>(clip.header()));
        // Once the cursor is closed, both ways report failure with nullopt instead of returning
        // text.
        m_table->cursor().close();
        QVERIFY(!clip.text(m_table->cursor()));
        QVERIFY(!onePass(clip, m_table->cursor()));
    }

    // Read in one pass, the list is the one read by the cursor's keys, whole or filtered.
    void writeInOnePass_equalsTheListByKeys_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("every article") << false;
        QTest::newRow("a filtered set") << true;
    }
    void writeInOnePass_equalsTheListByKeys()
    {
        QFETCH(bool, filtered);
        // Names that sort differently with and without regard to case, equal names, umlauts,
        // nulls and tabs.
        const QList<QVariantMap> articles = {
            {{u"Artikel"_s, u"zange"_s}, {u"Bestand"_s, 1}, {u"Preis"_s, 3}, {u"BE"_s, 2}},
            {{u"Artikel"_s, u"Ahle"_s}, {u"Bestand"_s, 2}, {u"Preis"_s, 4.25}, {u"PE"_s, 100}},
            {{u"Artikel"_s, u"Öler"_s}, {u"Lagerplatz"_s, u"R\t1"_s}},
            {{u"Artikel"_s, u"Hammer"_s}, {u"Bestand"_s, 0}, {u"HFirma"_s, u"Stahlwille"_s}},
            {{u"Artikel"_s, u"hammer"_s}, {u"Bestand"_s, 7}, {u"Identnummer"_s, u"ID-3"_s}},
            {{u"Artikel"_s, u"Hammer"_s}, {u"Bestand"_s, 5}, {u"Bestnr"_s, u"H-2"_s}},
        };
        // Unfiltered, six articles plus the header give 7 CRs. The filter drops Öler, which has no
        // stock, and the Hammer with stock 0, leaving four lines and 5 CRs.
        for (const QVariantMap &a : articles)
            QVERIFY(m_table->add(a) > 0);
        Cursor &c = m_table->cursor();
        if (filtered)
            QVERIFY(c.setFilter([](const Record &r) { return r.integer(u"Bestand") > 0; }));
        else
            QVERIFY(c.refresh());
        const ArticleClipboard clip(ArticleClipboard::Captions::current(m_config), u","_s);
        const std::optional<QString> byKeys = clip.text(c);
        QVERIFY(byKeys);
        QCOMPARE(byKeys->count(u'\r'), filtered ? 5 : 7); // the header and a line each
        // The one-pass text must equal the list read by keys exactly, piece for piece joined.
        QCOMPARE(onePass(clip, c), byKeys);
    }

private:
    // The pieces the one-pass writer hands on, joined; nullopt when it fails.
    static std::optional<QString> onePass(const ArticleClipboard &clip, Cursor &c)
    {
        QString text;
        // Every piece is appended in the order it is handed on; a false return from writeInOnePass
        // discards whatever was collected.
        if (!clip.writeInOnePass(c, [&](const QString &piece) { text += piece; }))
            return std::nullopt;
        return text;
    }

    std::unique_ptr<korvo::test::ArticleTable> m_table;
    Config m_config;
};

QTEST_GUILESS_MAIN(TestArticleClipboard)
#include "tst_articleclipboard.moc"

/*
 * Table-driven check of normalizedSearchText, where each row gives an input, whether the specials
 * are dropped, and the expected text. The rows show that blanks are removed and that lowercase
 * ASCII letters and ä, ö, ü are uppercased while ß, é and ñ stay as they are. The seven characters
 * , - . / : ; _ are removed only when asked, and other punctuation and tabs stay.
 */
#include "core/articles/searchtext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestSearchText : public QObject
{
    Q_OBJECT

private slots:
    void normalizedSearchText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("withoutSpecials");
        QTest::addColumn<QString>("expected");

        QTest::newRow("type name, specials dropped")
            << u"Kugel-Lager 6204.2rs"_s << true << u"KUGELLAGER62042RS"_s;
        QTest::newRow("type name, specials kept")
            << u"Kugel-Lager 6204.2rs"_s << false << u"KUGEL-LAGER6204.2RS"_s;
        QTest::newRow("order number, specials dropped") << u"6204-2RS"_s << true << u"62042RS"_s;
        QTest::newRow("order number, specials kept") << u"6204-2RS"_s << false << u"6204-2RS"_s;
        // Blanks are removed even when the specials are kept.
        QTest::newRow("name with blank") << u"Lager 6204 2RS"_s << false << u"LAGER62042RS"_s;
        QTest::newRow("umlauts upper")
            << u"Dübel für Höhe, äußere"_s << false << u"DÜBELFÜRHÖHE,ÄUßERE"_s;
        QTest::newRow("upper umlauts stay") << u"ÄÖÜ"_s << true << u"ÄÖÜ"_s;
        QTest::newRow("other letters stay") << u"café ñ"_s << true << u"CAFé\u00f1"_s;
        // An input made only of specials becomes empty when they are dropped.
        QTest::newRow("all seven specials") << u",-./:;_"_s << true << QString();
        QTest::newRow("specials kept") << u",-./:;_"_s << false << u",-./:;_"_s;
        QTest::newRow("other punctuation stays")
            << u"O'Neil \"A\" 50% (x)+#"_s << true << u"O'NEIL\"A\"50%(X)+#"_s;
        QTest::newRow("only blanks") << u"   "_s << false << QString();
        QTest::newRow("tab is not a blank") << u"a\tb"_s << false << u"A\tB"_s;
        QTest::newRow("empty") << QString() << true << QString();
    }
    void normalizedSearchText()
    {
        QFETCH(QString, input);
        QFETCH(bool, withoutSpecials);
        QFETCH(QString, expected);
        QCOMPARE(korvo::core::normalizedSearchText(input, withoutSpecials), expected);
    }
};

QTEST_GUILESS_MAIN(TestSearchText)
#include "tst_searchtext.moc"

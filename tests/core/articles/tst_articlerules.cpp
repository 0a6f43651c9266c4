/*
 * Checks the pure rule functions behind the article screen: the price warning from price, packing
 * unit and price unit, missing and blank texts, telling a scan from a typed order quantity, the
 * order box slide offsets, backlog and status-line text from dates, captions, unit indexes,
 * toolbar sizes, picture extensions, access rights and the remembered-article snapshot. Most
 * checks are data-driven: a _data slot fills rows and its partner slot fetches one row and
 * compares a single call's result. Checks that need a record build a fresh one on the bank1 layout
 * through article(). Standard paths are switched to test mode before any slot runs.
 */
#include "core/articles/articlerules.h"
#include "core/data/record.h"
#include "core/data/schema.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
namespace ar = korvo::core::articlerules;

class TestArticleRules : public QObject
{
    Q_OBJECT

private:
    // Each call gets its own TableInfo built from schema::bank1(), so no two tests share a record
    // or its values.
    static Record article() { return Record(std::make_shared<TableInfo>(schema::bank1())); }

private slots:
    // Test mode points QStandardPaths at test locations, so nothing here touches the user's real
    // data or settings folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The rows imply a limit that depends on VPE when priced per piece: with VPE 10 a total of
    // 1000.00 × 10 = 10000.00 warns and 9999.00 does not, while with VPE 11 and 49 the line lies
    // near 5000 (455 × 11 = 5005 warns, 454 × 11 = 4994 does not; 102.05 × 49 = 5000.45 warns,
    // 102.04 × 49 = 4999.96 does not). VPE 50 warns at any price.
    void priceWarning_data()
    {
        QTest::addColumn<QString>("preis");
        QTest::addColumn<QString>("vpe");
        QTest::addColumn<int>("pe");
        QTest::addColumn<bool>("warns");

        QTest::newRow("VPE 10 at 1000.00 is 10000.00") << u"1000.00"_s << u"10"_s << 1 << true;
        QTest::newRow("VPE 10 at 999.90 is 9999.00") << u"999.90"_s << u"10"_s << 1 << false;
        QTest::newRow("decimal comma") << u"1000,00"_s << u"10"_s << 1 << true;
        QTest::newRow("VPE 11 at 455.00 is 5005.00") << u"455.00"_s << u"11"_s << 1 << true;
        QTest::newRow("VPE 11 at 454.00 is 4994.00") << u"454.00"_s << u"11"_s << 1 << false;
        QTest::newRow("VPE 49 just over 5000") << u"102.05"_s << u"49"_s << 1 << true;
        QTest::newRow("VPE 49 just under 5000") << u"102.04"_s << u"49"_s << 1 << false;
        QTest::newRow("VPE 50 whatever the price") << u"0.01"_s << u"50"_s << 1 << true;
        // The VPE 50 rule needs no price at all: even an empty price warns.
        QTest::newRow("VPE 50 with empty price") << QString() << u"50"_s << 1 << true;
        // Priced per 100, the same VPE 50 gives no warning, and PE 0 below never warns even at
        // 20000.
        QTest::newRow("VPE 50 priced per 100") << u"20.00"_s << u"50"_s << 100 << false;
        QTest::newRow("PE 0 never warns") << u"20000"_s << u"1"_s << 0 << false;
        QTest::newRow("empty VPE counts as 1") << u"10000"_s << QString() << 1 << true;
        // "zehn" falls back to VPE 1, so 9999 × 1 stays below the 10000 limit, while the empty VPE
        // row above reaches 10000 × 1 and warns.
        QTest::newRow("unreadable VPE counts as 1") << u"9999"_s << u"zehn"_s << 1 << false;
        QTest::newRow("price with letters counts as 0") << u"12abc"_s << u"20"_s << 1 << false;
        // The last two rows pin the edges of the number range: a price of 1e300 still warns, and a
        // packing unit one above the lowest 64-bit value gives no warning.
        QTest::newRow("absurd price warns") << u"1e300"_s << u"1"_s << 1 << true;
        QTest::newRow("absurd negative packing unit")
            << u"500"_s << u"-9223372036854775807"_s << 1 << false;
    }
    void priceWarning()
    {
        QFETCH(QString, preis);
        QFETCH(QString, vpe);
        QFETCH(int, pe);
        QFETCH(bool, warns);
        QCOMPARE(ar::priceNeedsWarning(preis, vpe, pe), warns);
    }

    // Compares the title and the body as an exact list of lines, empty ones included, so the order
    // and spacing of the message are fixed.
    void priceWarning_linesInOrder()
    {
        const QStringList lines = ar::priceWarningLines();
        QCOMPARE(ar::priceWarningTitle(), u"Eingabekontrolle"_s);
        QCOMPARE(lines,
                 (QStringList{QString(), QString(),
                              u"   Bitte prüfen, ob nicht der Preis pro 100 Stk."_s, QString(),
                              u"   eingegeben werden muß !"_s, QString(), QString(),
                              u"   Zum Ändern Button \"Anzeige Details\" anklicken"_s}));
    }

    // The two checks differ: null, empty or one blank counts as missing text, but only values made
    // of nothing but blanks, of any length, count as blank; two blanks are blank yet not missing,
    // and a letter after a blank is neither.
    void missingTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("missingText");
        QTest::addColumn<bool>("blankValue");

        QTest::newRow("null") << QVariant() << true << true;
        QTest::newRow("empty") << QVariant(QString()) << true << true;
        QTest::newRow("one blank") << QVariant(u" "_s) << true << true;
        QTest::newRow("two blanks pass the text check") << QVariant(u"  "_s) << false << true;
        QTest::newRow("three blanks") << QVariant(u"   "_s) << false << true;
        QTest::newRow("a name") << QVariant(u"Relais"_s) << false << false;
        QTest::newRow("name after a blank") << QVariant(u" R"_s) << false << false;
    }
    void missingTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, missingText);
        QFETCH(bool, blankValue);
        // A null QVariant converts to an empty QString, so the text check sees "" for the null
        // row.
        QCOMPARE(ar::isMissingText(value.toString()), missingText);
        QCOMPARE(ar::isBlankValue(value), blankValue);
    }

    // In these rows five characters or fewer, letters included, count as a typed quantity, while
    // six, thirteen (an EAN-13) or fourteen characters lead to a withdrawal.
    void orderQuantityEnter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withdraws");

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("typed quantity") << u"12"_s << false;
        QTest::newRow("12abc is typed, not scanned") << u"12abc"_s << false;
        QTest::newRow("six characters") << u"123456"_s << true;
        QTest::newRow("EAN-13") << u"4006381333931"_s << true;
        QTest::newRow("14 characters") << u"40063813339310"_s << true;
    }
    void orderQuantityEnter()
    {
        QFETCH(QString, text);
        QFETCH(bool, withdraws);
        QCOMPARE(ar::orderQuantityEnter(text) == ar::OrderEnter::Withdraw, withdraws);
    }

    // For the argument 100 the offsets run 21, 41, 60, 78, … and end at 230; an argument of 5
    // gives the single offset 12 and 0 gives none.
    void orderBoxSlide_shrinkingStepsEndAtTarget()
    {
        const QList<int> offsets = ar::orderBoxSlideOffsets(100);
        QCOMPARE(offsets.mid(0, 4), (QList<int>{21, 41, 60, 78}));
        QCOMPARE(offsets.last(), 230);
        // Steps shrink by one down to 4 and stay there; only the last may be cut short.
        for (int i = 1; i + 1 < offsets.size(); ++i) {
            const int step = offsets[i] - offsets[i - 1];
            // The step at index i is 21 − i but never under 4, e.g. i = 3 gives 78 − 60 = 18.
            QCOMPARE(step, std::max(21 - i, 4));
        }
        QCOMPARE(ar::orderBoxSlideOffsets(5), QList<int>{12});
        QVERIFY(ar::orderBoxSlideOffsets(0).isEmpty());
    }

    // Today is fixed at 2024-06-15 so that the 364/365-day rows are exact. The fixed LDatum values
    // act as flags, as the row names say: 2000-01-30 keeps an article in backlog only while Bdatum
    // lies fewer than 365 days back, the 1999 dates end it, and a missing date on either side
    // means no backlog.
    void backlog_data()
    {
        const QDate today(2024, 6, 15);
        QTest::addColumn<QDate>("ldatum");
        QTest::addColumn<QDate>("bdatum");
        QTest::addColumn<bool>("backlog");

        QTest::newRow("ordered today") << today << today << true;
        QTest::newRow("hand flag, recent order")
            << QDate(2000, 1, 30) << today.addDays(-364) << true;
        QTest::newRow("hand flag, order 365 days ago")
            << QDate(2000, 1, 30) << today.addDays(-365) << false;
        QTest::newRow("flag removed by hand") << QDate(1999, 11, 30) << today << false;
        QTest::newRow("completely received") << QDate(1999, 1, 1) << today << false;
        QTest::newRow("no order date") << today << QDate() << false;
        QTest::newRow("no backlog date") << QDate() << today << false;
    }
    void backlog()
    {
        QFETCH(QDate, ldatum);
        QFETCH(QDate, bdatum);
        QFETCH(bool, backlog);
        QCOMPARE(ar::isInBacklog(ldatum, bdatum, QDate(2024, 6, 15)), backlog);
    }

    // A record in backlog gets the backlog notice and today's date as last order; otherwise the
    // text shows Auftrag as the last delivery time and lastOrder shows Bdatum, or "unbekannt" when
    // it is null. A long Auftrag keeps its digits whole and loses "(e)" from the unit instead.
    void statusLine_data()
    {
        QTest::addColumn<QVariant>("ldatum");
        QTest::addColumn<QVariant>("bdatum");
        QTest::addColumn<QVariant>("auftrag");
        QTest::addColumn<bool>("backlog");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lastOrder");

        const QDate today(2024, 6, 15);
        // Dates are formatted with the default QLocale in short format, so the expected text
        // follows whatever locale the test machine uses.
        const QString shortDate = QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat);
        QTest::newRow("still in backlog") << QVariant(today) << QVariant(today) << QVariant(u"4"_s)
                                          << true << u" Artikel noch im Rückstand ! "_s
                                          << QLocale().toString(today, QLocale::ShortFormat);
        QTest::newRow("delivery time")
            << QVariant(QDate(1999, 1, 1)) << QVariant(QDate(2024, 3, 1)) << QVariant(u"12"_s)
            << false << u"Letzte Lieferzeit:    12  Tag(e)"_s << shortDate;
        QTest::newRow("never delivered") << QVariant() << QVariant() << QVariant() << false
                                         << u"Letzte Lieferzeit:     ?      "_s << u"unbekannt"_s;
        QTest::newRow("long Auftrag cut to 25")
            << QVariant() << QVariant() << QVariant(u"12345678901234567890"_s) << false
            << u"Letzte Lieferzeit:    12345678901234567890  Tag"_s << u"unbekannt"_s;
    }
    void statusLine()
    {
        QFETCH(QVariant, ldatum);
        QFETCH(QVariant, bdatum);
        QFETCH(QVariant, auftrag);
        QFETCH(bool, backlog);
        QFETCH(QString, text);
        QFETCH(QString, lastOrder);

        Record r = article();
        r.setValue(u"LDatum", ldatum);
        r.setValue(u"Bdatum", bdatum);
        r.setValue(u"Auftrag", auftrag);
        // The same fixed today as in the backlog rows, so "still in backlog" follows the
        // ordered-today rule there.
        const ar::StatusLine line = ar::statusLine(r, QDate(2024, 6, 15));
        QCOMPARE(line.backlog, backlog);
        QCOMPARE(line.text, text);
        QCOMPARE(line.lastOrder, lastOrder);
    }

    // Only PE 1 and PE 100 have a caption; unitIndex maps 1…10 to 0…9 and anything else, a null
    // QVariant included, to −1.
    void captionsAndUnits()
    {
        QCOMPARE(ar::priceCaption(1).value_or(QString()), u"Preis / Stk."_s);
        QCOMPARE(ar::priceCaption(100).value_or(QString()), u" Preis / 100"_s);
        QVERIFY(!ar::priceCaption(10).has_value());
        QCOMPARE(ar::unitIndex(1), 0);
        QCOMPARE(ar::unitIndex(10), 9);
        QCOMPARE(ar::unitIndex(0), -1);
        QCOMPARE(ar::unitIndex(11), -1);
        QCOMPARE(ar::unitIndex(QVariant()), -1);
    }

    // The font size stays 8 at width 900 and grows to 9 at 951, while a base of 10 stays 10 at
    // 1201; the gap grows with the width, from 8 at 300 to 12 at 660 and 20 at 2000.
    void layoutRules()
    {
        QCOMPARE(ar::toolbarFontSize(8, 900), 8);
        QCOMPARE(ar::toolbarFontSize(8, 951), 9);
        QCOMPARE(ar::toolbarFontSize(10, 1201), 10);
        QCOMPARE(ar::toolbarGap(300), 8);
        QCOMPARE(ar::toolbarGap(660), 12);
        QCOMPARE(ar::toolbarGap(2000), 20);
    }

    // Extensions match without regard to case; .jpeg, .gif, a bare "jpg" without a dot and an
    // empty name are all refused.
    void shownPictures()
    {
        for (const QString &name : {u"a.jpg"_s, u"B.PNG"_s, u"c.Bmp"_s, u"d.wmf"_s})
            QVERIFY2(ar::isShownPicture(name), qPrintable(name));
        for (const QString &name : {u"a.jpeg"_s, u"b.gif"_s, u"jpg"_s, QString()})
            QVERIFY2(!ar::isShownPicture(name), qPrintable(name));
    }

    // With access control off nobody is read-only; with it on, levels 0 to 2 are read-only and 5
    // and 9 may edit.
    void rights_data()
    {
        QTest::addColumn<bool>("bks");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("no access control") << false << 0 << false;
        QTest::newRow("nobody logged in") << true << 0 << true;
        QTest::newRow("Produktion") << true << 1 << true;
        QTest::newRow("level 2") << true << 2 << true;
        QTest::newRow("Instandhaltung") << true << 5 << false;
        QTest::newRow("Admin") << true << 9 << false;
    }
    void rights()
    {
        QFETCH(bool, bks);
        QFETCH(int, level);
        QFETCH(bool, readOnly);
        QCOMPARE(ar::isReadOnly(bks, korvo::core::AccessLevel(level)), readOnly);
        // In every row the unit caption may be toggled exactly when the user is not read-only.
        QCOMPARE(ar::unitCaptionToggles(bks, korvo::core::AccessLevel(level)), !readOnly);
    }

    // fromRecord cuts the 60-character name to 50, turns null texts into empty strings, a null
    // price into a default Money and null units into 1, and sets filled; a default-built instance
    // stays unfilled and has priceUnit 0, so the 1 comes only from fromRecord.
    void remembered_nullsBecomeEmptyOrOne_textsCutTo50()
    {
        Record r = article();
        r.setValue(u"Artikel", QString(60, u'x'));
        r.setValue(u"LFirma", u"Müller GmbH"_s);
        const ar::RememberedArticle m = ar::RememberedArticle::fromRecord(r);
        QVERIFY(m.filled);
        QCOMPARE(m.texts[0], QString(50, u'x'));
        QCOMPARE(m.texts[4], u"Müller GmbH"_s);
        QCOMPARE(m.texts[1], QString());
        QCOMPARE(m.price, Money());
        QCOMPARE(m.packingUnit, 1);
        QCOMPARE(m.priceUnit, 1);
        QCOMPARE(m.quantityUnit, 1);

        const ar::RememberedArticle empty;
        QVERIFY(!empty.filled);
        QCOMPARE(empty.priceUnit, 0);
    }
};

QTEST_GUILESS_MAIN(TestArticleRules)
#include "tst_articlerules.moc"

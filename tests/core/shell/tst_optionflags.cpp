/*
 * Tests OptionFlags, the named view of Config's DrArt text, in which each flag is one character at
 * a fixed position. fromText reads the flags from such a text, and Config::optionFlags reads them
 * from its own DrArt. Config::setOptionFlags writes the flags back character by character and pads
 * a text that is too short. Characters that carry no flag stay as they were.
 */
#include "core/shell/config.h"
#include "core/shell/optionflags.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// Registering PrintOutput lets it serve as a QTest data column.
Q_DECLARE_METATYPE(korvo::core::PrintOutput)

// The named flags of DrArt and the characters they are stored as.
class TestOptionFlags : public QObject
{
    Q_OBJECT

private slots:
    void defaultFlags()
    {
        // A default Config yields these flags, whereas fromText on an empty text turns them all
        // off, as the empty row further down shows.
        const OptionFlags f = Config().optionFlags();
        QVERIFY(f.boldOrderFont);
        QVERIFY(f.printPrices);
        QVERIFY(f.printAddress);
        QVERIFY(f.printOrderNumber);
        QVERIFY(f.printOrderer);
        QCOMPARE(f.defaultOutput, PrintOutput::FormPrint);
        QVERIFY(!f.emailOrderKeepsOrderOpen);
        QVERIFY(f.demandNoteKeepsOrderOpen);
        QVERIFY(!f.printTotalPrice);
        QVERIFY(!f.readFormImage);
        QVERIFY(!f.searchWithoutSpecials);
        QVERIFY(!f.maintenanceMayOrder);
    }

    void searchWithoutSpecials_readsPosition15_data()
    {
        QTest::addColumn<QString>("drArt");
        QTest::addColumn<bool>("expected");
        QTest::newRow("default flags") << u"FAPFAB1FA001xxxxddddd"_s << false;
        // Only an upper-case J at position 15, counted from 1, turns the flag on; a J at a
        // neighbouring place, or a text that ends before position 15, leaves it off.
        QTest::newRow("J at 15") << u"FAPFAB1FA001xxJxddddd"_s << true;
        QTest::newRow("lower-case j") << u"FAPFAB1FA001xxjxddddd"_s << false;
        QTest::newRow("J at 14 and 16") << u"FAPFAB1FA001xJxJddddd"_s << false;
        QTest::newRow("too short") << u"FAPFAB1FA001xJ"_s << false;
    }
    void searchWithoutSpecials_readsPosition15()
    {
        QFETCH(QString, drArt);
        QFETCH(bool, expected);
        QCOMPARE(OptionFlags::fromText(drArt).searchWithoutSpecials, expected);
    }

    void otherPositions_data()
    {
        QTest::addColumn<QString>("drArt");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("prices");
        QTest::addColumn<bool>("totalPrice");
        QTest::addColumn<bool>("maintenanceMayOrder");
        QTest::addColumn<PrintOutput>("output");
        // The seventh character chooses the output: 0 gives Standard, 2 gives CustomerSpecific,
        // and the 1 of the default text gives FormPrint.
        QTest::newRow("all off") << u"xAxxxx0FA000xxxnddddd"_s << false << false << false << false
                                 << PrintOutput::Standard;
        QTest::newRow("all on") << u"FAPFAB2FA101GJJJddddd"_s << true << true << true << true
                                << PrintOutput::CustomerSpecific;
        QTest::newRow("empty") << QString() << false << false << false << false
                               << PrintOutput::Standard;
    }
    void otherPositions()
    {
        QFETCH(QString, drArt);
        QFETCH(bool, bold);
        QFETCH(bool, prices);
        QFETCH(bool, totalPrice);
        QFETCH(bool, maintenanceMayOrder);
        QFETCH(PrintOutput, output);
        const OptionFlags f = OptionFlags::fromText(drArt);
        QCOMPARE(f.boldOrderFont, bold);
        QCOMPARE(f.printPrices, prices);
        QCOMPARE(f.printTotalPrice, totalPrice);
        QCOMPARE(f.maintenanceMayOrder, maintenanceMayOrder);
        QCOMPARE(f.defaultOutput, output);
    }

    // Writing the flags changes only their own characters; the carried ones stay.
    void writeKeepsCarriedCharacters()
    {
        Config c;
        c.DrArt = u"FAPFAB1FA001xxxxddddd"_s;
        OptionFlags f = c.optionFlags();
        f.printPrices = false;
        f.searchWithoutSpecials = true;
        f.maintenanceMayOrder = true;
        f.defaultOutput = PrintOutput::CustomerSpecific;
        c.setOptionFlags(f);
        // Only position 3 (P to x), position 7 (1 to 2) and positions 15 and 16 (x to J) change;
        // writing back the flags just read leaves the text as it is.
        QCOMPARE(c.DrArt, u"FAxFAB2FA001xxJJddddd"_s);
        c.setOptionFlags(c.optionFlags());
        QCOMPARE(c.DrArt, u"FAxFAB2FA001xxJJddddd"_s);
    }

    void writeIntoShortText()
    {
        Config c;
        c.DrArt = u"F"_s;
        OptionFlags f;
        f.maintenanceMayOrder = true;
        c.setOptionFlags(f);
        // The one-character text is padded to 16 characters, the last flag position, and a default
        // OptionFlags written this way reads back with printPrices on.
        QCOMPARE(c.DrArt.size(), 16);
        QVERIFY(c.optionFlags().maintenanceMayOrder);
        QVERIFY(c.optionFlags().printPrices);
    }
};

QTEST_GUILESS_MAIN(TestOptionFlags)
#include "tst_optionflags.moc"

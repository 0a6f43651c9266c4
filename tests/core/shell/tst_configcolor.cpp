/*
 * Checks that ConfigColor writes a colour as its cl name where one exists and as hex otherwise,
 * and that parse reads each text back as the same QColor.
 */
#include "core/shell/configcolor.h"

#include <QTest>

using namespace Qt::StringLiterals;
using korvo::core::ConfigColor;

class TestConfigColor final : public QObject
{
    Q_OBJECT

private slots:
    void toText_readsBackAsTheSameColour_data();
    void toText_readsBackAsTheSameColour();
};

void TestConfigColor::toText_readsBackAsTheSameColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");

    QTest::newRow("black") << QColor(Qt::black) << u"clBlack"_s;
    QTest::newRow("navy") << QColor(0, 0, 128) << u"clNavy"_s;
    // Where two names share one RGB value, toText gives clSilver.
    QTest::newRow("silver, first of two names") << QColor(192, 192, 192) << u"clSilver"_s;
    QTest::newRow("sky blue") << QColor(0xA6, 0xCA, 0xF0) << u"clSkyBlue"_s;
    // The hex form orders bytes blue, green, red: RGB 12 34 56 becomes $00563412.
    QTest::newRow("no name: $00BBGGRR") << QColor(0x12, 0x34, 0x56) << u"$00563412"_s;
}

void TestConfigColor::toText_readsBackAsTheSameColour()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QCOMPARE(ConfigColor::toText(colour), text);
    QCOMPARE(ConfigColor::parse(text), std::optional(colour));
}

QTEST_GUILESS_MAIN(TestConfigColor)
#include "tst_configcolor.moc"

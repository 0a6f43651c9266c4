// The template file format: a full round trip, defaults left out, and unreadable files
// refused with a reason instead of half a template.

#include "core/printing/templatexml.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

// Every attribute away from its default.
ReportTemplate everything()
{
    // Each choice below also tests the format itself: markup characters and quotes in text must be
    // escaped, and whitespace and line breaks inside element text must be kept exactly.
    ReportTemplate t;
    t.title = u"Alles & mehr"_s;
    t.description = u"Beschreibung <mit> Zeichen"_s;
    t.page.paper = u"Custom"_s;
    t.page.width = 1000;
    t.page.height = 500;
    t.page.landscape = true;
    t.page.marginLeft = 30;
    t.page.marginTop = 31;
    t.page.marginRight = 32;
    t.page.marginBottom = 33;
    t.fontFamily = u"Times New Roman"_s;
    t.fontSize = 11.5;
    t.variables = {u"Auftragsnummer"_s, u"Summe"_s};

    ReportBand group;
    group.type = ReportBand::Type::GroupHeader;
    group.name = u"GroupHeader1"_s;
    group.height = 60;
    group.condition = u"frxDBDataset1.\"LFirma\""_s;
    group.keepTogether = true;
    group.reprintOnNewPage = true;
    group.startNewPage = true;

    ReportBand data;
    data.type = ReportBand::Type::MasterData;
    data.name = u"MasterData1"_s;
    data.height = 55;
    data.dataSet = u"frxDBDataset1"_s;
    data.currentRowOnly = true;
    data.autoHeight = true;

    ReportObject text;
    text.name = u"Memo1"_s;
    text.x = 10;
    // A negative y must survive the round trip; only sizes are refused when negative, as the
    // "negative size" row below shows.
    text.y = -5;
    text.width = 300;
    text.height = 40;
    text.text = u"  Zeile 1\nZeile 2 [frxDBDataset1.\"Preis\"] & <b>  "_s;
    text.fontFamily = u"Arial"_s;
    text.fontSize = 8.5;
    text.bold = text.italic = text.underline = true;
    text.color = QColor(u"#1f3a5f"_s);
    // Alpha 100 of 255, so a writer that dropped the alpha channel would fail the equality check.
    text.background = QColor(0, 128, 0, 100);
    text.hAlign = ReportObject::HAlign::Right;
    text.vAlign = ReportObject::VAlign::Bottom;
    text.wordWrap = text.autoHeight = text.hideZero = true;
    text.padding = 0;
    text.format = ReportObject::Format::Currency;
    text.decimals = 4;
    text.pattern = u"EUR"_s;
    // The frame is a bit set, here two sides combined with OR.
    text.frame = ReportObject::FrameLeft | ReportObject::FrameBottom;
    text.lineWidth = 1.5;
    text.lineStyle = ReportObject::LineStyle::Dash;

    ReportObject arrow;
    arrow.kind = ReportObject::Kind::Line;
    arrow.name = u"Arrow"_s;
    // This Line object keeps a negative height through the round trip, while a text object with a
    // negative width is refused on reading.
    arrow.width = 0;
    arrow.height = -400;
    arrow.arrow = ReportObject::Arrow::Both;
    arrow.lineStyle = ReportObject::LineStyle::Dot;

    ReportObject picture;
    picture.kind = ReportObject::Kind::Picture;
    picture.name = u"Picture1"_s;
    picture.file = u"logo.png"_s;
    picture.keepAspect = false;
    picture.frame = ReportObject::FrameAll;

    ReportObject code;
    code.kind = ReportObject::Kind::Barcode;
    code.name = u"Barcode1"_s;
    code.barcodeType = u"QR"_s;
    code.showText = false;
    code.text = u"[frxDBDataset1.\"Barcode\"]"_s;

    // The rectangle sets only kind and name, so attributes left at their defaults also take part
    // in the round trip.
    ReportObject box;
    box.kind = ReportObject::Kind::Rectangle;
    box.name = u"Shape1"_s;

    data.objects = {text, arrow, picture, code, box};
    ReportBand footer;
    footer.type = ReportBand::Type::PageFooter;
    footer.name = u"PageFooter1"_s;
    // A flag set to false must be written and read back as false.
    footer.printOnFirstPage = false;
    t.bands = {group, data, footer};
    return t;
}

QByteArray wrap(const QByteArray &body)
{
    // Puts the XML declaration and a version-1 report root around a fragment, so the data rows
    // below hold only the elements under test.
    return "<?xml version=\"1.0\"?>\n<report version=\"1\">\n" + body + "\n</report>\n";
}

} // namespace

class TestTemplateXml final : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths lookups to test locations instead of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void roundTrip_keepsEveryAttribute();
    void write_leavesDefaultsOut();
    void minimalFile_takesDefaults();
    void malformed_isRefusedWithReason_data();
    void malformed_isRefusedWithReason();
    void writeFile_intoMissingFolder_reportsError();
};

void TestTemplateXml::roundTrip_keepsEveryAttribute()
{
    const ReportTemplate original = everything();
    const QByteArray xml = TemplateXml::write(original);
    QString error;
    const auto read = TemplateXml::read(xml, &error);
    QVERIFY2(read, qPrintable(error));
    // The text object, the one with the most attributes set, is compared alone first, so a failure
    // there is reported on its own and not as a mismatch of the whole template.
    QCOMPARE(read->bands.at(1).objects.at(0), original.bands.at(1).objects.at(0));
    QCOMPARE(*read, original);
    // Writing what was read must give identical bytes: the writer's output is fixed for a given
    // template, and the reader keeps everything the writer emits.
    QCOMPARE(TemplateXml::write(*read), xml);
}

void TestTemplateXml::write_leavesDefaultsOut()
{
    // blank() must hold at least one band, since the object is appended to bands[0].
    ReportTemplate t = ReportTemplate::blank();
    ReportObject o;
    o.name = u"Memo1"_s;
    o.width = 100;
    o.height = 50;
    o.text = u"Hallo"_s;
    t.bands[0].objects << o;
    const QByteArray xml = TemplateXml::write(t);
    // Only non-default attributes are written, but x and y appear even at 0.
    QVERIFY(xml.contains(R"(<text name="Memo1" x="0" y="0" width="100" height="50">Hallo</text>)"));
    QVERIFY(!xml.contains("width=\"2100\"")); // known paper size
    // keep-aspect stays at its default on a text object and so is never written.
    QVERIFY(!xml.contains("keep-aspect"));
}

void TestTemplateXml::minimalFile_takesDefaults()
{
    // A band type written in lower case is accepted, and page, font and everything else absent
    // take their defaults.
    const auto t = TemplateXml::read(wrap(
        R"(<band type="masterdata" height="40" dataset="x"><text width="10" height="5">a</text></band>)"));
    QVERIFY(t);
    QCOMPARE(t->page, PageSetup());
    QCOMPARE(t->fontFamily, u"Arial"_s);
    QCOMPARE(t->bands.size(), 1);
    QCOMPARE(t->bands.first().type, ReportBand::Type::MasterData);
    QCOMPARE(t->bands.first().objects.first().text, u"a"_s);
}

void TestTemplateXml::malformed_isRefusedWithReason_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("reason");

    // Each reason must start with "line ", as checked below, even for an empty file that has no
    // lines.
    QTest::newRow("empty file") << QByteArray() << u"line"_s;
    // A text file in another report format fails at its first line.
    QTest::newRow("not xml") << QByteArray("Object: TfrxReport\n  Version = 4.0") << u"line 1"_s;
    QTest::newRow("other root") << QByteArray("<TfrxReport Version=\"4.0\"/>") << u"root element"_s;
    QTest::newRow("cut off") << QByteArray(
        "<report version=\"1\"><band type=\"MasterData\" height=\"5\">")
                             << u"line 1"_s;
    QTest::newRow("newer version") << QByteArray("<report version=\"9\"/>") << u"version 9"_s;
    QTest::newRow("unknown band") << wrap(R"(<band type="Databand" height="5"/>)") << u"Databand"_s;
    QTest::newRow("unknown object")
        << wrap(R"(<band type="PageHeader"><memo/></band>)") << u"memo"_s;
    QTest::newRow("bad number") << wrap(R"(<band type="PageHeader"><text x="zehn"/></band>)")
                                << u"zehn"_s;
    QTest::newRow("bad colour") << wrap(
        R"(<band type="PageHeader"><text color="blau-ish"/></band>)")
                                << u"color"_s;
    QTest::newRow("bad alignment")
        << wrap(R"(<band type="PageHeader"><text halign="middle"/></band>)") << u"halign"_s;
    QTest::newRow("negative size")
        << wrap(R"(<band type="PageHeader"><text width="-5"/></band>)") << u"negative"_s;
    // Left and right margins of 1500 and 700 together leave no room on the page, and the reason
    // must name the margins.
    QTest::newRow("margins eat the page")
        << wrap(R"(<page paper="A4" margin-left="1500" margin-right="700"/>)") << u"margins"_s;
    QTest::newRow("absurd page") << wrap(R"(<page width="10000000" height="10000000"/>)")
                                 << u"larger than 5 m"_s;
    // A height of 50001 already trips the 5 m limit that the absurd page above also hits.
    QTest::newRow("page just too long")
        << wrap(R"(<page width="2100" height="50001"/>)") << u"larger than 5 m"_s;
    QTest::newRow("unknown element") << wrap(R"(<script>x</script>)") << u"script"_s;
    // A child element inside a text element is refused and not flattened into its text.
    QTest::newRow("element inside text")
        << wrap(R"(<band type="PageHeader"><text><b>x</b></text></band>)") << u"line"_s;
}

void TestTemplateXml::malformed_isRefusedWithReason()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!TemplateXml::read(xml, &error));
    // The reason is matched without regard to case, so a row's word may differ in case from the
    // message.
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QVERIFY(error.startsWith(u"line "_s));
}

void TestTemplateXml::writeFile_intoMissingFolder_reportsError()
{
    QTemporaryDir dir;
    // The first write, into the existing temporary folder, must succeed and read back, so the
    // later failure comes from the missing subfolder alone.
    const QString path = dir.filePath(u"frTest.fr3"_s);
    QVERIFY(TemplateXml::writeFile(everything(), path));
    QVERIFY(TemplateXml::readFile(path));
    QString error;
    // writeFile does not create parent folders; it fails and fills the error text.
    QVERIFY(!TemplateXml::writeFile(everything(), dir.filePath(u"missing/frTest.fr3"_s), &error));
    QVERIFY(!error.isEmpty());
    // Reading a file that does not exist fails as well.
    QVERIFY(!TemplateXml::readFile(dir.filePath(u"nothere.fr3"_s), &error));
}

QTEST_MAIN(TestTemplateXml)
#include "tst_templatexml.moc"

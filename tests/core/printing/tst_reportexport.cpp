// Output of prepared reports: PDF whose text a reader extracts, CSV bytes, barcodes that
// scan, and visible trouble for data a barcode cannot hold or a picture that is missing.

#include "core/printing/barcodesymbol.h"
#include "core/printing/csvexporter.h"
#include "core/printing/memorydataset.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/report.h"
#include "core/printing/reportrenderer.h"

#include "core/printing/pdftext.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

// Tests the export side of reporting: a report built in code is prepared and then written as CSV
// bytes, as a PDF, or painted with ReportRenderer, and the prepared items and warnings are
// checked. csvTemplate places one text in each kind of band and csvData feeds it rows holding a
// semicolon, quotes and a line break, so quoting and encoding are exercised. Barcodes are checked
// through BarcodeSymbol::encode, then by painting one into an image that zbarimg must read back,
// and by looking at the prepared items for invalid values. Picture tests check the warning for a
// missing file and the lookup of a relative name in the current folder.
ReportObject object(ReportObject::Kind kind, const QString &name, int x, int width,
                    const QString &text)
{
    ReportObject o;
    o.kind = kind;
    o.name = name;
    o.x = x;
    o.width = width;
    o.height = 50;
    o.text = text;
    return o;
}

// The header objects are declared right to left, and a line object sits among them. The expected
// CSV starts at the header row "Artikel;Preis" and contains no title or sum row, so only column
// headers and data rows are exported.
ReportTemplate csvTemplate()
{
    using K = ReportObject::Kind;
    ReportTemplate t;
    ReportBand title;
    title.type = ReportBand::Type::ReportTitle;
    title.objects = {object(K::Text, u"Title"_s, 0, 800, u"Liste"_s)};
    ReportBand header;
    header.type = ReportBand::Type::ColumnHeader;
    header.height = 50;
    // Declared right to left: the CSV follows the page from left to right.
    header.objects = {object(K::Text, u"H2"_s, 600, 300, u"Preis"_s),
                      object(K::Text, u"H1"_s, 0, 600, u"Artikel"_s),
                      object(K::Line, u"Rule"_s, 0, 900, QString())};
    ReportBand data;
    data.type = ReportBand::Type::MasterData;
    data.dataSet = u"data"_s;
    data.height = 50;
    // Currency format gives German notation with a thousands point and a euro sign, as in 1.234,50
    // €.
    ReportObject price = object(K::Text, u"Price"_s, 600, 300, u"[data.\"Preis\"]"_s);
    price.format = ReportObject::Format::Currency;
    data.objects = {price, object(K::Text, u"Name"_s, 0, 600, u"[data.\"Artikel\"]"_s)};
    ReportBand summary;
    summary.type = ReportBand::Type::ReportSummary;
    summary.objects = {object(K::Text, u"Sum"_s, 0, 800, u"[SUM(data.\"Preis\")]"_s)};
    t.bands = {title, header, data, summary};
    return t;
}

// The first three rows test a separator, quotes and a line break; each further row is "Artikel i"
// at 1.0. mid trims the list when fewer than three rows are asked for.
std::shared_ptr<MemoryDataSet> csvData(int rows = 3)
{
    QList<QVariantList> data{
        {u"Schütz; 24V"_s, 38.9}, {u"Kabel \"NYM\""_s, 0.64}, {u"Öl\nHLP 46"_s, 1234.5}};
    for (int i = 3; i < rows; ++i)
        data << QVariantList{u"Artikel %1"_s.arg(i), 1.0};
    return std::make_shared<MemoryDataSet>(u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s},
                                           data.mid(0, rows));
}

} // namespace

class TestReportExport final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void csv_writesDataRowsInWindows1252();
    void csv_spansAllPagesWithOneHeader();
    void pdf_textIsExtractable();
    void pdf_unwritableFile_failsWithReason();
    void barcode_encodesValidData_data();
    void barcode_encodesValidData();
    void barcode_printedCode128_scansBack();
    void barcode_invalidData_printsErrorBoxOnce();
    void picture_missingFile_isReportedAndPrintsNothing();
    void picture_relativeName_isFoundInCurrentFolder();

private:
    QTemporaryDir m_dir;
};

void TestReportExport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestReportExport::csv_writesDataRowsInWindows1252()
{
    Report report;
    report.setTemplate(csvTemplate());
    report.setDataSet(csvData());
    const auto prepared = report.prepare();
    // The escapes are the Windows-1252 bytes for ü, € and Ö. A field holding the separator is
    // quoted, inner quotes are doubled, the line break becomes a space without quoting, and every
    // line ends in CR LF.
    const QByteArray expected = "Artikel;Preis\r\n"
                                "\"Sch\xFCtz; 24V\";38,90 \x80\r\n"
                                "\"Kabel \"\"NYM\"\"\";0,64 \x80\r\n"
                                "\xD6l HLP 46;1.234,50 \x80\r\n";
    QCOMPARE(CsvExporter::toBytes(*prepared), expected);

    const QString file = m_dir.filePath(u"liste.csv"_s);
    // Writing to a file must produce exactly the same bytes.
    QVERIFY(CsvExporter::write(*prepared, file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
}

void TestReportExport::csv_spansAllPagesWithOneHeader()
{
    Report report;
    report.setTemplate(csvTemplate());
    report.setDataSet(csvData(200));
    const auto prepared = report.prepare();
    // 200 rows span more than two pages; the header must still appear only once.
    QVERIFY(prepared->pageCount() > 2);
    const QList<QByteArray> lines = CsvExporter::toBytes(*prepared).split('\n');
    // Splitting on LF yields the header, 200 rows and one empty piece after the final line end.
    QCOMPARE(lines.size(), 1 + 200 + 1); // header, rows, nothing after the last CR LF
    QCOMPARE(lines.count("Artikel;Preis\r"), 1);
    // Index 200 holds the last row: rows 0 to 2 are the fixed ones, so the generated rows end at
    // Artikel 199.
    QCOMPARE(lines.at(200), QByteArray("Artikel 199;1,00 \x80\r"));
}

void TestReportExport::pdf_textIsExtractable()
{
    if (!sample::havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/setup.sh");
    Report report;
    report.setTemplate(csvTemplate());
    report.setDataSet(csvData(120));
    const auto prepared = report.prepare();
    const QString pdf = m_dir.filePath(u"liste.pdf"_s);
    QString error;
    QVERIFY2(PdfExporter::write(*prepared, pdf, &error), qPrintable(error));
    const QString text = sample::pdfText(pdf);
    QVERIFY(text.contains(u"Schütz; 24V"_s));
    QVERIFY(text.contains(u"1.234,50 €"_s));
    QVERIFY(text.contains(u"Artikel 119"_s));
    // One form feed per page, so the count equals the page count.
    QCOMPARE(text.count(QLatin1Char('\f')), prepared->pageCount());
    // The sum stands on the last page only.
    const QStringList pages = text.split(QLatin1Char('\f'));
    // 38.9 + 0.64 + 1234.5 = 1274.04, plus 117 generated rows at 1.0 each, gives 1391,04.
    QVERIFY(pages.at(prepared->pageCount() - 1).contains(u"1391,04"_s));
    QVERIFY(!pages.first().contains(u"1391,04"_s));
}

void TestReportExport::pdf_unwritableFile_failsWithReason()
{
    Report report;
    report.setTemplate(csvTemplate());
    report.setDataSet(csvData());
    const auto prepared = report.prepare();
    QString error;
    QVERIFY(!PdfExporter::write(*prepared, m_dir.filePath(u"no/such/folder/x.pdf"_s), &error));
    QVERIFY(!error.isEmpty());
    // An empty prepared report fails as well, and no file may be created for it.
    QVERIFY(!PdfExporter::write(PreparedReport(), m_dir.filePath(u"empty.pdf"_s), &error));
    QVERIFY(!QFile::exists(m_dir.filePath(u"empty.pdf"_s)));
}

void TestReportExport::barcode_encodesValidData_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("valid");
    QTest::newRow("code128 storage place") << u"Code128"_s << u"L2,RB/3,F12"_s << true;
    QTest::newRow("ean13 with check digit") << u"EAN13"_s << u"4006381333931"_s << true;
    // Twelve digits without a check digit are expected to be accepted.
    QTest::newRow("ean13 twelve digits") << u"EAN13"_s << u"400638133393"_s << true;
    // Same digits as the valid code but a different last digit.
    QTest::newRow("ean13 wrong check digit") << u"EAN13"_s << u"4006381333932"_s << false;
    QTest::newRow("ean13 letters") << u"EAN13"_s << u"M00123ABCDEFG"_s << false;
    QTest::newRow("qr") << u"QR"_s << u"https://example.org/artikel/123"_s << true;
    QTest::newRow("interleaved letters") << u"I2of5"_s << u"12AB"_s << false;
    QTest::newRow("unknown type") << u"Morse"_s << u"123"_s << false;
    // An empty value counts as invalid when encoded directly.
    QTest::newRow("empty") << u"Code128"_s << QString() << false;
}

void TestReportExport::barcode_encodesValidData()
{
    QFETCH(QString, type);
    QFETCH(QString, data);
    QFETCH(bool, valid);
    const BarcodeSymbol symbol = BarcodeSymbol::encode(type, data, true);
    QCOMPARE(symbol.isValid(), valid);
    if (valid)
        QVERIFY(!symbol.size().isEmpty());
    else
        QVERIFY(!symbol.error().isEmpty());
}

void TestReportExport::barcode_printedCode128_scansBack()
{
    if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    const BarcodeSymbol symbol = BarcodeSymbol::encode(u"Code128"_s, u"L2,RB/3,F12"_s, true);
    QVERIFY(symbol.isValid());
    // The white margin around the 800 × 260 symbol rectangle leaves blank space on every side for
    // the scanner.
    QImage image(900, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    {
        QPainter p(&image);
        symbol.paint(p, QRectF(50, 20, 800, 260), Qt::black, u"Arial"_s);
    }
    const QString png = m_dir.filePath(u"code.png"_s);
    QVERIFY(image.save(png));
    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, png});
    // Waits up to 30 seconds for the scanner to exit.
    QVERIFY(zbar.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), u"L2,RB/3,F12"_s);
}

void TestReportExport::barcode_invalidData_printsErrorBoxOnce()
{
    ReportTemplate t = csvTemplate();
    // x 900 places the barcode right of the price column.
    ReportObject code =
        object(ReportObject::Kind::Barcode, u"Code"_s, 900, 300, u"[data.\"Artikel\"]"_s);
    code.barcodeType = u"EAN13"_s;
    // bands[2] is the master data band.
    t.bands[2].objects << code;
    Report report;
    report.setTemplate(t);
    // Two identical invalid values, one valid EAN-13 and one empty value.
    auto data = std::make_shared<MemoryDataSet>(u"data"_s, QStringList{u"Artikel"_s, u"Preis"_s},
                                                QList<QVariantList>{{u"kein EAN"_s, 1.0},
                                                                    {u"kein EAN"_s, 2.0},
                                                                    {u"4006381333931"_s, 3.0},
                                                                    {QString(), 4.0}});
    report.setDataSet(data);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"barcode Code cannot encode \"kein EAN\""_s));
    const auto prepared = report.prepare();
    // Only one warning even though two rows cannot be encoded, so a repeated failure is reported
    // once.
    QCOMPARE(prepared->warnings.size(), 1);
    QList<PreparedItem::Kind> kinds;
    for (const PreparedBand &b : prepared->pages.first().bands) {
        for (const PreparedItem &i : b.items) {
            if (i.objectName == u"Code"_s)
                kinds << i.kind;
        }
    }
    using K = PreparedItem::Kind;
    // Both invalid values become error boxes; the empty value is expected as a Barcode item,
    // unlike the direct encode test, where it is invalid.
    QCOMPARE(kinds, (QList<K>{K::ErrorBox, K::ErrorBox, K::Barcode, K::Barcode}));

    // The error box is drawn, visibly red, without harm to the painter.
    QImage image(2100 / 4, 2970 / 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(0.25, 0.25);
        ReportRenderer::paintPage(p, prepared->pages.first());
    }
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong red with little green or blue marks the error box.
            red = c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    }
    QVERIFY(red);
}

void TestReportExport::picture_missingFile_isReportedAndPrintsNothing()
{
    ReportTemplate t = csvTemplate();
    ReportObject picture = object(ReportObject::Kind::Picture, u"Pic"_s, 0, 200, QString());
    picture.file = u"gibtsnicht.png"_s;
    // bands[0] is the title band.
    t.bands[0].objects << picture;
    Report report;
    report.setTemplate(t);
    report.setDataSet(csvData());
    // The warning names the missing file.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"picture \"gibtsnicht.png\" not found"_s));
    const auto prepared = report.prepare();
    QCOMPARE(prepared->warnings.size(), 1);
    QImage image(210, 297, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(0.1, 0.1);
    // Painting the page must complete even though the picture has no image.
    ReportRenderer::paintPage(p, prepared->pages.first());
}

void TestReportExport::picture_relativeName_isFoundInCurrentFolder()
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QVERIFY(photo.save(m_dir.filePath(u"pumpe.png"_s)));

    ReportTemplate t = csvTemplate();
    ReportObject picture =
        object(ReportObject::Kind::Picture, u"Pic"_s, 0, 200, u"[data.\"Artikel\"]"_s);
    t.bands[2].objects << picture;
    Report report;
    report.setTemplate(t);
    report.setDataSet(std::make_shared<MemoryDataSet>(u"data"_s,
                                                      QStringList{u"Artikel"_s, u"Preis"_s},
                                                      QList<QVariantList>{{u"pumpe.png"_s, 1.0}}));
    const QString before = QDir::currentPath();
    // The relative name is resolved against the current folder at preparation time, so the folder
    // is switched only around prepare.
    QDir::setCurrent(m_dir.path());
    const auto prepared = report.prepare();
    // Restored before the checks so that a failing check cannot leave the process in the temporary
    // folder.
    QDir::setCurrent(before);
    QVERIFY(prepared->warnings.isEmpty());
    // The third band on the first page is the data row, with the picture appended after its other
    // objects.
    const PreparedItem &item = prepared->pages.first().bands.at(2).items.last();
    QCOMPARE(item.kind, PreparedItem::Kind::Picture);
    QVERIFY(!item.image.isNull());
}

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"

// Korvo's own PDF writer against Qt's painter on a PDF device: the same prepared page must
// look the same (compared as rasters) and give the same text to a PDF reader, and the file
// must carry its fonts embedded as subsets with a map back to the characters.

#include "core/printing/barcodesymbol.h"
#include "core/printing/pdfexporter.h"
#include "core/printing/reportfonts.h"
#include "core/printing/reportrenderer.h"

#include "core/printing/pdftext.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace korvo::core;
using namespace Qt::StringLiterals;

namespace {

using HAlign = ReportObject::HAlign;
using VAlign = ReportObject::VAlign;

// Lays out the text the way a prepared report would. The width passed to layout is the rect width
// less 10, the padding of 5 on each side, so a 900-wide box lays out to 890. The item keeps a
// pointer to the Measure that ReportFonts returned by reference.
PreparedItem textItem(const QRectF &rect, const QString &text, const QFont &font,
                      HAlign h = HAlign::Left, VAlign v = VAlign::Top, bool wrap = true)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.padding = 5;
    item.hAlign = h;
    item.vAlign = v;
    const ReportFonts::Measure &measure = ReportFonts::measure(font);
    const ReportFonts::Lines lines = measure.layout(text, rect.width() - 10, wrap);
    item.lines = lines.lines;
    item.lineWidths = lines.widths;
    item.lineHeight = lines.lineHeight;
    item.ascent = lines.ascent;
    item.measure = &measure;
    return item;
}

// rect is the normalized bounding box of the two end points, so (1800,900) to (300,1500) gives x
// 300 to 1800 and y 900 to 1500.
PreparedItem lineItem(const QLineF &line, double width, ReportObject::LineStyle style,
                      ReportObject::Arrow arrow, const QColor &color = Qt::black)
{
    PreparedItem item;
    item.kind = PreparedItem::Kind::Line;
    item.line = line;
    item.rect = QRectF(line.p1(), line.p2()).normalized();
    item.lineWidth = width;
    item.lineStyle = style;
    item.arrow = arrow;
    item.color = color;
    return item;
}

// Sizes are in tenths of a millimetre, so the default is A4 portrait. All items go into one band.
PreparedPage pageOf(const QList<PreparedItem> &items, int width = 2100, int height = 2970)
{
    PreparedPage page;
    page.width = width;
    page.height = height;
    PreparedBand band;
    band.items = items;
    page.bands << band;
    return page;
}

// The page as the painter path wrote PDFs before: QPdfWriter at 254 dots per inch.
bool writeWithQt(const PreparedPage &page, const QString &file)
{
    // At 254 dpi, one device pixel is a tenth of a millimetre, the unit that PreparedPage uses.
    QPdfWriter pdf(file);
    pdf.setResolution(254);
    const double w = page.width / 10.0;
    const double h = page.height / 10.0;
    // QPageSize takes the short side first and the orientation turns it, so a 2970 by 2100 page
    // becomes landscape. FuzzyMatch lets a size close to a standard one snap to it.
    const QPageSize size(QSizeF(qMin(w, h), qMax(w, h)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    pdf.setPageLayout(
        QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    ReportRenderer::paintPage(painter, page);
    return painter.end();
}

// PdfExporter calls the lambda with a sink, and each call of the sink adds one page. Returning
// true lets the export finish.
bool writeOwn(const PreparedPage &page, const QString &file, QString *error)
{
    return PdfExporter::write(
        u"Test"_s,
        [&page](const PdfExporter::PageSink &sink, QString *) {
            sink(page);
            return true;
        },
        file, error);
}

// exitCode stays -1 when the program did not finish.
struct Tool
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Tool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    Tool result;
    // After 60 seconds, or when the program fails to start, the result keeps exit code -1 and
    // empty output.
    if (!p.waitForFinished(60000))
        return result;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

// A grey raster of the first page at 50 dots per inch.
QImage raster(const QString &pdf, QByteArray *errors)
{
    const QString base = pdf + u".r"_s;
    // With -singlefile, pdftoppm writes the raster to base plus ".pgm" with no page-number suffix.
    const Tool t = run(u"pdftoppm"_s, {u"-r"_s, u"50"_s, u"-gray"_s, u"-singlefile"_s, pdf, base});
    *errors = t.err;
    // A missing file gives a null QImage, which the caller checks.
    return QImage(base + u".pgm"_s).convertToFormat(QImage::Format_Grayscale8);
}

struct Difference
{
    double mean = 0;    // grey levels per pixel
    qint64 strong = 0;  // pixels off by more than a third of the scale
    QPoint firstStrong; // where, for the failure message
};

Difference compare(const QImage &a, const QImage &b)
{
    // Page sizes in points may differ in the last fraction, so a raster by one pixel.
    const int w = qMin(a.width(), b.width());
    const int h = qMin(a.height(), b.height());
    Difference d;
    qint64 sum = 0;
    qint64 strong = 0;
    for (int y = 0; y < h; ++y) {
        const uchar *la = a.constScanLine(y);
        const uchar *lb = b.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int diff = qAbs(int(la[x]) - int(lb[x]));
            sum += diff;
            // 85 is a third of 255. "strong++ == 0" records the position of only the first strong
            // pixel while still counting them all.
            if (diff > 85 && strong++ == 0)
                d.firstStrong = QPoint(x, y);
        }
    }
    // The mean is taken over the overlap only: a total of 1000 grey levels over 100 by 100 pixels
    // gives 0.1.
    d.mean = double(sum) / (double(w) * h);
    d.strong = strong;
    return d;
}

bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace

class TestPdfWriter final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void page_looksAndReadsAsQtsPainterDrawsIt_data();
    void page_looksAndReadsAsQtsPainterDrawsIt();
    void fonts_embeddedAsSubsetsOncePerFace();
    void refusingDevice_failsWithoutClaimingSuccess();

private:
    QTemporaryDir m_dir;
};

void TestPdfWriter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    if (!haveTool(u"pdftoppm"_s) || !sample::havePdfToText())
        QSKIP("poppler-utils is not installed; run scripts/setup.sh");
}

void TestPdfWriter::page_looksAndReadsAsQtsPainterDrawsIt_data()
{
    QTest::addColumn<PreparedPage>("page");
    using K = PreparedItem::Kind;
    using Style = ReportObject::LineStyle;
    using Arrow = ReportObject::Arrow;
    const QFont sans = ReportFonts::font(u"Arial"_s, 10);
    const QFont serifBold = ReportFonts::font(u"Times New Roman"_s, 14, true);
    const QFont italic = ReportFonts::font(u"Arial"_s, 9, false, true, true);

    {
        QList<PreparedItem> items;
        const HAlign hs[] = {HAlign::Left, HAlign::Center, HAlign::Right};
        const VAlign vs[] = {VAlign::Top, VAlign::Center, VAlign::Bottom};
        // Each box pairs one horizontal with one vertical alignment, so three boxes cover all
        // three of each. Boxes are 260 apart and 220 high, leaving a gap of 40.
        for (int i = 0; i < 3; ++i) {
            PreparedItem item =
                textItem(QRectF(100, 100 + i * 260, 900, 220),
                         u"Schütz 24V, Größe %1 – Öl & Fett"_s.arg(i), sans, hs[i], vs[i]);
            item.frame = ReportObject::FrameAll;
            items << item;
        }
        PreparedItem wrapped =
            textItem(QRectF(1100, 100, 800, 400),
                     u"Ein längerer Text, der auf mehrere Zeilen umbricht und rechtsbündig "
                     u"steht: Lager 3, Regal B, Fach 12."_s,
                     serifBold, HAlign::Right, VAlign::Center);
        wrapped.background = QColor(230, 240, 255);
        wrapped.color = QColor(20, 60, 160);
        wrapped.frame = ReportObject::FrameBottom | ReportObject::FrameLeft;
        wrapped.lineWidth = 4;
        items << wrapped;
        items << textItem(QRectF(1100, 600, 800, 120), u"Unterstrichen kursiv"_s, italic,
                          HAlign::Center);
        QTest::newRow("text alignments, colours, frames, underline") << pageOf(items);
    }
    {
        PreparedItem clipped =
            textItem(QRectF(200, 300, 400, 60),
                     u"Viel zu langer Artikeltext ohne Umbruch, der abgeschnitten wird"_s,
                     ReportFonts::font(u"Arial"_s, 16), HAlign::Left, VAlign::Top, false);
        clipped.frame = ReportObject::FrameAll;
        PreparedItem after = textItem(QRectF(200, 420, 1600, 80), u"Danach ungeschnitten"_s, sans);
        QTest::newRow("overflowing text clipped to its box") << pageOf({clipped, after});
    }
    {
        // Glyph numbers are written as bytes: some of them are the bytes that end a string,
        // escape or break a line ('(', ')', '\\', CR), whichever characters they stand for.
        QString ascii;
        // The 95 characters from space to tilde are cut into rows of 32, 32 and 31, with the
        // middle row in the bold serif font.
        for (char16_t c = 32; c < 127; ++c)
            ascii += QChar(c);
        QList<PreparedItem> items;
        for (int i = 0; i < 3; ++i)
            items << textItem(QRectF(100, 200 + i * 150, 2000, 100), ascii.mid(i * 32, 32),
                              i == 1 ? serifBold : sans);
        QTest::newRow("every printable ASCII character") << pageOf(items);
    }
    {
        // A check mark: not in Liberation Sans, drawn in a fallback font.
        QTest::newRow("character missing from the font")
            << pageOf({textItem(QRectF(200, 200, 1600, 100), u"Geprüft ✓ am 3. Mai"_s, sans),
                       textItem(QRectF(200, 400, 1600, 100), u"Richtig ✓"_s, sans, HAlign::Right)});
    }
    {
        // Covers solid, dash and dot styles, an arrow at one end and at both ends, a diagonal
        // drawn right to left and a vertical line.
        QList<PreparedItem> items{
            lineItem(QLineF(200, 200, 1800, 200), 2, Style::Solid, Arrow::None),
            lineItem(QLineF(200, 400, 1800, 400), 6, Style::Dash, Arrow::None, Qt::darkRed),
            lineItem(QLineF(200, 600, 1800, 600), 6, Style::Dot, Arrow::None),
            lineItem(QLineF(200, 800, 1600, 1400), 4, Style::Solid, Arrow::End, Qt::blue),
            lineItem(QLineF(1800, 900, 300, 1500), 8, Style::Dash, Arrow::Both),
            lineItem(QLineF(1000, 1700, 1000, 2600), 3, Style::Solid, Arrow::Both)};
        QTest::newRow("lines with arrows and dashes") << pageOf(items);
    }
    {
        // The other two rectangles are copies of filled, so they inherit its kind and colour.
        // plain clears the background to an invalid QColor, and fillOnly has line width 0.
        PreparedItem filled;
        filled.kind = K::Rectangle;
        filled.rect = QRectF(200, 200, 800, 500);
        filled.background = QColor(255, 220, 120);
        filled.color = QColor(90, 40, 0);
        filled.lineWidth = 10;
        PreparedItem plain = filled;
        plain.rect = QRectF(1100, 200, 700, 500);
        plain.background = QColor();
        plain.lineStyle = Style::Dash;
        plain.lineWidth = 5;
        PreparedItem fillOnly = filled;
        fillOnly.rect = QRectF(200, 900, 1600, 300);
        fillOnly.lineWidth = 0;
        fillOnly.background = QColor(40, 40, 40);
        // Passing 2970 by 2100 makes this a landscape page in writeWithQt.
        QTest::newRow("rectangles with and without background")
            << pageOf({filled, plain, fillOnly}, 2970, 2100);
    }
    {
        // The left half is opaque. The right half's alpha rises down the rows, from 0 up to 237,
        // so transparency over the green background is compared too.
        QImage image(120, 80, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(x * 2, 40, 255 - y * 3, x < 60 ? 255 : y * 3));
        }
        PreparedItem picture;
        picture.kind = K::Picture;
        picture.rect = QRectF(200, 200, 1200, 1200);
        picture.image = image;
        picture.background = QColor(200, 255, 200);
        picture.frame = ReportObject::FrameAll;
        PreparedItem stretched = picture;
        stretched.rect = QRectF(200, 1500, 1600, 400);
        // The same image is stretched into a 1600 by 400 box instead of keeping its proportions.
        stretched.keepAspect = false;
        stretched.background = QColor();
        QTest::newRow("pictures with alpha, kept and stretched") << pageOf({picture, stretched});
    }
    {
        QList<PreparedItem> items;
        const auto code = [&items](const QString &type, const QString &data, const QRectF &rect) {
            PreparedItem item;
            item.kind = PreparedItem::Kind::Barcode;
            item.rect = rect;
            item.text = data;
            item.font = ReportFonts::font(u"Arial"_s, 10);
            item.barcode =
                std::make_shared<const BarcodeSymbol>(BarcodeSymbol::encode(type, data, true));
            items << item;
        };
        code(u"Code128"_s, u"L2,RB/3,F12"_s, QRectF(200, 200, 1000, 300));
        code(u"EAN13"_s, u"4006381333931"_s, QRectF(200, 700, 800, 400));
        code(u"QR"_s, u"https://example.org/artikel/123"_s, QRectF(1300, 700, 500, 500));
        // The error box has no barcode, only its text in the rect.
        PreparedItem error;
        error.kind = K::ErrorBox;
        error.rect = QRectF(200, 1400, 900, 300);
        error.text = u"EAN-13 takes 12 or 13 digits: kein EAN"_s;
        items << error;
        QTest::newRow("barcodes and an error box") << pageOf(items);
    }
}

void TestPdfWriter::page_looksAndReadsAsQtsPainterDrawsIt()
{
    QFETCH(PreparedPage, page);
    // The data tag becomes the file name, with spaces turned into underscores. Both PDFs of one
    // row share that stem.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    const QString qtFile = m_dir.filePath(name + u"-qt.pdf"_s);
    const QString ownFile = m_dir.filePath(name + u"-own.pdf"_s);
    QVERIFY(writeWithQt(page, qtFile));
    QString error;
    QVERIFY2(writeOwn(page, ownFile, &error), qPrintable(error));

    QByteArray qtErrors;
    QByteArray ownErrors;
    const QImage expected = raster(qtFile, &qtErrors);
    const QImage actual = raster(ownFile, &ownErrors);
    QVERIFY(!expected.isNull());
    QVERIFY(!actual.isNull());
    QCOMPARE(ownErrors, QByteArray()); // poppler found nothing to complain about
    // Page sizes in points may round differently, so a difference of one pixel is allowed;
    // compare() then works on the overlap.
    QVERIFY(qAbs(expected.width() - actual.width()) <= 1);
    QVERIFY(qAbs(expected.height() - actual.height()) <= 1);
    const Difference d = compare(expected, actual);
    // Rendered from the same outlines at the same places, the pages differ only in the
    // smoothing of a few edges; a line of text or a dash out of place shows clearly.
    QVERIFY2(d.mean < 0.2 && d.strong <= 10,
             qPrintable(u"mean %1, strong %2, first at %3,%4"_s.arg(d.mean)
                            .arg(d.strong)
                            .arg(d.firstStrong.x())
                            .arg(d.firstStrong.y())));

    // The text is extracted twice, with pdfText's default and with false as its second argument,
    // and both must match what Qt's PDF gives.
    QCOMPARE(sample::pdfText(ownFile), sample::pdfText(qtFile));
    QCOMPARE(sample::pdfText(ownFile, false), sample::pdfText(qtFile, false));

    // qpdf is optional. When it is installed, its structural check must pass, and its output is
    // shown on failure.
    if (haveTool(u"qpdf"_s)) {
        const Tool check = run(u"qpdf"_s, {u"--check"_s, ownFile});
        QVERIFY2(check.exitCode == 0, check.out.constData());
    }
}

void TestPdfWriter::fonts_embeddedAsSubsetsOncePerFace()
{
    if (!haveTool(u"pdffonts"_s))
        QSKIP("pdffonts (poppler-utils) is not installed");
    // One face at three sizes and on two pages, a bold face, and a fallback font.
    const PreparedPage first = pageOf(
        {textItem(QRectF(100, 100, 1500, 100), u"Klein"_s, ReportFonts::font(u"Arial"_s, 8)),
         textItem(QRectF(100, 300, 1500, 150), u"Groß"_s, ReportFonts::font(u"Arial"_s, 20)),
         textItem(QRectF(100, 500, 1500, 100), u"Fett"_s, ReportFonts::font(u"Arial"_s, 10, true)),
         textItem(QRectF(100, 700, 1500, 100), u"Haken ✓"_s, ReportFonts::font(u"Arial"_s, 10))});
    const PreparedPage second = pageOf({textItem(QRectF(100, 100, 1500, 100), u"Zweite Seite"_s,
                                                 ReportFonts::font(u"Arial"_s, 12))});
    const QString file = m_dir.filePath(u"fonts.pdf"_s);
    QString error;
    QVERIFY2(PdfExporter::write(
                 u"Schriften"_s,
                 [&](const PdfExporter::PageSink &sink, QString *) {
                     sink(first);
                     sink(second);
                     return true;
                 },
                 file, &error),
             qPrintable(error));
    const Tool fonts = run(u"pdffonts"_s, {file});
    QCOMPARE(fonts.exitCode, 0);
    QList<QByteArray> rows = fonts.out.split('\n');
    // pdffonts prints a heading and a rule before one row per font. The empty trailing line is
    // removed next.
    rows = rows.mid(2); // heading and rule
    rows.removeAll(QByteArray());
    QStringList names;
    for (const QByteArray &row : std::as_const(rows)) {
        // The name is the first cell. The yes/no columns are counted from the end because the type
        // cell, such as "CID TrueType", can contain spaces.
        const QList<QByteArray> cells = row.simplified().split(' ');
        // name type encoding emb sub uni object ID
        QVERIFY2(cells.size() >= 8, row.constData());
        const qsizetype n = cells.size();
        QCOMPARE(cells.at(n - 5), QByteArray("yes")); // embedded
        QCOMPARE(cells.at(n - 4), QByteArray("yes")); // subset
        QCOMPARE(cells.at(n - 3), QByteArray("yes")); // ToUnicode
        // Subset fonts carry a six-letter tag and a '+' before the name; mid(7) drops both to
        // leave the face name.
        QVERIFY2(QRegularExpression(u"^[A-Z]{6}\\+"_s)
                     .match(QString::fromLatin1(cells.first()))
                     .hasMatch(),
                 row.constData());
        names << QString::fromLatin1(cells.first().mid(7));
    }
    // Regular text at 8, 10, 12 and 20 points over two pages must share one face. Bold adds a
    // second, and the check mark's fallback font a third.
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.filter(u"LiberationSans-Bold"_s).size(), 1);
    QCOMPARE(names.filter(u"LiberationSans"_s).size(), 2);
    const QString text = sample::pdfText(file, false);
    QVERIFY(text.contains(u"Groß"_s));
    QVERIFY(text.contains(u"Haken ✓"_s));
    QVERIFY(text.contains(u"Zweite Seite"_s));
    // One form feed per page, so two pages give two.
    QCOMPARE(text.count(u'\f'), 2);
}

namespace {

// A device that takes a few bytes and then refuses, as a full disk does.
class RefusingDevice final : public QBuffer
{
public:
    // Refuses any write that would take the buffer past 2000 bytes by returning -1. Smaller writes
    // before that point go through.
    qint64 writeData(const char *data, qint64 length) override
    {
        if (size() + length > 2000)
            return -1;
        return QBuffer::writeData(data, length);
    }
};

} // namespace

void TestPdfWriter::refusingDevice_failsWithoutClaimingSuccess()
{
    QList<PreparedItem> items;
    // Forty lines of text repeated over 20 pages make sure the output goes past the 2000 bytes the
    // device takes.
    for (int i = 0; i < 40; ++i)
        items << textItem(QRectF(100, 100 + i * 60, 1800, 60),
                          u"Zeile %1 mit etwas Text, damit die Seite Platz braucht"_s.arg(i),
                          ReportFonts::font(u"Arial"_s, 10));
    const PreparedPage page = pageOf(items);
    RefusingDevice device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY(!PdfExporter::write(
        u"Voll"_s,
        [&page](const PdfExporter::PageSink &sink, QString *) {
            for (int i = 0; i < 20; ++i)
                sink(page);
            return true;
        },
        device, &error));
    // A failed write must both return false and give a message.
    QVERIFY(!error.isEmpty());

    QBuffer empty;
    QVERIFY(empty.open(QIODevice::WriteOnly));
    // A producer that never calls the sink makes a report with no pages. This must fail with the
    // German message checked below.
    QVERIFY(!PdfExporter::write(
        u"Leer"_s, [](const PdfExporter::PageSink &, QString *) { return true; }, empty, &error));
    QCOMPARE(error, u"Der Report hat keine Seiten."_s);
}

QTEST_MAIN(TestPdfWriter)
#include "tst_pdfwriter.moc"

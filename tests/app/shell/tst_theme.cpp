/*
 * Checks the themed icons: bundled symbolic SVGs drawn in a given tint, at the size asked for,
 * capped by a largest size, and for navigation icons with empty room to the right of the symbol.
 * The helpers build an icon of either kind and sum up a pixmap's visible pixels. The tests compare
 * the sizes, tint, mode variants, pixmap sharing and shape against Qt's own SVG drawing. They also
 * check that standard style icons fetched after applyApplicationLook match Fusion's and that an
 * unknown symbol name gives a null icon.
 */
#include "app/shell/theme.h"
#include "core/shell/session.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

// A distinct tint lets inkOf and the button test tell the symbol's pixels from anything else.
const QColor kTint{0x2f, 0x7d, 0xc4};

// With a size of 0 the plain icon takes any size up to 48, as the data rows show; a nonzero size
// is the largest side it is drawn at.
QIcon makeIcon(bool nav, int size)
{
    return nav ? app::theme::navIcon(u"go-home-symbolic"_s, kTint, size)
               : app::theme::icon(u"go-home-symbolic"_s, kTint, size);
}

// What inkOf finds in a pixmap: the strongest alpha, whether any clearly visible pixel has another
// colour, and how far right the drawing reaches.
struct Ink
{
    int maxAlpha = 0;
    bool otherColour = false; // a visible pixel not in the tint
    int rightmost = -1;       // the last column with a visible pixel
};

Ink inkOf(const QPixmap &pixmap)
{
    // ARGB32 is not premultiplied, so pixelColor gives the straight colour of partly transparent
    // pixels.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Fully transparent pixels count neither for the alpha nor for the rightmost column.
            if (c.alpha() == 0)
                continue;
            ink.maxAlpha = std::max(ink.maxAlpha, c.alpha());
            ink.rightmost = std::max(ink.rightmost, x);
            // Edge pixels are partly transparent: their colour is rounded by the alpha.
            if (c.alpha() > 64
                && (std::abs(c.red() - kTint.red()) > 3 || std::abs(c.green() - kTint.green()) > 3
                    || std::abs(c.blue() - kTint.blue()) > 3))
                ink.otherColour = true;
        }
    }
    return ink;
}

} // namespace

// The bundled symbols drawn in the colour of their place, at the size asked for when they
// are painted.
class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void pixmap_hasAskedSize_data()
    {
        QTest::addColumn<bool>("nav");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        // Without a fixed size the result follows the request: 20×20 gives 20×20, 64×64 is capped
        // at 48×48, and 30×22 gives the smaller side, 22×22.
        QTest::newRow("any size: menu") << false << 0 << QSize(16, 16) << QSize(16, 16);
        QTest::newRow("any size: between the usual ones")
            << false << 0 << QSize(20, 20) << QSize(20, 20);
        QTest::newRow("any size: at most 48") << false << 0 << QSize(64, 64) << QSize(48, 48);
        QTest::newRow("any size: not square") << false << 0 << QSize(30, 22) << QSize(22, 22);
        QTest::newRow("fixed: its size") << false << 18 << QSize(18, 18) << QSize(18, 18);
        // A fixed largest size of 18 gives 18×18 even for a 32×32 request, but a smaller request
        // is met.
        QTest::newRow("fixed: never enlarged") << false << 18 << QSize(32, 32) << QSize(18, 18);
        QTest::newRow("fixed: smaller") << false << 18 << QSize(12, 12) << QSize(12, 12);
        QTest::newRow("nav: its size")
            << true << 15 << app::theme::navIconSize(15) << app::theme::navIconSize(15);
        QTest::newRow("nav: never enlarged")
            << true << 15 << app::theme::navIconSize(30) << app::theme::navIconSize(15);
        // A 14×15 request is too narrow for navIconSize(15), so the icon falls back to
        // navIconSize(8), keeping the shape of a navigation icon.
        QTest::newRow("nav: narrow room keeps the proportion")
            << true << 15 << QSize(14, 15) << app::theme::navIconSize(8);
    }
    void pixmap_hasAskedSize()
    {
        QFETCH(bool, nav);
        QFETCH(int, largest);
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        const QIcon icon = makeIcon(nav, largest);
        QVERIFY(!icon.isNull());
        // The size the icon reports and the pixmap it draws must agree.
        QCOMPARE(icon.actualSize(asked), expected);
        const QPixmap pixmap = icon.pixmap(asked);
        QCOMPARE(pixmap.size(), expected);
        // A positive alpha shows that something was drawn, not just a transparent pixmap of the
        // right size.
        QVERIFY(inkOf(pixmap).maxAlpha > 0);
    }

    // Normal and Active in the full colour, Disabled dimmed, Selected with the highlight;
    // a navigation symbol keeps the room at its right empty.
    void pixmap_tintedByMode_data()
    {
        QTest::addColumn<bool>("nav");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("symbolSide");
        // symbolSide is the width of the symbol itself; for a navigation icon the asked width is
        // larger, and the columns from symbolSide on must stay empty.
        QTest::newRow("plain") << false << 0 << QSize(24, 24) << 24;
        QTest::newRow("nav") << true << 15 << app::theme::navIconSize(15) << 15;
    }
    void pixmap_tintedByMode()
    {
        QFETCH(bool, nav);
        QFETCH(int, largest);
        QFETCH(QSize, asked);
        QFETCH(int, symbolSide);
        const QIcon icon = makeIcon(nav, largest);

        const QPixmap normal = icon.pixmap(asked, QIcon::Normal);
        const Ink normalInk = inkOf(normal);
        // Normal is drawn fully opaque and only in the tint.
        QCOMPARE(normalInk.maxAlpha, 255);
        QVERIFY(!normalInk.otherColour);
        QVERIFY(normalInk.rightmost < symbolSide);

        // Active has to match Normal exactly.
        QCOMPARE(icon.pixmap(asked, QIcon::Active).toImage(), normal.toImage());

        const QPixmap disabled = icon.pixmap(asked, QIcon::Disabled);
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled.toImage() != normal.toImage());
        const Ink disabledInk = inkOf(disabled);
        // Disabled keeps the tint but lowers the alpha; the strongest alpha must lie within 2 of
        // 89.
        QVERIFY2(std::abs(disabledInk.maxAlpha - 89) <= 2,
                 qPrintable(QString::number(disabledInk.maxAlpha)));
        QVERIFY(disabledInk.rightmost < symbolSide);

        const QPixmap selected = icon.pixmap(asked, QIcon::Selected);
        QCOMPARE(selected.size(), normal.size());
        QVERIFY(selected.toImage() != normal.toImage());
    }

    // A size is drawn once; copies of the icon share what was drawn.
    void pixmap_drawnOnce()
    {
        // Equal cache keys mean the same pixmap data: asking twice, or through a copy of the icon,
        // must not draw again, while another size is a new pixmap.
        const QIcon icon = makeIcon(false, 0);
        const QIcon copy = icon;
        const qint64 first = icon.pixmap(24, 24).cacheKey();
        QCOMPARE(icon.pixmap(24, 24).cacheKey(), first);
        QCOMPARE(copy.pixmap(24, 24).cacheKey(), first);
        QVERIFY(icon.pixmap(32, 32).cacheKey() != first);
    }

    // A button paints its disabled icon dimmed, at the icon size it is given.
    void button_paintsDisabledDimmed()
    {
        QToolButton button;
        button.setIcon(makeIcon(true, 15));
        // The icon size is the navigation icon's full size, so the whole symbol is painted.
        button.setIconSize(app::theme::navIconSize(15));
        button.setAutoRaise(true);
        button.resize(60, 40);
        const QImage enabled = button.grab().toImage();
        button.setEnabled(false);
        const QImage disabled = button.grab().toImage();
        QVERIFY(enabled != disabled);
        // Counts pixels in exactly the tint. The enabled button must show more than 10, and the
        // dimmed disabled icon must show none.
        const auto tintPixels = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y).rgb() == kTint.rgb();
            return count;
        };
        QVERIFY(tintPixels(enabled) > 10);
        QCOMPARE(tintPixels(disabled), 0);
    }

    // The symbol's shape is the file's, as Qt's own SVG icon engine draws it, at every size
    // (also a file not quite square); only the colour is the icon's own.
    void pixmap_shapeOfTheFile_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("side");
        QTest::newRow("home 16") << u"go-home-symbolic"_s << 16;
        QTest::newRow("home 18") << u"go-home-symbolic"_s << 18;
        QTest::newRow("alarm 48") << u"alarm-symbolic"_s << 48;
        QTest::newRow("not square 24") << u"web-browser-symbolic"_s << 24;
    }

    void pixmap_shapeOfTheFile()
    {
        QFETCH(QString, symbol);
        QFETCH(int, side);
        // Converted to Alpha8, only the coverage is compared, so the tint does not matter and only
        // the shape counts.
        const QImage drawn = app::theme::icon(symbol, kTint, 0)
                                 .pixmap(side, side)
                                 .toImage()
                                 .convertToFormat(QImage::Format_Alpha8);
        // A device pixel ratio of 1.0 keeps the reference pixmap the same size as the drawn one.
        const QImage file = QIcon(u":/korvo/icons/"_s + symbol + u".svg"_s)
                                .pixmap(QSize(side, side), 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_Alpha8);
        QVERIFY(!file.isNull());
        QCOMPARE(drawn.size(), file.size());
        QCOMPARE(drawn, file);
    }

    // The style's own icons that Korvo fetches only when drawn look exactly like Fusion's,
    // also when the style they came from has been replaced since.
    void styleIcon_asFusion_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("replaceStyle");
        QTest::newRow("clear button") << int(QStyle::SP_LineEditClearButton) << false;
        QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton)
                                           << false;
        QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton)
                                           << false;
        QTest::newRow("message box") << int(QStyle::SP_MessageBoxWarning) << false;
        QTest::newRow("clear button, style replaced")
            << int(QStyle::SP_LineEditClearButton) << true;
    }

    void styleIcon_asFusion()
    {
        QFETCH(int, which);
        QFETCH(bool, replaceStyle);
        // The column holds an int, cast back to the style's pixmap enum here.
        const auto pixmap = QStyle::StandardPixmap(which);
        const core::Session session;
        // Installs the application's style; the standard icon is fetched from it now but drawn
        // only later.
        app::theme::applyApplicationLook(*qApp, session);
        const QIcon icon = qApp->style()->standardIcon(pixmap);
        // Applying the look a second time replaces the style, so the icon must still draw after
        // the style it came from has gone.
        if (replaceStyle)
            app::theme::applyApplicationLook(*qApp, session);
        // The reference Fusion style comes from the factory and is owned here.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
        const QIcon expected = fusion->standardIcon(pixmap);
        QVERIFY(!expected.isNull());
        QCOMPARE(icon.isNull(), false);
        // Sizes, reported sizes and the Normal and Disabled pixmaps at 16 and 32 must all equal
        // Fusion's.
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (const int side : {16, 32}) {
            QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
            QCOMPARE(icon.pixmap(side, side).toImage(), expected.pixmap(side, side).toImage());
            QCOMPARE(icon.pixmap(side, side, QIcon::Disabled).toImage(),
                     expected.pixmap(side, side, QIcon::Disabled).toImage());
        }
    }

    void missingSymbol_isNull()
    {
        // An unknown symbol gives a null icon and a null pixmap, for plain and navigation icons
        // alike.
        const QIcon icon = app::theme::icon(u"no-such-symbol"_s, kTint, 18);
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(18, 18).isNull());
        QVERIFY(app::theme::navIcon(u"no-such-symbol"_s, kTint, 15).isNull());
    }
};

// Creates the QApplication that drawing icons and widgets needs and runs every private slot.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

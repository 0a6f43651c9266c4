/*
 * Turns barcode data into vector shapes through libzint and draws them with a QPainter. encode
 * looks up the type name in a fixed table and checks the data. It then lets libzint build a vector
 * symbol and copies out the foreground rectangles, circles and strings in symbol units; any
 * failure leaves only an error text. shapesIn scales those shapes into a target rectangle and
 * reserves a caption band under linear codes that get their own readable line. paint draws the
 * result of shapesIn.
 */
#include "core/printing/barcodesymbol.h"

#include "core/printing/reportfonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <zint.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

struct TypeInfo
{
    const char *name;
    int symbology;
    bool twoD;
};

// EAN8 and EAN13 both use BARCODE_EANX; only encode's length checks tell the two names apart.
constexpr TypeInfo kTypes[] = {
    {"Code128", BARCODE_CODE128, false}, {"EAN13", BARCODE_EANX, false},
    {"EAN8", BARCODE_EANX, false},       {"UPCA", BARCODE_UPCA, false},
    {"Code39", BARCODE_CODE39, false},   {"I2of5", BARCODE_C25INTER, false},
    {"QR", BARCODE_QRCODE, true},        {"DataMatrix", BARCODE_DATAMATRIX, true},
};

// Linear search ignoring case; an unknown name gives nullptr.
const TypeInfo *findType(const QString &name)
{
    for (const TypeInfo &t : kTypes) {
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

// Used with unique_ptr, so the zint symbol is freed on every return from encode, including the
// error returns.
struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

} // namespace

QStringList BarcodeSymbol::typeNames()
{
    QStringList names;
    for (const TypeInfo &t : kTypes)
        names << QLatin1String(t.name);
    return names;
}

bool BarcodeSymbol::isKnownType(const QString &type)
{
    return findType(type) != nullptr;
}

bool BarcodeSymbol::isTwoDimensional(const QString &type)
{
    const TypeInfo *t = findType(type);
    return t && t->twoD;
}

BarcodeSymbol BarcodeSymbol::encode(const QString &type, const QString &data, bool showText)
{
    BarcodeSymbol result;
    const TypeInfo *info = findType(type);
    if (!info) {
        result.m_error = u"unknown barcode type \"%1\""_s.arg(type);
        return result;
    }
    if (data.isEmpty()) {
        result.m_error = u"no data"_s;
        return result;
    }
    const QByteArray bytes = data.toUtf8();
    // Lengths are counted in UTF-8 bytes. For EAN8 only more than 8 is refused here, and for EAN13
    // only fewer than 12; everything else is left to libzint.
    if (type.compare(u"EAN8"_s, Qt::CaseInsensitive) == 0 && bytes.size() > 8) {
        result.m_error = u"EAN-8 takes 7 or 8 digits"_s;
        return result;
    }
    if (type.compare(u"EAN13"_s, Qt::CaseInsensitive) == 0 && bytes.size() < 12) {
        result.m_error = u"EAN-13 takes 12 or 13 digits"_s;
        return result;
    }

    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        result.m_error = u"out of memory"_s;
        return result;
    }
    symbol->symbology = info->symbology;
    // EAN and UPC place their digits themselves; other linear codes get a readable line
    // sized to the printed height (libzint's own text is tiny on long codes).
    const bool eanLike = info->symbology == BARCODE_EANX || info->symbology == BARCODE_UPCA;
    // EAN and UPC get libzint's human-readable text. Other linear codes get m_caption instead, and
    // two-dimensional codes get no text at all.
    symbol->show_hrt = showText && eanLike ? 1 : 0;
    if (showText && !eanLike && !info->twoD)
        result.m_caption = data;
    symbol->scale = 1;
    symbol->input_mode = UNICODE_MODE;
    // Linear codes get a fixed bar height of 50 symbol units; two-dimensional codes keep the
    // height libzint computes.
    if (!info->twoD)
        symbol->height = 50;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()),
        0);
    // Return codes below ZINT_ERROR are warnings, and the symbol is still used. An empty libzint
    // message is replaced so that the symbol is never taken as valid.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        result.m_error = QString::fromUtf8(symbol->errtxt);
        if (result.m_error.isEmpty())
            result.m_error = u"cannot encode \"%1\""_s.arg(data);
        return result;
    }
    const zint_vector *v = symbol->vector;
    result.m_twoDimensional = info->twoD;
    result.m_size = QSizeF(v->width, v->height);
    // Only rectangles whose colour is 0 or below, or 7, are kept. Rectangles of any other colour
    // are not drawn.
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next) {
        if (r->colour <= 0 || r->colour == 7) // foreground or black
            result.m_rects << QRectF(r->x, r->y, r->width, r->height);
    }
    for (const zint_vector_circle *c = v->circles; c; c = c->next) {
        if (!c->colour)
            result.m_dots << QRectF(c->x - c->diameter / 2, c->y - c->diameter / 2, c->diameter,
                                    c->diameter);
    }
    for (const zint_vector_string *s = v->strings; s; s = s->next) {
        Text t;
        t.pos = QPointF(s->x, s->y);
        t.size = s->fsize;
        t.width = s->width;
        t.halign = s->halign;
        t.text = QString::fromUtf8(reinterpret_cast<const char *>(s->text), s->length);
        result.m_texts << t;
    }
    return result;
}

BarcodeSymbol::Shapes BarcodeSymbol::shapesIn(const QRectF &target, const QString &fontFamily) const
{
    Shapes shapes;
    // An invalid symbol gives no shapes, so paint draws nothing.
    if (!isValid() || m_size.isEmpty() || target.isEmpty())
        return shapes;
    QRectF bars = target;
    double captionHeight = 0;
    if (!m_caption.isEmpty()) {
        // The caption band is a fifth of the target height, kept within 20 to 60. A height of 150
        // gives 30, a height of 500 gives 60, and a height of 50 gives 20.
        captionHeight = qBound(20.0, target.height() * 0.2, 60.0);
        bars.setHeight(target.height() - captionHeight);
    }
    // For linear codes x and y are scaled separately, so the bars stretch to fill the bar area.
    double sx = bars.width() / m_size.width();
    double sy = bars.height() / m_size.height();
    QPointF origin = bars.topLeft();
    if (m_twoDimensional) {
        // Two-dimensional codes use the smaller scale, so modules stay square, and are centred in
        // the whole target. They never carry a caption, so bars equals target here.
        sx = sy = qMin(sx, sy);
        origin += QPointF((target.width() - m_size.width() * sx) / 2,
                          (target.height() - m_size.height() * sy) / 2);
    }
    for (const QRectF &r : m_rects)
        shapes.bars << QRectF(origin.x() + r.x() * sx, origin.y() + r.y() * sy, r.width() * sx,
                              r.height() * sy);
    for (const QRectF &r : m_dots)
        shapes.dots << QRectF(origin.x() + r.x() * sx, origin.y() + r.y() * sy, r.width() * sx,
                              r.height() * sy);

    if (captionHeight > 0) {
        // The caption height is in tenths of a mm, and its glyphs use 72% of it; 72/254 converts
        // tenths of a mm to points. A band of 30 gives 21.6 tenths of a mm, about 6.1 pt.
        const double points = captionHeight * 0.72 * 72.0 / 254.0;
        const QFont font = ReportFonts::font(fontFamily, points);
        const double w = ReportFonts::textWidth(m_caption, font);
        // The caption is centred on the target, with its baseline 85% of the way down the band.
        shapes.texts << Shapes::Text{
            QPointF(target.center().x() - w / 2, bars.bottom() + captionHeight * 0.85), font,
            m_caption};
    }
    for (const Text &t : m_texts) {
        // Symbol units become tenths of a mm through sy; fonts are sized in points.
        const double heightUnits = t.size * qMin(sx, sy);
        const double points = heightUnits * 72.0 / 254.0;
        const QFont font = ReportFonts::font(fontFamily, qMax(1.0, points));
        const double w = ReportFonts::textWidth(t.text, font);
        const double x = origin.x() + t.pos.x() * sx;
        const double baseline = origin.y() + t.pos.y() * sy;
        double left = x - w / 2;
        // halign 0 centres the text on x, 1 starts it at x, and 2 ends it at x.
        if (t.halign == 1)
            left = x;
        else if (t.halign == 2)
            left = x - w;
        shapes.texts << Shapes::Text{QPointF(left, baseline), font, t.text};
    }
    return shapes;
}

void BarcodeSymbol::paint(QPainter &painter, const QRectF &target, const QColor &color,
                          const QString &fontFamily) const
{
    const Shapes shapes = shapesIn(target, fontFamily);
    if (shapes.bars.isEmpty() && shapes.dots.isEmpty() && shapes.texts.isEmpty())
        return;
    // save and restore keep the caller's pen, brush and font.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF &r : shapes.bars)
        painter.drawRect(r);
    for (const QRectF &r : shapes.dots)
        painter.drawEllipse(r);
    if (!shapes.texts.isEmpty()) {
        painter.setPen(color);
        // A painter without a device is treated as 254 dpi.
        const int dpi = painter.device() ? painter.device()->logicalDpiY() : 254;
        for (const Shapes::Text &t : shapes.texts) {
            QFont f = t.font;
            f.setPointSizeF(ReportFonts::devicePointSize(f.pointSizeF(), dpi));
            painter.setFont(f);
            painter.drawText(t.baseline, t.text);
        }
    }
    painter.restore();
}

} // namespace korvo::core

/*
 * Builds the prepared items the designer draws for report objects, falling back to the template's
 * font family and size where the object leaves them unset. Text is laid out to the object's inner
 * width. Pictures are read from disk when a plain existing file path is given. Barcodes are
 * encoded from the object's text, or from sample data when the text is empty or holds a bracketed
 * expression, and become an error box when encoding fails.
 */
#include "app/printing/designitem.h"

#include "core/printing/barcodesymbol.h"
#include "core/printing/reportfonts.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

std::shared_ptr<const core::BarcodeSymbol> sampleBarcode(const QString &type, const QString &data,
                                                         bool showText)
{
    // Encoded symbols are cached for the whole process by type, data and text flag, so redrawing
    // does not encode again; entries are never removed.
    static QHash<QString, std::shared_ptr<const core::BarcodeSymbol>> cache;
    const QString key = type + u'|' + data + (showText ? u"1"_s : u"0"_s);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    auto symbol = std::make_shared<const core::BarcodeSymbol>(
        core::BarcodeSymbol::encode(type, data, showText));
    cache.insert(key, symbol);
    return symbol;
}

// Sample values used for barcodes whose text is empty or an expression; types not listed get
// "123456".
QString sampleData(const QString &type)
{
    if (type.compare(u"EAN13"_s, Qt::CaseInsensitive) == 0)
        return u"4006381333931"_s;
    if (type.compare(u"EAN8"_s, Qt::CaseInsensitive) == 0)
        return u"96385074"_s;
    if (type.compare(u"UPCA"_s, Qt::CaseInsensitive) == 0)
        return u"72527273070"_s;
    if (type.compare(u"I2of5"_s, Qt::CaseInsensitive) == 0)
        return u"12345678"_s;
    return u"123456"_s;
}

} // namespace

QRectF DesignItem::bounds(const core::ReportObject &o)
{
    // A line's width and height may be negative; normalized() gives a positive rectangle, e.g. x
    // 100 with width −40 gives left 60 and width 40.
    if (o.kind == core::ReportObject::Kind::Line)
        return QRectF(QPointF(o.x, o.y), QPointF(o.x + o.width, o.y + o.height)).normalized();
    return QRectF(o.x, o.y, o.width, o.height);
}

core::PreparedItem DesignItem::make(const core::ReportObject &o, const core::ReportTemplate &t)
{
    using K = core::ReportObject::Kind;
    core::PreparedItem item = core::PreparedItem::styledLike(o);
    item.font = core::ReportFonts::font(o.fontFamily.isEmpty() ? t.fontFamily : o.fontFamily,
                                        o.fontSize > 0 ? o.fontSize : t.fontSize, o.bold, o.italic,
                                        o.underline);
    item.measure = &core::ReportFonts::measure(item.font);
    switch (o.kind) {
    case K::Text: {
        item.kind = core::PreparedItem::Kind::Text;
        item.text = o.text;
        const auto lines =
            item.measure->layout(o.text, qMax(1, o.width - 2 * o.padding), o.wordWrap);
        item.lines = lines.lines;
        item.lineWidths = lines.widths;
        item.lineHeight = lines.lineHeight;
        item.ascent = lines.ascent;
        break;
    }
    case K::Line:
        item.kind = core::PreparedItem::Kind::Line;
        // The line is relative to the item's own origin, and negative sizes keep its direction.
        item.line = QLineF(0, 0, o.width, o.height);
        item.arrow = o.arrow;
        break;
    case K::Rectangle:
        item.kind = core::PreparedItem::Kind::Rectangle;
        break;
    case K::Picture: {
        item.kind = core::PreparedItem::Kind::Picture;
        item.keepAspect = o.keepAspect;
        // A path containing '[' is treated as an expression and no image is read for it.
        if (!o.file.isEmpty() && !o.file.contains(u'[') && QFileInfo::exists(o.file)) {
            QImageReader reader(o.file);
            const QSize full = reader.size();
            // Images wider than 800 pixels are read scaled to fit within 800×800 with their aspect
            // ratio kept.
            if (full.isValid() && full.width() > 800)
                reader.setScaledSize(full.scaled(800, 800, Qt::KeepAspectRatio));
            item.image = reader.read();
        }
        break;
    }
    case K::Barcode: {
        item.kind = core::PreparedItem::Kind::Barcode;
        const bool fromData = o.text.contains(u'[') || o.text.isEmpty();
        auto symbol =
            sampleBarcode(o.barcodeType, fromData ? sampleData(o.barcodeType) : o.text, o.showText);
        if (symbol->isValid()) {
            item.barcode = symbol;
        } else {
            item.kind = core::PreparedItem::Kind::ErrorBox;
            item.text = symbol->error();
        }
        break;
    }
    }
    return item;
}

} // namespace korvo::app

/*
 * Paints prepared pages with a QPainter whose unit is a tenth of a millimetre: setupPainter scales
 * the painter to that unit, paintPage walks the bands and their items in order, and paintItem
 * chooses the drawing steps by item kind. Backgrounds are filled before the content and frames are
 * drawn after it, so a frame stays visible over text or pictures. Text goes out as glyph runs
 * built from the item's measurements where possible, with a font sized for the device as the
 * fallback.
 */
#include "core/printing/reportrenderer.h"

#include "core/printing/reportfonts.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QPen makePen(const PreparedItem &item)
{
    // Widths under 0.5 units (0.05 mm) are raised to that, so a width of 0 still draws. Flat caps
    // and miter joins keep line ends and corners at the item's coordinates instead of extending
    // past them.
    QPen pen(item.color, qMax(0.5, item.lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (item.lineStyle) {
    case ReportObject::LineStyle::Solid:
        break;
    case ReportObject::LineStyle::Dash:
        pen.setStyle(Qt::DashLine);
        break;
    case ReportObject::LineStyle::Dot:
        pen.setStyle(Qt::DotLine);
        break;
    }
    return pen;
}

QFont deviceFont(const QPainter &painter, const QFont &font)
{
    QFont f = font;
    // Without a device the dpi is taken as 254, the number of tenths of a millimetre in an inch,
    // so that one unit counts as one dot.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 254;
    f.setPointSizeF(ReportFonts::devicePointSize(font.pointSizeF(), dpi));
    return f;
}

void paintFrame(QPainter &painter, const PreparedItem &item)
{
    if (item.frame == ReportObject::FrameNone)
        return;
    painter.setPen(makePen(item));
    painter.setBrush(Qt::NoBrush);
    const QRectF r = item.rect;
    // A full frame is drawn as one rectangle so its corners join; any other mix of sides is drawn
    // as separate lines.
    if (item.frame == ReportObject::FrameAll) {
        painter.drawRect(r);
        return;
    }
    if (item.frame & ReportObject::FrameLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (item.frame & ReportObject::FrameTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (item.frame & ReportObject::FrameRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (item.frame & ReportObject::FrameBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void fillTriangle(QPainter &painter, const QPolygonF &triangle)
{
    // An empty polygon means there is no head at that end. The fill takes the pen colour, so a
    // head matches its shaft.
    if (triangle.isEmpty())
        return;
    QPainterPath path;
    path.addPolygon(triangle);
    path.closeSubpath();
    painter.fillPath(path, painter.pen().color());
}

void paintText(QPainter &painter, const PreparedItem &item)
{
    if (item.lines.isEmpty())
        return;
    const PreparedItem::TextPlacement placement = item.textPlacement();
    // Text that overflows is clipped to the item's rectangle; save and restore keep the clip from
    // reaching the items painted after it.
    if (placement.overflow) {
        painter.save();
        painter.setClipRect(item.rect, Qt::IntersectClip);
    }
    // An item without a stored measure is measured from its font here.
    const ReportFonts::Measure &measure =
        item.measure ? *item.measure : ReportFonts::measure(item.font);
    painter.setPen(item.color);
    bool fontSet = false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (int i = 0; i < item.lines.size(); ++i) {
        const QString &line = item.lines.at(i);
        // Empty lines are skipped, but the index still counts them, so the lines after them keep
        // their baselines.
        if (line.isEmpty())
            continue;
        const QPointF baseline = item.baseline(placement, i);
        // Glyph runs print the text exactly as it was measured and spare shaping it again.
        if (measure.glyphs(line, &glyphs, &positions)) {
            QGlyphRun run;
            run.setRawFont(measure.rawFont());
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            run.setUnderline(item.font.underline());
            painter.drawGlyphRun(baseline, run);
        } else {
            // The device font is built at most once per item, and only when a line cannot be
            // turned into glyphs.
            if (!fontSet) {
                painter.setFont(deviceFont(painter, item.font));
                fontSet = true;
            }
            painter.drawText(baseline, line);
        }
    }
    if (placement.overflow)
        painter.restore();
}

void paintPicture(QPainter &painter, const PreparedItem &item)
{
    if (item.image.isNull())
        return;
    const QRectF target = item.pictureTarget();
    painter.drawImage(target, item.image);
}

void paintErrorBox(QPainter &painter, const PreparedItem &item)
{
    const QColor red(200, 0, 0);
    painter.setBrush(QColor(255, 235, 235));
    painter.setPen(QPen(red, 3));
    painter.drawRect(item.rect);
    painter.setPen(QPen(QColor(230, 150, 150), 2));
    painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
    painter.drawLine(item.rect.bottomLeft(), item.rect.topRight());
    QFont f = ReportFonts::font(QString(), 6);
    painter.setFont(deviceFont(painter, f));
    painter.setPen(red);
    // The 10-unit inset keeps the message 1 mm clear of the border.
    painter.drawText(item.rect.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                     item.text);
}

} // namespace

void ReportRenderer::setupPainter(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    if (!device)
        return;
    // One inch is 254 tenths of a millimetre, so dots per inch divided by 254 gives dots per unit:
    // at 300 dpi that is about 1.18 dots per unit.
    painter.scale(device->logicalDpiX() / 254.0, device->logicalDpiY() / 254.0);
}

void ReportRenderer::paintItem(QPainter &painter, const PreparedItem &item)
{
    switch (item.kind) {
    case PreparedItem::Kind::Text:
        if (item.background.isValid())
            painter.fillRect(item.rect, item.background);
        paintText(painter, item);
        paintFrame(painter, item);
        break;
    case PreparedItem::Kind::Line: {
        const QPen pen = makePen(item);
        painter.setPen(pen);
        const PreparedItem::LineShape shape = item.lineShape();
        // The heads are filled with the pen set just above, so both heads take the line's colour.
        fillTriangle(painter, shape.startHead);
        painter.drawLine(shape.shaft);
        fillTriangle(painter, shape.endHead);
        break;
    }
    case PreparedItem::Kind::Rectangle:
        // The rectangle's fill comes from the background and its outline from the line width: a
        // width of 0 draws no outline at all, whereas makePen would widen it to 0.5.
        painter.setBrush(item.background.isValid() ? QBrush(item.background) : QBrush(Qt::NoBrush));
        painter.setPen(item.lineWidth > 0 ? makePen(item) : QPen(Qt::NoPen));
        painter.drawRect(item.rect);
        break;
    case PreparedItem::Kind::Picture:
        if (item.background.isValid())
            painter.fillRect(item.rect, item.background);
        paintPicture(painter, item);
        paintFrame(painter, item);
        break;
    case PreparedItem::Kind::Barcode:
        if (item.background.isValid())
            painter.fillRect(item.rect, item.background);
        // Without a barcode object only the background is painted.
        if (item.barcode)
            item.barcode->paint(painter, item.rect, item.color, item.font.family());
        break;
    case PreparedItem::Kind::ErrorBox:
        paintErrorBox(painter, item);
        break;
    }
}

void ReportRenderer::paintPage(QPainter &painter, const PreparedPage &page)
{
    // The render hints are set inside save and restore so that they do not stay on the caller's
    // painter. Items paint in band order and then item order, so a later item covers an earlier
    // one.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PreparedBand &band : page.bands) {
        for (const PreparedItem &item : band.items)
            paintItem(painter, item);
    }
    painter.restore();
}

} // namespace korvo::core

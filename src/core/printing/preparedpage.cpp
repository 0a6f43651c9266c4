/*
 * Works out where a prepared item's content lands on the page: the placement of a text's lines, a
 * line's shaft and arrow heads, and a picture's target rectangle; it also lists a page's text
 * lines. textPlacement() is computed once per item and handed to baseline() for each line index,
 * so the vertical alignment and the inner rectangle are shared by all of that item's lines.
 */
#include "core/printing/preparedpage.h"

namespace korvo::core {

PreparedItem::TextPlacement PreparedItem::textPlacement() const
{
    TextPlacement p;
    // The padding shrinks all four sides: a rect 0,0,200,100 with padding 10 gives the inner rect
    // 10,10,180,80.
    p.inner = rect.adjusted(padding, padding, -padding, -padding);
    const double total = lines.size() * lineHeight;
    p.top = p.inner.top();
    // The spare height is split for Center and taken whole for Bottom: inner height 80 with 3
    // lines of 20 (total 60) moves the top down by 10 or by 20. When the lines are taller than the
    // inner rect the shift is negative and the text starts above it.
    if (vAlign == ReportObject::VAlign::Center)
        p.top += (p.inner.height() - total) / 2;
    else if (vAlign == ReportObject::VAlign::Bottom)
        p.top += p.inner.height() - total;
    // Height is checked against the whole rect and width against the inner one; the 0.5 tolerance
    // keeps rounding in measured sizes from counting as overflow.
    p.overflow = total > rect.height() + 0.5;
    for (double w : lineWidths)
        p.overflow = p.overflow || w > p.inner.width() + 0.5;
    return p;
}

namespace {

QPolygonF arrowHead(const QPointF &tip, const QPointF &from, double size)
{
    // `back` points from the tip towards the other end; a zero-length line has no direction, so it
    // gets no head.
    const QLineF back(tip, from);
    if (back.length() <= 0)
        return {};
    QLineF side1 = back;
    side1.setLength(size);
    // The two sides open 25 degrees to either side of `back`, each `size` long, and with the tip
    // they form the triangle.
    side1.setAngle(back.angle() + 25);
    QLineF side2 = back;
    side2.setLength(size);
    side2.setAngle(back.angle() - 25);
    return QPolygonF({tip, side1.p2(), side2.p2()});
}

} // namespace

PreparedItem::LineShape PreparedItem::lineShape() const
{
    LineShape shape{line, {}, {}};
    // The head is at least 15 tenths of a millimetre, else five line widths: width 4 gives 20.
    const double head = qMax(15.0, lineWidth * 5);
    // A line no longer than the head gets no arrow heads, so shortening it can never turn it
    // round.
    if (arrow == ReportObject::Arrow::None || line.length() <= head)
        return shape;
    QLineF shortened = line;
    // The shaft ends 0.8 head sizes before the tip, inside the triangle, so the filled head covers
    // the shaft's end.
    shortened.setLength(line.length() - head * 0.8);
    shape.shaft.setP2(shortened.p2());
    if (arrow == ReportObject::Arrow::Both) {
        QLineF start = line;
        start.setLength(head * 0.8);
        shape.shaft.setP1(start.p2());
        shape.startHead = arrowHead(line.p1(), line.p2(), head);
    }
    shape.endHead = arrowHead(line.p2(), line.p1(), head);
    return shape;
}

QRectF PreparedItem::pictureTarget() const
{
    if (!keepAspect)
        return rect;
    // The image size is fitted inside the rect keeping its aspect and then centred: 400x200 into
    // 100x100 gives 100x50 at a top offset of 25.
    const QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    return QRectF(rect.left() + (rect.width() - size.width()) / 2,
                  rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height());
}

QPointF PreparedItem::baseline(const TextPlacement &placement, int i) const
{
    // A line without a measured width counts as 0 wide, so it is aligned like an empty line.
    const double w = lineWidths.value(i);
    double x = placement.inner.left();
    if (hAlign == ReportObject::HAlign::Center)
        x += (placement.inner.width() - w) / 2;
    else if (hAlign == ReportObject::HAlign::Right)
        x = placement.inner.right() - w;
    // The y is the baseline: one ascent below the top of line i.
    return QPointF(x, placement.top + ascent + i * lineHeight);
}

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const PreparedBand &band : bands) {
        for (const PreparedItem &item : band.items) {
            if (item.kind == PreparedItem::Kind::Text)
                out << item.lines;
        }
    }
    return out;
}

} // namespace korvo::core

#pragma once

#include "core/printing/barcodesymbol.h"
#include "core/printing/reportfonts.h"
#include "core/printing/reportobject.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace korvo::core {

// One object as printed on a prepared page: its final place (tenths of a millimetre from
// the top-left corner of the sheet), its evaluated text already broken into lines.
struct PreparedItem
{
    enum class Kind {
        Text,
        Line,
        Rectangle,
        Picture,
        Barcode,
        ErrorBox
    };

    Kind kind = Kind::Text;
    QString objectName;
    QRectF rect;
    QLineF line;       // Line
    QString text;      // Text: the whole text; Barcode: its data; ErrorBox: the problem
    QStringList lines; // Text: the lines to print
    QList<double> lineWidths;
    double lineHeight = 0;
    double ascent = 0;
    QFont font;                                    // point size as designed
    const ReportFonts::Measure *measure = nullptr; // of `font`; kept for the whole run
    QColor color = QColor(Qt::black);
    QColor background;
    ReportObject::HAlign hAlign = ReportObject::HAlign::Left;
    ReportObject::VAlign vAlign = ReportObject::VAlign::Top;
    int padding = 0;
    int frame = 0;
    double lineWidth = 2;
    ReportObject::LineStyle lineStyle = ReportObject::LineStyle::Solid;
    ReportObject::Arrow arrow = ReportObject::Arrow::None;
    QImage image; // Picture
    bool keepAspect = true;
    std::shared_ptr<const BarcodeSymbol> barcode;

    // Where a text item's lines go, as every painter places them.
    struct TextPlacement
    {
        QRectF inner;          // the rectangle less the padding
        double top = 0;        // of the first line, after vertical alignment
        bool overflow = false; // lines wider or taller than the item: clip to `rect`
    };
    TextPlacement textPlacement() const;
    // The baseline's start of line i (horizontal alignment by its measured width).
    QPointF baseline(const TextPlacement &placement, int i) const;

    // A line as drawn: the shaft, stopping short of an arrow's tip so that the tip stays
    // sharp, and the arrow heads as filled triangles (empty where there is none).
    struct LineShape
    {
        QLineF shaft;
        QPolygonF startHead;
        QPolygonF endHead;
    };
    LineShape lineShape() const;

    // Where a picture is drawn: the rectangle, or centred in it keeping the aspect.
    QRectF pictureTarget() const;

    // An item with the designed object's name, size (at the origin) and look: colours,
    // frame, line and alignment; kind, text and contents are the caller's.
    static PreparedItem styledLike(const ReportObject &o)
    {
        PreparedItem item;
        item.objectName = o.name;
        item.rect = QRectF(0, 0, o.width, o.height);
        item.color = o.color;
        item.background = o.background;
        item.frame = o.frame;
        item.lineWidth = o.lineWidth;
        item.lineStyle = o.lineStyle;
        item.padding = o.padding;
        item.hAlign = o.hAlign;
        item.vAlign = o.vAlign;
        return item;
    }
};

} // namespace korvo::core

#pragma once

#include <QColor>
#include <QString>

namespace korvo::core {

// One object placed on a band of a report template. A single value type serves every kind
// so that the designer edits, copies and undoes objects without knowing their kind; fields
// a kind does not use keep their defaults and are not written to the file.
// Geometry is in tenths of a millimetre, relative to the band's top-left corner.
struct ReportObject
{
    enum class Kind {
        Text,
        Line,
        Rectangle,
        Picture,
        Barcode
    };
    enum class HAlign {
        Left,
        Center,
        Right
    };
    enum class VAlign {
        Top,
        Center,
        Bottom
    };
    enum class Format {
        None,
        Number,
        Currency,
        Date,
        Time,
        DateTime
    };
    enum class Arrow {
        None,
        End,
        Both
    };
    enum class LineStyle {
        Solid,
        Dash,
        Dot
    };
    // Frame sides of a text or picture, combinable.
    enum FrameSide {
        FrameNone = 0,
        FrameLeft = 1,
        FrameTop = 2,
        FrameRight = 4,
        FrameBottom = 8,
        FrameAll = 15
    };

    Kind kind = Kind::Text;
    QString name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Text: the text with [expressions]; Barcode: the data expression; Picture: an
    // expression giving a file name (e.g. a data field) when `file` is empty.
    QString text;

    // Font (Text, Barcode's readable line). An empty family means the template's default.
    QString fontFamily;
    double fontSize = 0; // points; 0 = the template's default
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QColor color = QColor(Qt::black); // text, line and frame colour
    QColor background;                // invalid = transparent
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    bool autoHeight = false; // grows with its text (band must allow it)
    int padding = 10;        // inner distance of the text from the box

    Format format = Format::None;
    int decimals = 2;      // Number and Currency
    QString pattern;       // Date/Time pattern; Number/Currency: unit suffix
    bool hideZero = false; // a numeric zero prints empty

    int frame = FrameNone; // Text, Picture; a Rectangle always has all sides
    double lineWidth = 2;  // frame, line and rectangle, tenths of a mm
    LineStyle lineStyle = LineStyle::Solid;
    Arrow arrow = Arrow::None; // Line only

    QString file;           // Picture: file name (relative: current folder)
    bool keepAspect = true; // Picture

    QString barcodeType = QStringLiteral("Code128"); // Barcode
    bool showText = true;                            // Barcode: readable line under the bars

    static QString kindName(Kind kind);
    static bool kindFromName(const QString &name, Kind *kind);
    // The name prefix of new objects of the kind ("Memo", "Line", ...).
    static QString namePrefix(Kind kind);

    bool operator==(const ReportObject &other) const = default;
};

} // namespace korvo::core

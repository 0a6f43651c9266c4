/*
 * Turns one prepared page into a PDF content stream in m_out, in tenths of a millimetre with y
 * downwards, and records the fonts, images and forms it uses. The current graphics state (colours,
 * pen, font, size, character spacing) is mirrored in m_state so operators are written only on
 * change. save() and restore() keep that mirror in step with q and Q. Path and image operators
 * close any open text object first, while glyph runs open one. Call paint() or paintFormText()
 * first and resources() afterwards, since resources() lists only what painting has registered.
 */
#include "core/printing/pdfpagepainter.h"

#include "core/printing/pdfdocument.h"
#include "core/printing/pdffont.h"
#include "core/printing/reportfonts.h"
#include "core/printing/reportlayouter.h"

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <cstring>

namespace korvo::core {

namespace {

// Glyph positions closer than this (tenths of a mm) to where the font's widths put them
// are rounding, not kerning, and need no adjustment in the glyph string.
constexpr double kPositionTolerance = 0.02;

double rounded(double v)
{
    // Keeps three decimals, so numbers compare equal and print the same when they differ only by
    // floating-point noise.
    return std::round(v * 1000.0) / 1000.0;
}

void appendColor(QByteArray &out, QRgb rgb)
{
    pdf::appendNumber(out, qRed(rgb) / 255.0);
    out += ' ';
    pdf::appendNumber(out, qGreen(rgb) / 255.0);
    out += ' ';
    pdf::appendNumber(out, qBlue(rgb) / 255.0);
}

// An invalid colour means "none" here, as does full transparency; other alpha values are drawn
// opaque.
bool invisible(const QColor &color)
{
    return !color.isValid() || color.alpha() == 0;
}

} // namespace

PdfPagePainter::PdfPagePainter(PdfDocument &document, const PreparedPage &page)
    : m_document(document)
    , m_page(page)
{
    m_out.reserve(16 * 1024);
}

void PdfPagePainter::paint()
{
    // Tenths of a millimetre from the top-left corner, y downwards.
    const double scale = 72.0 / 254.0;
    // 72/254 points per tenth of a millimetre scales both axes; y is negated and shifted by the
    // page height so the origin is the top-left corner. For example, an A4 height of 2970 moves it
    // up by 841.89 points.
    m_out += "0.28346457 0 0 -0.28346457 0 ";
    pdf::appendNumber(m_out, m_page.height * scale);
    m_out += " cm\n";
    for (const PreparedBand &band : m_page.bands) {
        for (const PreparedItem &item : band.items)
            paintItem(item);
    }
    // Closes a text object left open by the last item, so the stream ends outside BT.
    endText();
}

void PdfPagePainter::paintFormText(const PreparedItem &item)
{
    // Paints one item's text alone and closes the text object, so the resulting content can stand
    // as a separate stream.
    paintText(item);
    endText();
}

QByteArray PdfPagePainter::resources() const
{
    QByteArray out = "<< ";
    if (!m_fonts.isEmpty()) {
        out += "/Font << ";
        for (const PdfFont *font : m_fonts)
            out +=
                '/' + font->resourceName() + ' ' + QByteArray::number(font->objectId()) + " 0 R ";
        out += ">> ";
    }
    if (!m_images.isEmpty() || !m_forms.isEmpty()) {
        out += "/XObject << ";
        // Images are named by the document's image index and forms by their own object id,
        // matching the /Im and /Fm names painted into the stream.
        for (int index : m_images)
            out += "/Im" + QByteArray::number(index) + ' '
                + QByteArray::number(m_document.imageObject(index)) + " 0 R ";
        for (int id : m_forms)
            out += "/Fm" + QByteArray::number(id) + ' ' + QByteArray::number(id) + " 0 R ";
        out += ">> ";
    }
    out += ">>";
    return out;
}

void PdfPagePainter::paintItem(const PreparedItem &item)
{
    switch (item.kind) {
    case PreparedItem::Kind::Text:
        // Background first, then content, then the frame, so the frame lies on top.
        fillRect(item.rect, item.background);
        paintText(item);
        paintFrame(item);
        break;
    case PreparedItem::Kind::Line:
        paintLine(item);
        break;
    case PreparedItem::Kind::Rectangle: {
        const bool fill = !invisible(item.background);
        const bool stroke = item.lineWidth > 0 && !invisible(item.color);
        if (!fill && !stroke)
            break;
        if (fill)
            setFill(item.background);
        if (stroke)
            setItemPen(item);
        rect(item.rect);
        // "B" fills and strokes the same path, "f" only fills and "S" only strokes.
        m_out += fill ? (stroke ? "B\n" : "f\n") : "S\n";
        break;
    }
    case PreparedItem::Kind::Picture:
        fillRect(item.rect, item.background);
        paintPicture(item);
        paintFrame(item);
        break;
    case PreparedItem::Kind::Barcode:
        fillRect(item.rect, item.background);
        paintBarcode(item);
        break;
    case PreparedItem::Kind::ErrorBox:
        paintErrorBox(item);
        break;
    }
}

void PdfPagePainter::paintText(const PreparedItem &item)
{
    if (item.lines.isEmpty())
        return;
    if (ReportLayouter::holdsPageCountMark(item)) {
        // The page count is known when the document is finished: the text is drawn from a
        // form written then (drawing it saves and restores the graphics state).
        const int form = m_document.pageCountForm(item, QSizeF(m_page.width, m_page.height));
        endText();
        m_forms << form;
        m_out += "/Fm";
        pdf::appendInt(m_out, form);
        m_out += " Do\n";
        return;
    }
    const PreparedItem::TextPlacement placement = item.textPlacement();
    // Text running past its rectangle is clipped to it: the clip path is set with "W n" inside a
    // saved state, and restore() removes it.
    if (placement.overflow) {
        save();
        rect(item.rect);
        m_out += "W n\n";
    }
    const ReportFonts::Measure &measure =
        item.measure ? *item.measure : ReportFonts::measure(item.font);
    for (int i = 0; i < item.lines.size(); ++i) {
        const QString &line = item.lines.at(i);
        if (line.isEmpty())
            continue;
        textLine(measure, line, item.baseline(placement, i), item.color, item.font.underline());
    }
    if (placement.overflow)
        restore();
}

void PdfPagePainter::textLine(const ReportFonts::Measure &measure, const QString &text,
                              const QPointF &baseline, const QColor &color, bool underlined)
{
    if (invisible(color))
        return;
    setFill(color);
    // Fast path: the measuring font has glyphs for the whole string, and the glyph buffers are
    // reused from call to call.
    if (measure.glyphs(text, &m_glyphIndexes, &m_glyphPositions)) {
        const QRawFont &raw = measure.rawFont();
        glyphs(m_document.font(measure), raw.pixelSize(), baseline, m_glyphIndexes.constData(),
               m_glyphPositions.constData(), m_glyphIndexes.size(), text, nullptr);
        if (underlined)
            underline(raw, baseline, measure.width(text), color);
        return;
    }
    // A character the font lacks: Qt picks fallback fonts, as when it draws the text.
    // Laid out on the measuring device of 254 dots per inch, as the painter does on the PDF
    // writer: one dot is a tenth of a millimetre.
    QTextLayout layout(text, measure.font(), &ReportFonts::referenceDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The line is laid out with its top at (0, 0), so subtracting its ascent from the baseline
    // gives the origin that Qt's glyph positions are relative to.
    const QPointF origin = baseline - QPointF(0, line.ascent());
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        // Which characters each glyph stands for, so that the text can be extracted.
        QHash<quint32, QString> chars;
        // Maps each character, with a surrogate pair taken as one, to its glyph in this run's
        // font. Only characters that give a single glyph other than 0 count, and the first
        // character found for a glyph wins. Glyphs without an entry get no text for extraction.
        for (qsizetype i = 0; i < text.size(); ++i) {
            qsizetype n = 1;
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                n = 2;
            const QString c = text.mid(i, n);
            const QList<quint32> g = raw.glyphIndexesForString(c);
            if (g.size() == 1 && g.first() != 0 && !chars.contains(g.first()))
                chars.insert(g.first(), c);
            i += n - 1;
        }
        const QList<quint32> runIndexes = run.glyphIndexes();
        const QList<QPointF> runPositions = run.positions();
        if (runIndexes.isEmpty() || runPositions.size() != runIndexes.size())
            continue;
        const QPointF first = runPositions.first();
        QList<QPointF> relative;
        relative.reserve(runPositions.size());
        // Positions are made relative to the run's first glyph, and its absolute position goes
        // into the origin, as the fast path passes them.
        for (const QPointF &p : runPositions)
            relative << p - first;
        glyphs(m_document.font(raw), raw.pixelSize(), origin + first, runIndexes.constData(),
               relative.constData(), runIndexes.size(), QStringView(), &chars);
    }
    if (underlined)
        underline(measure.rawFont(), baseline, line.naturalTextWidth(), color);
}

void PdfPagePainter::glyphs(PdfFont &font, double size, const QPointF &origin,
                            const quint32 *indexes, const QPointF *positions, qsizetype count,
                            QStringView text, const QHash<quint32, QString> *charsOfGlyph)
{
    if (count <= 0)
        return;
    const double fontSize = rounded(size);
    if (fontSize <= 0)
        return;
    beginText();
    // The font and size are set only when they differ from the current state; fontSize is rounded
    // first so that equal sizes compare equal.
    if (m_state.font != &font || m_state.fontSize != fontSize) {
        useFont(font);
        m_out += '/' + font.resourceName() + ' ';
        pdf::appendNumber(m_out, fontSize);
        m_out += " Tf\n";
        m_state.font = &font;
        m_state.fontSize = fontSize;
    }
    // The measured advances differ from the font's widths by their rounding to the size,
    // nearly the same for every glyph: a character spacing takes that up, so that only
    // the remaining differences need an adjustment in the glyph string.
    // A glyph's advance is its width times this (one multiplication per glyph, no division).
    const double sizePerUnit = fontSize / 1000.0;
    if (count > 1) {
        double widths = 0;
        for (qsizetype i = 0; i + 1 < count; ++i)
            widths += font.width(indexes[i]) * sizePerUnit;
        // The average surplus per gap becomes Tc. For example, three glyphs of width 500 at size
        // 10 advance 5 each; at x 0, 5.1 and 10.2 the spacing is (10.2 - 10) / 2 = 0.1, and no
        // glyph then needs an adjustment.
        const double spacing =
            rounded((positions[count - 1].x() - positions[0].x() - widths) / double(count - 1));
        if (spacing != m_state.charSpacing) {
            pdf::appendNumber(m_out, spacing);
            m_out += " Tc\n";
            m_state.charSpacing = spacing;
        }
    }
    QPointF lineStart = positions[0];
    moveText(origin + lineStart);
    // The glyph string is put together here and appended in pieces.
    char buffer[512];
    int used = 0;
    const auto flush = [&] {
        m_out.append(buffer, used);
        used = 0;
    };
    const auto put = [&](const char *bytes, int n) {
        if (used + n > int(sizeof buffer))
            flush();
        memcpy(buffer + used, bytes, size_t(n));
        used += n;
    };
    put("[(", 2);
    double pen = 0; // where the font's widths have put the next glyph, from lineStart
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 glyph = indexes[i];
        const QPointF &p = positions[i];
        // A glyph on another baseline ends the current TJ and starts a new line with Td, with the
        // pen back at 0.
        if (std::abs(p.y() - lineStart.y()) > kPositionTolerance) {
            put(")] TJ\n", 6);
            flush();
            lineStart = p;
            moveText(origin + lineStart);
            put("[(", 2);
            pen = 0;
        }
        const double offset = p.x() - lineStart.x() - pen;
        // TJ numbers are in thousandths of the font size, and positive values move left, hence the
        // minus sign. For example, a glyph 0.5 further right at size 10 gives -50, and the pen
        // advances by the same 0.5.
        if (std::abs(offset) > kPositionTolerance) {
            const double adjustment = rounded(-offset * 1000.0 / fontSize);
            put(")", 1);
            // The buffer is flushed before the number goes straight to m_out, so the bytes keep
            // their order.
            flush();
            pdf::appendNumber(m_out, adjustment);
            put("(", 1);
            pen -= adjustment * fontSize / 1000.0;
        }
        // Two bytes per glyph in a literal string: half the size of hex digits, which
        // spares the compressor work. Bytes that would end the string or be read as a line
        // end are escaped. They are stored one by one: a copy call costs more than they do.
        if (used + 4 > int(sizeof buffer))
            flush();
        // The glyph id is written as two big-endian bytes, the two-byte codes Identity-H reads as
        // glyph ids.
        for (const char b : {char(glyph >> 8), char(glyph & 0xff)}) {
            if (b == '(' || b == ')' || b == '\\') {
                buffer[used++] = '\\';
                buffer[used++] = b;
            } else if (b == '\r') {
                buffer[used++] = '\\';
                buffer[used++] = 'r';
            } else {
                buffer[used++] = b;
            }
        }
        // The pen follows what a viewer will do: the font's width plus the character spacing set
        // by Tc.
        pen += font.width(glyph) * sizePerUnit + m_state.charSpacing;
        if (charsOfGlyph)
            font.use(glyph, charsOfGlyph->value(glyph));
        else
            font.use(glyph, text.mid(i, 1));
    }
    put(")] TJ\n", 6);
    flush();
}

void PdfPagePainter::beginText()
{
    if (m_inText)
        return;
    m_out += "BT\n";
    m_inText = true;
    // BT resets the text line matrix, so the next moveText must set an absolute Tm.
    m_hasTextLine = false;
}

void PdfPagePainter::endText()
{
    if (!m_inText)
        return;
    m_out += "ET\n";
    m_inText = false;
}

void PdfPagePainter::moveText(const QPointF &lineStart)
{
    const QPointF at(rounded(lineStart.x()), rounded(lineStart.y()));
    if (!m_hasTextLine) {
        // Text upright in the page's downward y.
        m_out += "1 0 0 -1 ";
        point(at);
        m_out += " Tm ";
    } else {
        // Relative to the last line's start; the text matrix turns y upwards again.
        pdf::appendNumber(m_out, at.x() - m_textLine.x());
        m_out += ' ';
        // Td is in that flipped text space, so the y offset is the old y minus the new one. For
        // example, going from (100, 200) to (100, 240) writes "0 -40 Td".
        pdf::appendNumber(m_out, m_textLine.y() - at.y());
        m_out += " Td ";
    }
    m_textLine = at;
    m_hasTextLine = true;
}

void PdfPagePainter::underline(const QRawFont &raw, const QPointF &baseline, double width,
                               const QColor &color)
{
    // Placed as Qt's painter places it: just below the font's underline position, within
    // the descent.
    const double position = raw.underlinePosition();
    // The offset is measured downwards from the baseline. For example, an underline position of
    // 2.3 gives 3.5; with a descent of 3 it is capped at 2.5, so the line stays within the
    // descent.
    double offset = std::ceil(position) + 0.5;
    if (position <= raw.descent())
        offset = qMin(offset, raw.descent() - 0.5);
    setPen(color, raw.lineThickness(), ReportObject::LineStyle::Solid, Cap::Flat, Join::Bevel);
    const double y = baseline.y() + offset;
    // Both ends are floored to whole units, as the start is.
    strokeLine(QPointF(std::floor(baseline.x()), y), QPointF(std::floor(baseline.x() + width), y));
}

void PdfPagePainter::paintLine(const PreparedItem &item)
{
    if (invisible(item.color))
        return;
    setItemPen(item);
    const PreparedItem::LineShape shape = item.lineShape();
    const auto fillTriangle = [this](const QPolygonF &triangle) {
        if (triangle.isEmpty())
            return;
        endText();
        point(triangle.at(0));
        m_out += " m ";
        point(triangle.at(1));
        m_out += " l ";
        point(triangle.at(2));
        m_out += " l h f\n";
    };
    // Arrow heads are filled in the line colour; the fill is changed only when there is a head to
    // draw.
    if (!shape.startHead.isEmpty() || !shape.endHead.isEmpty())
        setFill(item.color);
    fillTriangle(shape.startHead);
    strokeLine(shape.shaft.p1(), shape.shaft.p2());
    fillTriangle(shape.endHead);
}

void PdfPagePainter::paintFrame(const PreparedItem &item)
{
    if (item.frame == ReportObject::FrameNone || invisible(item.color))
        return;
    setItemPen(item);
    const QRectF r = item.rect;
    // A full frame is one closed rectangle, so its corners join; other sides are stroked as
    // separate lines.
    if (item.frame == ReportObject::FrameAll) {
        rect(r);
        m_out += "S\n";
        return;
    }
    if (item.frame & ReportObject::FrameLeft)
        strokeLine(r.topLeft(), r.bottomLeft());
    if (item.frame & ReportObject::FrameTop)
        strokeLine(r.topLeft(), r.topRight());
    if (item.frame & ReportObject::FrameRight)
        strokeLine(r.topRight(), r.bottomRight());
    if (item.frame & ReportObject::FrameBottom)
        strokeLine(r.bottomLeft(), r.bottomRight());
}

void PdfPagePainter::paintPicture(const PreparedItem &item)
{
    if (item.image.isNull())
        return;
    const QRectF target = item.pictureTarget();
    const int index = m_document.imageIndex(item.image);
    if (index < 0)
        return;
    if (!m_images.contains(index))
        m_images << index;
    // The image's unit square, its first row at the top.
    endText();
    // Images occupy the unit square. Scaling by the width and by the negated height from the
    // bottom-left corner puts the image's first row at the target's top in this y-down space. q
    // and Q keep the matrix change local.
    m_out += "q ";
    pdf::appendNumber(m_out, target.width());
    m_out += " 0 0 ";
    pdf::appendNumber(m_out, -target.height());
    m_out += ' ';
    point(QPointF(target.left(), target.bottom()));
    m_out += " cm /Im" + QByteArray::number(index) + " Do Q\n";
}

void PdfPagePainter::paintBarcode(const PreparedItem &item)
{
    if (!item.barcode || invisible(item.color))
        return;
    // The barcode is reduced to filled rectangles, filled ellipses and text lines inside the
    // item's rectangle.
    const BarcodeSymbol::Shapes shapes = item.barcode->shapesIn(item.rect, item.font.family());
    setFill(item.color);
    for (const QRectF &r : shapes.bars) {
        rect(r);
        m_out += "f\n";
    }
    for (const QRectF &r : shapes.dots)
        fillEllipse(r);
    for (const BarcodeSymbol::Shapes::Text &t : shapes.texts)
        textLine(ReportFonts::measure(t.font), t.text, t.baseline, item.color, false);
}

void PdfPagePainter::paintErrorBox(const PreparedItem &item)
{
    const QColor red(200, 0, 0);
    setFill(QColor(255, 235, 235));
    // Draws a light red box with a red border and a paler cross, then the message wrapped and
    // centred in size 6 text, 1 mm inside the box.
    setPen(red, 3, ReportObject::LineStyle::Solid, Cap::Square, Join::Bevel);
    rect(item.rect);
    m_out += "B\n";
    setPen(QColor(230, 150, 150), 2, ReportObject::LineStyle::Solid, Cap::Square, Join::Bevel);
    strokeLine(item.rect.topLeft(), item.rect.bottomRight());
    strokeLine(item.rect.bottomLeft(), item.rect.topRight());

    const QRectF inner = item.rect.adjusted(10, 10, -10, -10);
    const ReportFonts::Measure &measure = ReportFonts::measure(ReportFonts::font(QString(), 6));
    const ReportFonts::Lines lines = measure.layout(item.text, inner.width(), true);
    // The block of lines is centred vertically; each baseline is its line's top plus the ascent.
    const double top = inner.top() + (inner.height() - lines.lines.size() * lines.lineHeight) / 2;
    for (int i = 0; i < lines.lines.size(); ++i) {
        if (lines.lines.at(i).isEmpty())
            continue;
        const double x = inner.left() + (inner.width() - lines.widths.value(i)) / 2;
        textLine(measure, lines.lines.at(i), QPointF(x, top + lines.ascent + i * lines.lineHeight),
                 red, false);
    }
}

void PdfPagePainter::save()
{
    // q and Q are not allowed inside a text object, so any open one is closed first. m_saved
    // mirrors the PDF state stack so the cached state matches again after Q.
    endText();
    m_saved << m_state;
    m_out += "q\n";
}

void PdfPagePainter::restore()
{
    // An unmatched restore() does nothing, so no Q without a matching q is written.
    if (m_saved.isEmpty())
        return;
    endText();
    m_state = m_saved.takeLast();
    m_out += "Q\n";
}

void PdfPagePainter::setFill(const QColor &color)
{
    // Alpha is dropped, because only opaque RGB colours are written and compared.
    const QRgb rgb = color.rgb() & 0xffffff;
    if (m_state.fill == rgb)
        return;
    m_state.fill = rgb;
    appendColor(m_out, rgb);
    m_out += " rg\n";
}

void PdfPagePainter::setStroke(const QColor &color)
{
    const QRgb rgb = color.rgb() & 0xffffff;
    if (m_state.stroke == rgb)
        return;
    m_state.stroke = rgb;
    appendColor(m_out, rgb);
    m_out += " RG\n";
}

void PdfPagePainter::setPen(const QColor &color, double width, ReportObject::LineStyle style,
                            Cap cap, Join join)
{
    setStroke(color);
    if (m_state.width != width) {
        m_state.width = width;
        pdf::appendNumber(m_out, width);
        m_out += " w\n";
    }
    // Dashes are counted in line widths, as Qt's pen styles are.
    const int dash = int(style);
    if (m_state.dash != dash) {
        m_state.dash = dash;
        switch (style) {
        case ReportObject::LineStyle::Solid:
            m_out += "[] 0 d\n";
            break;
        case ReportObject::LineStyle::Dash:
            m_out += '[';
            pdf::appendNumber(m_out, 4 * width);
            m_out += ' ';
            pdf::appendNumber(m_out, 2 * width);
            m_out += "] 0 d\n";
            break;
        case ReportObject::LineStyle::Dot:
            m_out += '[';
            pdf::appendNumber(m_out, width);
            m_out += ' ';
            pdf::appendNumber(m_out, 2 * width);
            m_out += "] 0 d\n";
            break;
        }
    }
    if (m_state.cap != int(cap)) {
        m_state.cap = int(cap);
        // Cap and Join values are written directly as the J and j operands, so their integer
        // values must be PDF's codes.
        pdf::appendInt(m_out, int(cap));
        m_out += " J\n";
    }
    if (m_state.join != int(join)) {
        m_state.join = int(join);
        pdf::appendInt(m_out, int(join));
        m_out += " j\n";
    }
}

void PdfPagePainter::setItemPen(const PreparedItem &item)
{
    // Lines are at least 0.5 wide (0.05 mm), so a width of zero still shows.
    const double width = qMax(0.5, item.lineWidth);
    // A dash pattern depends on the width: a new width needs it written again.
    if (item.lineStyle != ReportObject::LineStyle::Solid && m_state.width != width)
        m_state.dash = -1;
    setPen(item.color, width, item.lineStyle, Cap::Flat, Join::Miter);
}

void PdfPagePainter::rect(const QRectF &r)
{
    endText();
    // In this y-down space the top-left corner and a positive height describe the rectangle.
    point(r.topLeft());
    m_out += ' ';
    pdf::appendNumber(m_out, r.width());
    m_out += ' ';
    pdf::appendNumber(m_out, r.height());
    m_out += " re ";
}

void PdfPagePainter::fillRect(const QRectF &r, const QColor &color)
{
    if (invisible(color))
        return;
    setFill(color);
    rect(r);
    m_out += "f\n";
}

void PdfPagePainter::strokeLine(const QPointF &a, const QPointF &b)
{
    endText();
    point(a);
    m_out += " m ";
    point(b);
    m_out += " l S\n";
}

void PdfPagePainter::fillEllipse(const QRectF &r)
{
    // Four Bézier quarters.
    constexpr double k = 0.5522847498;
    const double rx = r.width() / 2;
    const double ry = r.height() / 2;
    const QPointF c = r.center();
    endText();
    const auto curve = [this](const QPointF &c1, const QPointF &c2, const QPointF &end) {
        point(c1);
        m_out += ' ';
        point(c2);
        m_out += ' ';
        point(end);
        m_out += " c ";
    };
    point(QPointF(c.x() + rx, c.y()));
    m_out += " m ";
    curve(QPointF(c.x() + rx, c.y() + k * ry), QPointF(c.x() + k * rx, c.y() + ry),
          QPointF(c.x(), c.y() + ry));
    curve(QPointF(c.x() - k * rx, c.y() + ry), QPointF(c.x() - rx, c.y() + k * ry),
          QPointF(c.x() - rx, c.y()));
    curve(QPointF(c.x() - rx, c.y() - k * ry), QPointF(c.x() - k * rx, c.y() - ry),
          QPointF(c.x(), c.y() - ry));
    curve(QPointF(c.x() + k * rx, c.y() - ry), QPointF(c.x() + rx, c.y() - k * ry),
          QPointF(c.x() + rx, c.y()));
    m_out += "h f\n";
}

void PdfPagePainter::point(const QPointF &p)
{
    pdf::appendNumber(m_out, p.x());
    m_out += ' ';
    pdf::appendNumber(m_out, p.y());
}

void PdfPagePainter::useFont(const PdfFont &font)
{
    // Fonts are listed once each, in order of first use, for resources().
    if (!m_fonts.contains(&font))
        m_fonts << &font;
}

} // namespace korvo::core

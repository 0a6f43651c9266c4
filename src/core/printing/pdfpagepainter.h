#pragma once

#include "core/printing/preparedpage.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>

class QRawFont;

namespace korvo::core {

class PdfDocument;
class PdfFont;

// Paints a prepared page into a PDF content stream, drawing each item as ReportRenderer
// draws it with a painter: coordinates are tenths of a millimetre, y downwards, and texts
// are written one glyph string per line in the measured positions.
class PdfPagePainter final
{
public:
    PdfPagePainter(PdfDocument &document, const PreparedPage &page);

    void paint();
    // Only the text of an item, in page coordinates: the content of a form that a page
    // draws.
    void paintFormText(const PreparedItem &item);
    const QByteArray &content() const { return m_out; }
    // The page's resource dictionary: its fonts, images and forms.
    QByteArray resources() const;

private:
    struct State
    {
        QRgb fill = 0x1000000; // none yet: not a colour
        QRgb stroke = 0x1000000;
        double width = -1;
        int dash = -1;
        int cap = -1;
        int join = -1;
        const PdfFont *font = nullptr;
        double fontSize = 0;
        double charSpacing = 0;
    };
    enum class Cap {
        Flat = 0,
        Square = 2
    };
    enum class Join {
        Miter = 0,
        Bevel = 2
    };

    void paintItem(const PreparedItem &item);
    void paintText(const PreparedItem &item);
    void paintLine(const PreparedItem &item);
    void paintFrame(const PreparedItem &item);
    void paintPicture(const PreparedItem &item);
    void paintBarcode(const PreparedItem &item);
    void paintErrorBox(const PreparedItem &item);

    // A line of text with its left end of the baseline at `baseline`.
    void textLine(const ReportFonts::Measure &measure, const QString &text, const QPointF &baseline,
                  const QColor &color, bool underline);
    void glyphs(PdfFont &font, double size, const QPointF &origin, const quint32 *indexes,
                const QPointF *positions, qsizetype count, QStringView text,
                const QHash<quint32, QString> *charsOfGlyph);
    void underline(const QRawFont &raw, const QPointF &baseline, double width, const QColor &color);

    // Text lines follow each other in one text object; paths end it.
    void beginText();
    void endText();
    void moveText(const QPointF &lineStart);
    void save();
    void restore();
    void setFill(const QColor &color);
    void setStroke(const QColor &color);
    void setPen(const QColor &color, double width, ReportObject::LineStyle style, Cap cap,
                Join join);
    // The pen ReportRenderer makes from an item's colour, width and style.
    void setItemPen(const PreparedItem &item);
    void rect(const QRectF &r);
    void fillRect(const QRectF &r, const QColor &color);
    void strokeLine(const QPointF &a, const QPointF &b);
    void fillEllipse(const QRectF &r);
    void point(const QPointF &p);
    void useFont(const PdfFont &font);

    PdfDocument &m_document;
    const PreparedPage &m_page;
    QByteArray m_out;
    State m_state;
    QList<State> m_saved;
    bool m_inText = false;
    bool m_hasTextLine = false;
    QPointF m_textLine;            // start of the current text line, as written
    QList<quint32> m_glyphIndexes; // of the line being written, kept for their capacity
    QList<QPointF> m_glyphPositions;
    QList<const PdfFont *> m_fonts;
    QList<int> m_images;
    QList<int> m_forms; // object ids
};

} // namespace korvo::core

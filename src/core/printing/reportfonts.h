#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <memory>

namespace korvo::core {

// Fonts of reports and the measuring of their texts in tenths of a millimetre.
// Windows font names in templates map onto metric-compatible families that Debian ships
// (Arial -> Liberation Sans, else DejaVu Sans), so that layouts keep their line breaks.
class ReportFonts final
{
public:
    static QString resolveFamily(const QString &family);
    // Unhinted and without kerning, so a text measures as the sum of its characters'
    // advances on screen, paper and in PDF alike.
    static QFont font(const QString &family, double pointSize, bool bold = false,
                      bool italic = false, bool underline = false);

    struct Lines
    {
        QStringList lines;
        QList<double> widths;  // of each line, tenths of a mm
        double lineHeight = 0; // distance of two baselines
        double ascent = 0;
    };

    // Measures texts of one font; cheap to use for every row of a report.
    class Measure
    {
    public:
        explicit Measure(const QFont &font);
        double width(QStringView text) const;
        // Breaks at line feeds and, with wrap, at blanks (inside words when a word alone is
        // too wide) to fit `width`.
        Lines layout(const QString &text, double width, bool wrap) const;
        double lineHeight() const { return m_lineHeight; }
        double ascent() const { return m_ascent; }
        const QFont &font() const { return m_font; }
        // The font at its size in tenths of a millimetre; texts are drawn as glyph runs of it,
        // so they print exactly as measured.
        const QRawFont &rawFont() const { return m_raw; }
        // Glyphs and their positions for a line; false when the font lacks a character
        // (the caller then lets Qt pick a fallback font).
        bool glyphs(QStringView text, QList<quint32> *indexes, QList<QPointF> *positions) const;

    private:
        // A character's advance and its glyph in the font (0 when the font lacks it).
        struct Metrics
        {
            double advance = -1; // -1 = not yet measured
            quint32 glyph = 0;
        };
        const Metrics &metrics(char32_t c) const
        {
            if (c < 256 && m_latin.at(int(c)).advance >= 0)
                return m_latin.at(int(c));
            return measureCharacter(c);
        }
        const Metrics &measureCharacter(char32_t c) const;
        double advance(char32_t c) const { return metrics(c).advance; }
        QFont m_font;
        QRawFont m_raw;
        double m_lineHeight = 0;
        double m_ascent = 0;
        mutable QList<Metrics> m_latin; // of U+0000..U+00FF
        mutable QHash<char32_t, Metrics> m_other;
    };

    // The device texts are measured on: an image of 254 dots per inch, where one dot is a
    // tenth of a millimetre.
    static const QImage &referenceDevice();

    // The measure of a font, kept for the run.
    static const Measure &measure(const QFont &font);

    static Lines layout(const QString &text, const QFont &font, double width, bool wrap);
    static double textWidth(const QString &text, const QFont &font);
    static double lineHeight(const QFont &font);

    // The point size to give a painter's font so that it prints at `pointSize` on a painter
    // whose coordinates are tenths of a millimetre, whatever the device's resolution.
    static double devicePointSize(double pointSize, int deviceDpiY);
};

} // namespace korvo::core

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

namespace korvo::core {

class PdfDocument;

// A font embedded into a PDF as a composite font addressed by glyph index (Identity-H):
// it notes which glyphs the pages use and for which characters, and at the end writes the
// font dictionaries, the widths, a ToUnicode map and a subset of the font program with
// only the used glyphs' outlines.
class PdfFont final
{
public:
    PdfFont(const QRawFont &raw, int index, int objectId);

    // Fonts that differ only in size share one PdfFont.
    static QString key(const QRawFont &raw);

    int objectId() const { return m_objectId; }
    // The name of the font in page resources, e.g. "F3".
    const QByteArray &resourceName() const { return m_resourceName; }

    // Advance of a glyph in thousandths of the font size, as written in the font's widths.
    double width(quint32 glyph) const
    {
        return glyph < quint32(m_widths.size()) ? m_widths.at(glyph) : m_defaultWidth;
    }
    // Marks a glyph as printed for `text` (the characters it stands for; empty if unknown).
    void use(quint32 glyph, QStringView text)
    {
        if (glyph >= quint32(m_used.size()))
            return;
        if (!m_used.at(glyph)) {
            m_used[glyph] = true;
            if (!text.isEmpty())
                m_unicode.insert(glyph, text.toString());
        }
    }

    void write(PdfDocument &document) const;

private:
    QByteArray subsetTrueType() const;
    QByteArray wholeOpenType() const;
    QByteArray widthsArray() const;
    QByteArray toUnicode() const;
    QByteArray subsetTag() const;

    QRawFont m_raw;
    int m_objectId = 0;
    QByteArray m_resourceName;
    QByteArray m_baseName;
    bool m_trueType = true; // glyf outlines; otherwise CFF, embedded whole
    int m_unitsPerEm = 1000;
    int m_glyphCount = 0;
    QList<double> m_widths;
    double m_defaultWidth = 0;
    QList<bool> m_used;
    QHash<quint32, QString> m_unicode;
};

} // namespace korvo::core

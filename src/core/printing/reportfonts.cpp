/*
 * Maps template font names onto installed families and measures texts in tenths of a millimetre,
 * the unit of the 254-dpi reference image. font builds an unhinted, unkerned QFont, and measure
 * hands out one cached Measure per font key. A Measure takes per-character advances from a
 * QRawFont sized in those units, with QFontMetricsF on the reference image as the fallback. width
 * sums those advances, layout breaks text into lines with them, and glyphs turns a line into glyph
 * indexes at the same positions, so what is drawn matches what was measured. Families, measures
 * and character metrics all stay cached for the life of the program.
 */
#include "core/printing/reportfonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString firstAvailable(const QStringList &candidates)
{
    // Returns the first candidate that is installed, compared without case; when none is, the last
    // candidate is returned anyway.
    const QStringList families = QFontDatabase::families();
    for (const QString &c : candidates) {
        if (families.contains(c, Qt::CaseInsensitive))
            return c;
    }
    return candidates.last();
}

} // namespace

const QImage &ReportFonts::referenceDevice()
{
    // 10000 dots per metre is 254 dots per inch, so one dot is a tenth of a millimetre; the image
    // is created once, and only its resolution matters to the metrics.
    static const QImage image = [] {
        QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(10000);
        img.setDotsPerMeterY(10000);
        return img;
    }();
    return image;
}

QString ReportFonts::resolveFamily(const QString &family)
{
    static QHash<QString, QString> cache;
    // The cache key ignores case and surrounding blanks, so "Arial" and " arial" are resolved once
    // and to the same family.
    const QString key = family.trimmed().toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();

    static const QStringList sans = {u"arial"_s,   u"helvetica"_s, u"ms sans serif"_s, u"tahoma"_s,
                                     u"verdana"_s, u"calibri"_s,   u"segoe ui"_s,      u""_s};
    static const QStringList serif = {u"times new roman"_s, u"times"_s, u"georgia"_s, u"cambria"_s};
    static const QStringList mono = {u"courier new"_s, u"courier"_s, u"consolas"_s,
                                     u"lucida console"_s};
    QString result;
    // Known Windows names go to the metric-compatible families. Any other name is kept, trimmed,
    // when it is installed, and otherwise falls back to the sans families.
    if (sans.contains(key))
        result = firstAvailable({u"Liberation Sans"_s, u"DejaVu Sans"_s});
    else if (serif.contains(key))
        result = firstAvailable({u"Liberation Serif"_s, u"DejaVu Serif"_s});
    else if (mono.contains(key))
        result = firstAvailable({u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
    else if (QFontDatabase::families().contains(family.trimmed(), Qt::CaseInsensitive))
        result = family.trimmed();
    else
        result = firstAvailable({u"Liberation Sans"_s, u"DejaVu Sans"_s});
    // Stores the answer under the normalised key, so later calls for that name skip the font
    // database.
    cache.insert(key, result);
    return result;
}

QFont ReportFonts::font(const QString &family, double pointSize, bool bold, bool italic,
                        bool underline)
{
    QFont f(resolveFamily(family));
    // A size of zero or below becomes 10 points.
    f.setPointSizeF(pointSize > 0 ? pointSize : 10);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Unhinted outlines measure the same on screen, on paper and in PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning, a text's width stays equal to the sum of its characters' advances, which
    // width and layout rely on.
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
    return f;
}

ReportFonts::Measure::Measure(const QFont &font)
    : m_font(font)
    , m_raw(QRawFont::fromFont(font))
    , m_latin(256)
{
    // Line spacing and ascent are taken on the reference image, so they too are in tenths of a
    // millimetre.
    const QFontMetricsF fm(font, &referenceDevice());
    m_lineHeight = fm.lineSpacing();
    m_ascent = fm.ascent();
    if (m_raw.isValid())
        m_raw.setPixelSize(font.pointSizeF() * 254.0 / 72.0);
}

const ReportFonts::Measure::Metrics &ReportFonts::Measure::measureCharacter(char32_t c) const
{
    auto it = m_other.constFind(c);
    if (it != m_other.constEnd())
        return it.value();
    const QString text = QString::fromUcs4(&c, 1);
    Metrics m;
    if (m_raw.isValid()) {
        const QList<quint32> glyph = m_raw.glyphIndexesForString(text);
        if (glyph.size() == 1) {
            m.glyph = glyph.first();
            // Glyph 0 means the font lacks the character. Its raw-font advance is used only for
            // control characters below 32; otherwise the fallback below measures it.
            if (m.glyph != 0 || c < 32)
                m.advance = m_raw.advancesForGlyphIndexes(glyph).first().x();
        }
    }
    if (m.advance < 0) // not in the font: as wide as the fallback font Qt draws it with
        m.advance = QFontMetricsF(m_font, &referenceDevice()).horizontalAdvance(text);
    // Latin-1 results fill the fixed table that metrics checks first, and the rest go to the hash;
    // the returned reference points into whichever holds the entry.
    if (c < 256)
        return m_latin[int(c)] = m;
    return *m_other.insert(c, m);
}

bool ReportFonts::Measure::glyphs(QStringView text, QList<quint32> *indexes,
                                  QList<QPointF> *positions) const
{
    if (!m_raw.isValid())
        return false;
    // Each character maps to its glyph on its own, as the font's character map has it.
    const qsizetype n = text.size();
    // Both lists are sized to one entry per UTF-16 unit; on a false return their contents are
    // partial.
    indexes->resize(n);
    positions->resize(n);
    quint32 *glyph = indexes->data();
    QPointF *position = positions->data();
    double x = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate() || (c.unicode() >= 0xfe00 && c.unicode() <= 0xfe0f))
            return false; // surrogate pairs and variation selectors: leave them to Qt
        const Metrics &m = metrics(c.unicode());
        // Spaces and control characters may map to glyph 0 and still pass; any other missing
        // character makes the whole line fail.
        if (m.glyph == 0 && !c.isSpace() && c.unicode() >= 32)
            return false;
        glyph[i] = m.glyph;
        // Positions lie on the baseline at y 0, each advanced by the previous characters'
        // advances, the same sums that width uses.
        position[i] = QPointF(x, 0);
        x += m.advance;
    }
    return true;
}

double ReportFonts::Measure::width(QStringView text) const
{
    double w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair counts as one character; a lone surrogate is measured as its own code
        // unit.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        w += advance(c);
    }
    return w;
}

ReportFonts::Lines ReportFonts::Measure::layout(const QString &text, double width, bool wrap) const
{
    Lines out;
    out.lineHeight = m_lineHeight;
    out.ascent = m_ascent;
    if (text.isEmpty())
        return out;
    const auto addLine = [&out, this](QStringView line) {
        while (line.endsWith(u' '))
            line.chop(1);
        out.lines << line.toString();
        out.widths << this->width(line);
    };
    // Most texts are one short line: it needs no splitting into paragraphs.
    if (!text.contains(u'\n') && !text.endsWith(u'\r')) {
        // Text without line breaks that needs no wrapping is measured once and returned as one
        // untrimmed line.
        const double full = this->width(text);
        if (!wrap || full <= width) {
            out.lines << text;
            out.widths << full;
            return out;
        }
    }
    // Each line feed starts a paragraph, and a carriage return before it is dropped, so CR LF text
    // breaks like LF text; an empty paragraph keeps an empty line.
    for (QStringView paragraph : QStringView(text).split(u'\n')) {
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        const double full = this->width(paragraph);
        if (!wrap || full <= width || paragraph.isEmpty()) {
            out.lines << paragraph.toString();
            out.widths << full;
            continue;
        }
        // Greedy breaking at blanks; a word wider than the line breaks between characters.
        qsizetype lineStart = 0;
        double lineWidth = 0;
        qsizetype i = 0;
        while (i < paragraph.size()) {
            qsizetype wordEnd = i;
            while (wordEnd < paragraph.size() && paragraph.at(wordEnd) != u' ')
                ++wordEnd;
            qsizetype spaceEnd = wordEnd;
            while (spaceEnd < paragraph.size() && paragraph.at(spaceEnd) == u' ')
                ++spaceEnd;
            const double wordWidth = this->width(paragraph.mid(i, wordEnd - i));
            const double spaceWidth = this->width(paragraph.mid(wordEnd, spaceEnd - wordEnd));
            // lineWidth includes the blanks after each placed word. With width 100, words of 60
            // and a blank of 10, "aaa bbb" stands at 70 after the first word; 70 + 60 > 100 breaks
            // before bbb, and addLine trims the blank from "aaa ".
            if (lineWidth > 0 && lineWidth + wordWidth > width) {
                addLine(paragraph.mid(lineStart, i - lineStart));
                lineStart = i;
                lineWidth = 0;
            }
            // Only a word that starts a line is split. The first character of each piece is placed
            // even when it is wider than the line, so the loop always moves on.
            if (lineWidth == 0 && wordWidth > width) {
                // The word alone does not fit: as many characters as fit on each line.
                qsizetype k = i;
                double w = 0;
                while (k < wordEnd) {
                    const double a = advance(paragraph.at(k).unicode());
                    if (w > 0 && w + a > width) {
                        addLine(paragraph.mid(lineStart, k - lineStart));
                        lineStart = k;
                        w = 0;
                    }
                    w += a;
                    ++k;
                }
                // The split word's last piece stays open, so the next word may join it on the same
                // line.
                lineWidth = w + spaceWidth;
            } else {
                lineWidth += wordWidth + spaceWidth;
            }
            i = spaceEnd;
        }
        if (lineStart < paragraph.size())
            addLine(paragraph.mid(lineStart));
    }
    return out;
}

const ReportFonts::Measure &ReportFonts::measure(const QFont &font)
{
    // Each Measure lives on the heap behind a shared pointer, so the reference returned stays
    // valid while the cache grows; fonts with the same key share one Measure.
    static QHash<QString, std::shared_ptr<Measure>> cache;
    const QString key = font.key();
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<Measure>(font));
    return *it.value();
}

ReportFonts::Lines ReportFonts::layout(const QString &text, const QFont &font, double width,
                                       bool wrap)
{
    return measure(font).layout(text, width, wrap);
}

double ReportFonts::textWidth(const QString &text, const QFont &font)
{
    return measure(font).width(text);
}

double ReportFonts::lineHeight(const QFont &font)
{
    return measure(font).lineHeight();
}

double ReportFonts::devicePointSize(double pointSize, int deviceDpiY)
{
    // Scales by 254 over the device resolution: at 300 dpi, 10 pt becomes about 8.47. A resolution
    // of zero or below leaves the size unchanged.
    return deviceDpiY > 0 ? pointSize * 254.0 / deviceDpiY : pointSize;
}

} // namespace korvo::core

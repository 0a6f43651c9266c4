/*
 * Embeds one font into a PDF. The constructor reads the em size, glyph count, advances and a name
 * from the raw sfnt tables. While pages are painted, use() records each glyph that is printed and
 * the characters it stands for. write() then emits a Type0 font, its CIDFont with widths, a font
 * descriptor, the font program and a ToUnicode CMap. TrueType fonts are rebuilt as a subset that
 * keeps every glyph id, so the identity CID-to-glyph map still holds; CFF fonts are repacked whole
 * as an OpenType file.
 */
#include "core/printing/pdffont.h"

#include "core/printing/pdfdocument.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Font tables are big-endian; reads past the end give 0 so that a damaged table cannot
// take the writer down.
quint16 u16(const QByteArray &t, qsizetype at)
{
    if (at < 0 || at + 2 > t.size())
        return 0;
    return quint16((uchar(t.at(at)) << 8) | uchar(t.at(at + 1)));
}

qint16 s16(const QByteArray &t, qsizetype at)
{
    return qint16(u16(t, at));
}

quint32 u32(const QByteArray &t, qsizetype at)
{
    return (quint32(u16(t, at)) << 16) | u16(t, at + 2);
}

void put16(QByteArray &t, qsizetype at, quint16 v)
{
    if (at + 2 > t.size())
        return;
    t[at] = char(v >> 8);
    t[at + 1] = char(v & 0xff);
}

void put32(QByteArray &t, qsizetype at, quint32 v)
{
    put16(t, at, quint16(v >> 16));
    put16(t, at + 2, quint16(v & 0xffff));
}

void append16(QByteArray &t, quint16 v)
{
    t.append(char(v >> 8));
    t.append(char(v & 0xff));
}

void append32(QByteArray &t, quint32 v)
{
    append16(t, quint16(v >> 16));
    append16(t, quint16(v & 0xffff));
}

// Sums the data as big-endian 32-bit words, padding the last word with zeros, as the sfnt table
// checksum is defined; the sum wraps modulo 2^32.
quint32 checksum(const QByteArray &data)
{
    quint32 sum = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < n ? uchar(data.at(i + k)) : 0);
        sum += word;
    }
    return sum;
}

struct Table
{
    const char *tag;
    QByteArray data;
};

// An sfnt file from its tables, which must come sorted by tag.
QByteArray buildSfnt(quint32 version, const QList<Table> &tables)
{
    // The sfnt header holds searchRange, entrySelector and rangeShift, derived from the largest
    // power of two not above the table count. For example, 9 tables give power 8 and log2 3, so
    // the fields are 128, 3 and 144 - 128 = 16.
    const int count = int(tables.size());
    int power = 1;
    int log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    append32(out, version);
    append16(out, quint16(count));
    append16(out, quint16(power * 16));
    append16(out, quint16(log2));
    append16(out, quint16(count * 16 - power * 16));
    // The first table starts after the 12-byte header and one 16-byte directory entry per table.
    // Each offset then advances by the table's size rounded up to 4, matching the padding appended
    // below.
    quint32 offset = 12 + 16 * quint32(count);
    qsizetype headAt = -1;
    for (const Table &t : tables) {
        out.append(t.tag, 4);
        append32(out, checksum(t.data));
        append32(out, offset);
        append32(out, quint32(t.data.size()));
        offset += (quint32(t.data.size()) + 3) & ~3u;
    }
    for (const Table &t : tables) {
        if (qstrncmp(t.tag, "head", 4) == 0)
            headAt = out.size();
        out.append(t.data);
        while (out.size() % 4)
            out.append('\0');
    }
    // The head table's checkSumAdjustment at byte 8 must already be zero, as subsetTrueType sets
    // it. It is then set so that the whole file sums to the sfnt magic constant.
    if (headAt >= 0)
        put32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

QByteArray hex4(quint32 v)
{
    // Always four uppercase hex digits of the low 16 bits, e.g. 0x41 gives "0041", as CMap codes
    // and UTF-16 units are written.
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[i] = digits[v & 0xf];
        v >>= 4;
    }
    return out;
}

// The PostScript name from the font's name table, if it has one.
QByteArray postScriptName(const QByteArray &name)
{
    // The name table header gives the record count at byte 2 and the string storage offset at byte
    // 4. Records are 12 bytes from byte 6: platform, encoding, language, name id, length and
    // offset.
    const int count = u16(name, 2);
    const int strings = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype r = 6 + qsizetype(i) * 12;
        const int platform = u16(name, r);
        const int nameId = u16(name, r + 6);
        const int length = u16(name, r + 8);
        const qsizetype at = strings + u16(name, r + 10);
        // Name id 6 is the PostScript name. A record whose string would run past the table is
        // skipped.
        if (nameId != 6 || at + length > name.size())
            continue;
        QByteArray result;
        // Unicode and Windows strings are UTF-16BE: each unit is cut to 7 bits, so ASCII names
        // survive. Macintosh strings are taken as raw bytes.
        if (platform == 3 || platform == 0) {
            for (int k = 0; k + 1 < length; k += 2)
                result.append(char(u16(name, at + k) & 0x7f));
        } else if (platform == 1) {
            result = name.mid(at, length);
        }
        if (!result.isEmpty())
            return result;
    }
    return {};
}

QByteArray nameToken(const QByteArray &name)
{
    QByteArray out;
    for (char c : name) {
        // Drops spaces, control and non-ASCII bytes (negative as char), as well as PDF delimiters,
        // so the result can be written after '/' as a name. If nothing is left, "Font" is used.
        if (c > 32 && c < 127 && !QByteArray("()<>[]{}/%#").contains(c))
            out.append(c);
    }
    return out.isEmpty() ? QByteArray("Font") : out;
}

} // namespace

PdfFont::PdfFont(const QRawFont &raw, int index, int objectId)
    : m_raw(raw)
    , m_objectId(objectId)
    , m_resourceName("F" + QByteArray::number(index))
{
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray hmtx = raw.fontTable("hmtx");
    // Reads unitsPerEm from head byte 18, with 1000 when it is missing or zero, so the division
    // below never divides by zero. The glyph count comes from maxp byte 4, and the presence of a
    // loca table marks glyf outlines.
    m_unitsPerEm = u16(head, 18) > 0 ? u16(head, 18) : 1000;
    m_glyphCount = u16(raw.fontTable("maxp"), 4);
    m_trueType = !raw.fontTable("loca").isEmpty();
    // hhea byte 34 is numberOfHMetrics. hmtx holds that many 4-byte records; glyphs past the last
    // record reuse its advance, hence the qMin.
    const int metrics = u16(hhea, 34);
    m_widths.resize(m_glyphCount);
    for (int g = 0; g < m_glyphCount; ++g) {
        const int advance = metrics > 0 ? u16(hmtx, 4 * qsizetype(qMin(g, metrics - 1))) : 0;
        // Advances are scaled to thousandths of the em and kept to three decimals. For example,
        // 1229 units at 2048 per em give 600097.65625, rounded to 600098, which is 600.098.
        m_widths[g] = std::round(advance * 1000000.0 / m_unitsPerEm) / 1000.0;
    }
    // Glyph 0 (.notdef) gives the default width, written as /DW and returned for glyph ids past
    // the table.
    m_defaultWidth = m_widths.isEmpty() ? 0 : m_widths.first();
    m_used.resize(m_glyphCount, false);

    // Without a PostScript name, "Family-Style" from Qt is used instead.
    QByteArray name = postScriptName(raw.fontTable("name"));
    if (name.isEmpty()) {
        name = raw.familyName().toLatin1();
        if (!raw.styleName().isEmpty())
            name += '-' + raw.styleName().toLatin1();
    }
    m_baseName = nameToken(name);
}

QString PdfFont::key(const QRawFont &raw)
{
    // Leaves out the pixel size, so the same face at any size maps to one key.
    return raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|'
        + QString::number(int(raw.style()));
}

QByteArray PdfFont::subsetTag() const
{
    // Stable for the same glyphs, different for another subset of the same font.
    quint32 hash = 2166136261u ^ quint32(m_objectId);
    for (int g = 0; g < m_used.size(); ++g) {
        if (m_used.at(g))
            hash = (hash ^ quint32(g)) * 16777619u;
    }
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i) {
        tag[i] = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

QByteArray PdfFont::subsetTrueType() const
{
    const QByteArray glyf = m_raw.fontTable("glyf");
    const QByteArray loca = m_raw.fontTable("loca");
    QByteArray head = m_raw.fontTable("head");
    // head byte 50 is indexToLocFormat: 1 means 32-bit loca offsets, 0 means 16-bit offsets stored
    // halved.
    const bool longLoca = s16(head, 50) == 1;
    const auto offsetOf = [&](int g) -> qsizetype {
        return longLoca ? qsizetype(u32(loca, 4 * qsizetype(g)))
                        : 2 * qsizetype(u16(loca, 2 * qsizetype(g)));
    };

    // Used glyphs and, recursively, the parts of composite glyphs.
    QList<bool> keep = m_used;
    if (!keep.isEmpty())
        keep[0] = true; // .notdef
    QList<int> pending;
    for (int g = 0; g < keep.size(); ++g) {
        if (keep.at(g))
            pending << g;
    }
    while (!pending.isEmpty()) {
        const int g = pending.takeLast();
        const qsizetype start = offsetOf(g);
        const qsizetype end = offsetOf(g + 1);
        // Only composite glyphs are walked: a glyph with fewer than 10 header bytes, past the
        // table, or with a non-negative contour count (head bytes 0..1) has no components.
        if (end - start < 10 || end > glyf.size() || s16(glyf, start) >= 0)
            continue;
        // Each component record is flags and a glyph id, then 4 bytes of arguments when flag 0x1
        // (words) is set and 2 otherwise. A transform follows: 2 bytes for one scale (0x8), 4 for
        // x and y scales (0x40), or 8 for a 2x2 matrix (0x80). Flag 0x20 says that more components
        // follow.
        qsizetype at = start + 10;
        for (;;) {
            const quint16 flags = u16(glyf, at);
            const int component = u16(glyf, at + 2);
            // A component is queued only the first time it is marked, so shared and nested parts
            // are visited once.
            if (component < keep.size() && !keep.at(component)) {
                keep[component] = true;
                pending << component;
            }
            at += 4 + ((flags & 0x1) ? 4 : 2);
            if (flags & 0x8)
                at += 2;
            else if (flags & 0x40)
                at += 4;
            else if (flags & 0x80)
                at += 8;
            if (!(flags & 0x20) || at >= end)
                break;
        }
    }

    QByteArray newGlyf;
    QByteArray newLoca;
    newLoca.reserve(4 * (m_glyphCount + 1));
    // Every glyph id gets a loca entry. A dropped glyph's entry equals the next one, which makes
    // it empty, so glyph ids stay unchanged and /CIDToGIDMap /Identity remains correct.
    for (int g = 0; g < m_glyphCount; ++g) {
        append32(newLoca, quint32(newGlyf.size()));
        if (!keep.at(g))
            continue;
        const qsizetype start = offsetOf(g);
        const qsizetype end = offsetOf(g + 1);
        if (end > start && end <= glyf.size()) {
            newGlyf.append(glyf.constData() + start, end - start);
            while (newGlyf.size() % 4)
                newGlyf.append('\0');
        }
    }
    append32(newLoca, quint32(newGlyf.size()));
    // The new loca is always written with 32-bit offsets, so head is set to long format.
    // checkSumAdjustment is zeroed for buildSfnt to recompute.
    put32(head, 8, 0);
    put16(head, 50, 1);

    QList<Table> tables;
    const auto add = [&](const char *tag, const QByteArray &data) {
        if (!data.isEmpty())
            tables << Table{tag, data};
    };
    // Only the tables a PDF viewer needs for TrueType outlines are kept, in tag order as buildSfnt
    // requires; missing ones are left out by add.
    add("cvt ", m_raw.fontTable("cvt "));
    add("fpgm", m_raw.fontTable("fpgm"));
    add("glyf", newGlyf);
    add("head", head);
    add("hhea", m_raw.fontTable("hhea"));
    add("hmtx", m_raw.fontTable("hmtx"));
    add("loca", newLoca);
    add("maxp", m_raw.fontTable("maxp"));
    add("prep", m_raw.fontTable("prep"));
    return buildSfnt(0x00010000, tables);
}

QByteArray PdfFont::wholeOpenType() const
{
    QList<Table> tables;
    // The tags are listed in the byte order buildSfnt requires; "CFF " sorts first because
    // uppercase letters come before lowercase.
    for (const char *tag :
         {"CFF ", "OS/2", "cmap", "head", "hhea", "hmtx", "maxp", "name", "post"}) {
        const QByteArray data = m_raw.fontTable(tag);
        if (!data.isEmpty())
            tables << Table{tag, data};
    }
    return buildSfnt(0x4F54544F, tables); // 'OTTO'
}

// Writes the /W array as runs of consecutive used glyphs, each as a start id and a list of widths.
// For example, used glyphs 3, 4 and 7 give "[3 [w3 w4 ] 7 [w7 ] ]". Unused glyphs fall back to
// /DW.
QByteArray PdfFont::widthsArray() const
{
    QByteArray out = "[";
    int g = 0;
    while (g < m_used.size()) {
        if (!m_used.at(g)) {
            ++g;
            continue;
        }
        pdf::appendInt(out, g);
        out += " [";
        while (g < m_used.size() && m_used.at(g)) {
            pdf::appendNumber(out, m_widths.at(g));
            out += ' ';
            ++g;
        }
        out += "] ";
    }
    out += ']';
    return out;
}

QByteArray PdfFont::toUnicode() const
{
    QList<quint32> glyphs = m_unicode.keys();
    std::sort(glyphs.begin(), glyphs.end());
    QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // Mappings go out in blocks of at most 100, the limit for one beginbfchar section. Glyph ids
    // are sorted so the output is stable.
    for (qsizetype i = 0; i < glyphs.size(); i += 100) {
        const qsizetype n = qMin<qsizetype>(100, glyphs.size() - i);
        pdf::appendInt(out, n);
        out += " beginbfchar\n";
        for (qsizetype k = i; k < i + n; ++k) {
            out += '<' + hex4(glyphs.at(k)) + "> <";
            // The characters are written as UTF-16 units, so a surrogate pair becomes eight hex
            // digits.
            for (QChar c : m_unicode.value(glyphs.at(k)))
                out += hex4(c.unicode());
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

void PdfFont::write(PdfDocument &document) const
{
    // All four dependent objects are reserved first, so their ids can be referenced from the
    // dictionaries written before them.
    const int descendant = document.reserveObject();
    const int descriptor = document.reserveObject();
    const int program = document.reserveObject();
    const int unicode = document.reserveObject();
    // Only the TrueType program is a subset, so only its name carries the subset tag, e.g.
    // "ABCDEF+Name".
    const QByteArray name = (m_trueType ? subsetTag() + '+' : QByteArray()) + m_baseName;

    document.writeObject(m_objectId,
                         "<< /Type /Font /Subtype /Type0 /BaseFont /" + name
                             + " /Encoding /Identity-H /DescendantFonts ["
                             + QByteArray::number(descendant) + " 0 R] /ToUnicode "
                             + QByteArray::number(unicode) + " 0 R >>");
    QByteArray cid = "<< /Type /Font /Subtype /"
        + QByteArray(m_trueType ? "CIDFontType2" : "CIDFontType0") + " /BaseFont /" + name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
          " /FontDescriptor "
        + QByteArray::number(descriptor) + " 0 R /DW ";
    pdf::appendNumber(cid, m_defaultWidth);
    cid += " /W " + widthsArray();
    if (m_trueType)
        cid += " /CIDToGIDMap /Identity";
    cid += " >>";
    document.writeObject(descendant, cid);

    const QByteArray head = m_raw.fontTable("head");
    const QByteArray hhea = m_raw.fontTable("hhea");
    const QByteArray os2 = m_raw.fontTable("OS/2");
    const QByteArray post = m_raw.fontTable("post");
    const double scale = 1000.0 / m_unitsPerEm;
    // Ascender and descender come from hhea bytes 4 and 6, in font units scaled to the thousandths
    // of the em that PDF font metrics use.
    const double ascent = s16(hhea, 4) * scale;
    const double descent = s16(hhea, 6) * scale;
    // sCapHeight at OS/2 byte 88 exists from table version 2, in a table of at least 90 bytes;
    // otherwise the ascent stands in.
    const double capHeight = u16(os2, 0) >= 2 && os2.size() >= 90 ? s16(os2, 88) * scale : ascent;
    // post byte 4 is the italic angle as a 16.16 fixed-point number: an integer part and a
    // fraction in 65536ths.
    const double italicAngle = s16(post, 4) + u16(post, 6) / 65536.0;
    int flags = 4; // symbolic: glyphs are addressed by index, not by a standard encoding
    // A non-zero isFixedPitch (post byte 12) sets the FixedPitch flag, and a slanted or non-normal
    // style sets the Italic flag (64).
    if (u32(post, 12) != 0)
        flags |= 1;
    if (italicAngle != 0 || m_raw.style() != QFont::StyleNormal)
        flags |= 64;
    QByteArray fd = "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
    pdf::appendInt(fd, flags);
    fd += " /FontBBox [";
    for (int i = 0; i < 4; ++i) {
        // head bytes 36..42 are xMin, yMin, xMax and yMax, scaled like the other metrics.
        pdf::appendNumber(fd, s16(head, 36 + 2 * i) * scale);
        fd += i < 3 ? " " : "]";
    }
    fd += " /ItalicAngle ";
    pdf::appendNumber(fd, italicAngle);
    fd += " /Ascent ";
    pdf::appendNumber(fd, ascent);
    fd += " /Descent ";
    pdf::appendNumber(fd, descent);
    fd += " /CapHeight ";
    pdf::appendNumber(fd, capHeight);
    fd += " /StemV ";
    pdf::appendInt(fd, m_raw.weight() >= QFont::Bold ? 120 : 80);
    fd += (m_trueType ? " /FontFile2 " : " /FontFile3 ") + QByteArray::number(program) + " 0 R >>";
    document.writeObject(descriptor, fd);

    if (m_trueType) {
        const QByteArray file = subsetTrueType();
        // /Length1 is the size of the uncompressed TrueType program, which FontFile2 streams
        // carry.
        document.writeStream(program, "/Length1 " + QByteArray::number(file.size()), file);
    } else {
        document.writeStream(program, "/Subtype /OpenType", wholeOpenType());
    }
    document.writeStream(unicode, QByteArray(), toUnicode());
}

} // namespace korvo::core

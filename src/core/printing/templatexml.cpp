/*
 * Converts report templates between ReportTemplate and an XML form rooted at <report>. Reading
 * runs a Reader over a QXmlStreamReader: the root element, then page, font, variables, description
 * and band elements in any order, with each child element of a band read as an object; typed
 * attributes go through Attributes, which uses a fallback when an attribute is absent and records
 * the first invalid value. Only the first problem is kept, prefixed with its line number, and any
 * problem makes reading return no template. Writing emits the same structure and leaves out
 * optional attributes that equal a default-constructed object's or band's value.
 */
#include "core/printing/templatexml.h"

#include "core/shell/textfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

const QString kRoot = u"report"_s;
// A file declaring a higher version is refused; a file without a version is read as this one.
constexpr int kVersion = 1;
// 5 m, the upper bound that readPage checks the page width and height against.
constexpr int kLargestPage = 50000; // tenths of a millimetre

QString colorText(const QColor &c)
{
    // An invalid colour is written as an empty string, which Attributes::color reads back as no
    // colour.
    if (!c.isValid())
        return {};
    // Opaque colours are written as "#rrggbb", all others with the alpha first as "#aarrggbb".
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

QString boolText(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

QString numberText(double v)
{
    // Up to 10 significant digits in the shortest form: 10 gives "10", 10.5 gives "10.5".
    return QString::number(v, 'g', 10);
}

QString hAlignName(ReportObject::HAlign a)
{
    switch (a) {
    case ReportObject::HAlign::Left:
        return u"left"_s;
    case ReportObject::HAlign::Center:
        return u"center"_s;
    case ReportObject::HAlign::Right:
        return u"right"_s;
    }
    // Reached only for a value outside the named cases; the empty name it gives would be reported
    // as invalid by choice() when read back.
    return {};
}

QString vAlignName(ReportObject::VAlign a)
{
    switch (a) {
    case ReportObject::VAlign::Top:
        return u"top"_s;
    case ReportObject::VAlign::Center:
        return u"center"_s;
    case ReportObject::VAlign::Bottom:
        return u"bottom"_s;
    }
    return {};
}

QString formatName(ReportObject::Format f)
{
    switch (f) {
    case ReportObject::Format::None:
        return u"none"_s;
    case ReportObject::Format::Number:
        return u"number"_s;
    case ReportObject::Format::Currency:
        return u"currency"_s;
    case ReportObject::Format::Date:
        return u"date"_s;
    case ReportObject::Format::Time:
        return u"time"_s;
    case ReportObject::Format::DateTime:
        return u"datetime"_s;
    }
    return {};
}

QString arrowName(ReportObject::Arrow a)
{
    switch (a) {
    case ReportObject::Arrow::None:
        return u"none"_s;
    case ReportObject::Arrow::End:
        return u"end"_s;
    case ReportObject::Arrow::Both:
        return u"both"_s;
    }
    return {};
}

QString lineStyleName(ReportObject::LineStyle s)
{
    switch (s) {
    case ReportObject::LineStyle::Solid:
        return u"solid"_s;
    case ReportObject::LineStyle::Dash:
        return u"dash"_s;
    case ReportObject::LineStyle::Dot:
        return u"dot"_s;
    }
    return {};
}

QString frameText(int frame)
{
    // The exact all-sides value is written as the single word "all".
    if (frame == ReportObject::FrameAll)
        return u"all"_s;
    QStringList sides;
    if (frame & ReportObject::FrameLeft)
        sides << u"left"_s;
    if (frame & ReportObject::FrameTop)
        sides << u"top"_s;
    if (frame & ReportObject::FrameRight)
        sides << u"right"_s;
    if (frame & ReportObject::FrameBottom)
        sides << u"bottom"_s;
    // Example: left and top set gives "left top"; no side set gives "none", which frame() reads
    // back as 0.
    return sides.isEmpty() ? u"none"_s : sides.join(u' ');
}

// Reads typed attributes of the current element and remembers the first problem.
class Attributes
{
public:
    // The problem string belongs to the caller, so several Attributes objects can report into the
    // same one, as the root and font elements do in readReport.
    Attributes(const QXmlStreamAttributes &attrs, QString *problem)
        : m_attrs(attrs)
        , m_problem(problem)
    { }

    bool has(QLatin1String name) const { return m_attrs.hasAttribute(name); }
    QString text(QLatin1String name, const QString &fallback = {}) const
    {
        return has(name) ? m_attrs.value(name).toString() : fallback;
    }
    // Parsed as a double and rounded, so "12.6" gives 13; a non-number, an infinite value or one
    // beyond plus or minus 10,000,000 is reported and the fallback returned.
    int integer(QLatin1String name, int fallback) const
    {
        if (!has(name))
            return fallback;
        bool ok = false;
        const double v = m_attrs.value(name).toDouble(&ok);
        if (!ok || !std::isfinite(v) || std::abs(v) > 1e7) {
            fail(name);
            return fallback;
        }
        return int(std::lround(v));
    }
    // Rejects non-numbers, negative values and values above 1,000,000; "-1" is reported and the
    // fallback returned.
    double real(QLatin1String name, double fallback) const
    {
        if (!has(name))
            return fallback;
        bool ok = false;
        const double v = m_attrs.value(name).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0 || v > 1e6) {
            fail(name);
            return fallback;
        }
        return v;
    }
    // Trimmed and compared without regard to case: "Yes", "1" and "true" are true, "No", "0" and
    // "false" are false; anything else is reported.
    bool boolean(QLatin1String name, bool fallback) const
    {
        if (!has(name))
            return fallback;
        const QString v = m_attrs.value(name).toString().trimmed().toLower();
        if (v == u"true"_s || v == u"1"_s || v == u"yes"_s)
            return true;
        if (v == u"false"_s || v == u"0"_s || v == u"no"_s)
            return false;
        fail(name);
        return fallback;
    }
    // An empty value, "none" or "transparent" means no colour and is not an error; a value QColor
    // cannot parse is reported and the fallback returned.
    QColor color(QLatin1String name, const QColor &fallback) const
    {
        if (!has(name))
            return fallback;
        const QString v = m_attrs.value(name).toString().trimmed();
        if (v.isEmpty() || v == u"none"_s || v == u"transparent"_s)
            return QColor();
        QColor c = QColor::fromString(v);
        if (!c.isValid())
            fail(name);
        return c.isValid() ? c : fallback;
    }
    // Matches the trimmed value against the name each listed enumerator is written with, ignoring
    // case, so " Center " reads as Center; only the listed values can come out.
    template<typename E>
    E choice(QLatin1String name, E fallback, QString (*nameOf)(E),
             std::initializer_list<E> values) const
    {
        if (!has(name))
            return fallback;
        const QString v = m_attrs.value(name).toString().trimmed();
        for (E e : values) {
            if (nameOf(e).compare(v, Qt::CaseInsensitive) == 0)
                return e;
        }
        fail(name);
        return fallback;
    }
    // Words are split on whitespace or commas in any case: "Left, TOP" gives left and top. An
    // unknown word is reported while the known words still count, and "none" adds nothing.
    int frame(QLatin1String name, int fallback) const
    {
        if (!has(name))
            return fallback;
        int result = 0;
        const QStringList words = m_attrs.value(name).toString().toLower().split(
            QRegularExpression(u"[\\s,]+"_s), Qt::SkipEmptyParts);
        for (const QString &w : words) {
            if (w == u"all"_s)
                result |= ReportObject::FrameAll;
            else if (w == u"left"_s)
                result |= ReportObject::FrameLeft;
            else if (w == u"top"_s)
                result |= ReportObject::FrameTop;
            else if (w == u"right"_s)
                result |= ReportObject::FrameRight;
            else if (w == u"bottom"_s)
                result |= ReportObject::FrameBottom;
            else if (w != u"none"_s)
                fail(name);
        }
        return result;
    }

private:
    // Only the first problem is kept; the message quotes the attribute's raw value.
    void fail(QLatin1String name) const
    {
        if (m_problem->isEmpty())
            *m_problem = u"invalid value \"%1\" of attribute %2"_s.arg(
                m_attrs.value(name).toString(), QString(name));
    }

    const QXmlStreamAttributes m_attrs;
    QString *m_problem;
};

class Reader
{
public:
    explicit Reader(const QByteArray &xml)
        : m_xml(xml)
    { }

    // The error comes from setError or, when none was set, from the stream, so a file that breaks
    // after otherwise good elements still fails. A null error pointer is allowed.
    std::optional<ReportTemplate> run(QString *error)
    {
        ReportTemplate report;
        report.bands.clear();
        // Fails at the very start when the XML is broken or holds no element at all.
        if (!m_xml.readNextStartElement()) {
            setError(m_xml.hasError() ? m_xml.errorString() : u"the file is empty"_s);
        } else if (m_xml.name() != kRoot) {
            setError(u"the root element is <%1>, expected <report>"_s.arg(m_xml.name().toString()));
        } else {
            readReport(report);
        }
        if (m_problem.isEmpty() && m_xml.hasError())
            setError(m_xml.errorString());
        if (!m_problem.isEmpty()) {
            if (error)
                *error = m_problem;
            return std::nullopt;
        }
        return report;
    }

private:
    // The first message wins; the line number is the stream's position when the problem is
    // noticed.
    void setError(const QString &text)
    {
        if (m_problem.isEmpty())
            m_problem = u"line %1: %2"_s.arg(m_xml.lineNumber()).arg(text);
    }
    // Every reading loop checks this, so reading stops at the first problem.
    bool ok() const { return m_problem.isEmpty() && !m_xml.hasError(); }

    void readReport(ReportTemplate &report)
    {
        QString attrProblem;
        const Attributes root(m_xml.attributes(), &attrProblem);
        // An unparseable version fails before the comparison below.
        const int version = root.integer(QLatin1String("version"), kVersion);
        if (!attrProblem.isEmpty())
            return setError(attrProblem);
        if (version > kVersion)
            return setError(u"format version %1 is newer than this program reads"_s.arg(version));
        report.title = root.text(QLatin1String("title"));

        // Elements may come in any order and may repeat: a second <page> or <font> is read on top
        // of the first, and bands are appended in file order.
        while (ok() && m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == u"description"_s) {
                report.description = m_xml.readElementText();
            } else if (name == u"page"_s) {
                readPage(report.page);
            } else if (name == u"font"_s) {
                const Attributes a(m_xml.attributes(), &attrProblem);
                report.fontFamily = a.text(QLatin1String("family"), report.fontFamily);
                report.fontSize = a.real(QLatin1String("size"), report.fontSize);
                // real() already rejects negative sizes, so only a size of 0 reaches this and
                // becomes 10.
                if (report.fontSize <= 0)
                    report.fontSize = 10;
                // The font element's content is not read; skipping moves past its end tag so that
                // the loop sees the next sibling.
                m_xml.skipCurrentElement();
            } else if (name == u"variables"_s) {
                while (ok() && m_xml.readNextStartElement()) {
                    if (m_xml.name() != u"variable"_s)
                        return setError(
                            u"unexpected <%1> in <variables>"_s.arg(m_xml.name().toString()));
                    // A <variable> without a name adds an empty string.
                    report.variables << m_xml.attributes().value(u"name"_s).toString();
                    m_xml.skipCurrentElement();
                }
            } else if (name == u"band"_s) {
                ReportBand band;
                readBand(band);
                report.bands << band;
            } else {
                return setError(u"unknown element <%1>"_s.arg(name.toString()));
            }
            // After the root check, this string collects only the font element's attribute errors,
            // and is checked after each element.
            if (!attrProblem.isEmpty())
                return setError(attrProblem);
        }
    }

    void readPage(PageSetup &page)
    {
        QString problem;
        const Attributes a(m_xml.attributes(), &problem);
        page.paper = a.text(QLatin1String("paper"), page.paper);
        // Width and height start from the current page and are passed to paperSize with the paper
        // name; explicit width and height attributes override the result.
        int w = page.width;
        int h = page.height;
        PageSetup::paperSize(page.paper, &w, &h);
        page.width = a.integer(QLatin1String("width"), w);
        page.height = a.integer(QLatin1String("height"), h);
        // The orientation is compared exactly, so "Landscape" is an error, unlike the enum
        // attributes read through choice().
        const QString orientation = a.text(QLatin1String("orientation"), u"portrait"_s);
        if (orientation == u"landscape"_s)
            page.landscape = true;
        else if (orientation != u"portrait"_s)
            problem = u"invalid orientation \"%1\""_s.arg(orientation);
        page.marginLeft = a.integer(QLatin1String("margin-left"), page.marginLeft);
        page.marginTop = a.integer(QLatin1String("margin-top"), page.marginTop);
        page.marginRight = a.integer(QLatin1String("margin-right"), page.marginRight);
        page.marginBottom = a.integer(QLatin1String("margin-bottom"), page.marginBottom);
        // Skipped before the checks, so on success the stream stands after the page's end tag.
        m_xml.skipCurrentElement();
        if (!problem.isEmpty())
            return setError(problem);
        // 100 units is 10 mm: a width of 2100 with a height of 50 fails.
        if (page.width < 100 || page.height < 100)
            return setError(u"the page is smaller than 10 mm"_s);
        // Larger than any printer or PDF viewer takes (a PDF page ends at 5.08 m).
        if (page.width > kLargestPage || page.height > kLargestPage)
            return setError(u"the page is larger than 5 m"_s);
        // Margins must be nonnegative and leave room in both directions: with a pageWidth() of
        // 2100, a left margin of 1000 and a right margin of 1100 fail.
        if (page.marginLeft < 0 || page.marginTop < 0 || page.marginRight < 0
            || page.marginBottom < 0 || page.marginLeft + page.marginRight >= page.pageWidth()
            || page.marginTop + page.marginBottom >= page.pageHeight())
            return setError(u"the margins leave no room on the page"_s);
    }

    void readBand(ReportBand &band)
    {
        QString problem;
        const Attributes a(m_xml.attributes(), &problem);
        const QString type = a.text(QLatin1String("type"));
        // The band is refused when typeFromName cannot resolve the type text.
        if (!ReportBand::typeFromName(type, &band.type))
            return setError(u"unknown band type \"%1\""_s.arg(type));
        band.name = a.text(QLatin1String("name"));
        band.height = a.integer(QLatin1String("height"), band.height);
        band.dataSet = a.text(QLatin1String("dataset"));
        // Only the exact value "current" limits the band to the current row; any other value means
        // all rows.
        band.currentRowOnly = a.text(QLatin1String("rows"), u"all"_s) == u"current"_s;
        band.condition = a.text(QLatin1String("condition"));
        band.autoHeight = a.boolean(QLatin1String("autoheight"), false);
        band.keepTogether = a.boolean(QLatin1String("keep-together"), false);
        band.reprintOnNewPage = a.boolean(QLatin1String("reprint"), false);
        band.startNewPage = a.boolean(QLatin1String("new-page"), false);
        // The one band flag that defaults to true; the writer writes it only when it differs from
        // a default band.
        band.printOnFirstPage = a.boolean(QLatin1String("first-page"), true);
        if (!problem.isEmpty())
            return setError(problem);
        // 30000 units is 3 m.
        if (band.height < 0 || band.height > 30000)
            return setError(u"band height %1 out of range"_s.arg(band.height));

        while (ok() && m_xml.readNextStartElement()) {
            ReportObject object;
            // The element name itself is the object's kind, as writeObject writes it through
            // kindName.
            if (!ReportObject::kindFromName(m_xml.name().toString(), &object.kind))
                return setError(u"unknown object <%1>"_s.arg(m_xml.name().toString()));
            // readObject consumes the element up to its end tag, so the loop sees the next object.
            readObject(object);
            band.objects << object;
        }
    }

    void readObject(ReportObject &o)
    {
        using O = ReportObject;
        QString problem;
        const Attributes a(m_xml.attributes(), &problem);
        o.name = a.text(QLatin1String("name"));
        o.x = a.integer(QLatin1String("x"), 0);
        o.y = a.integer(QLatin1String("y"), 0);
        o.width = a.integer(QLatin1String("width"), 0);
        o.height = a.integer(QLatin1String("height"), 0);
        o.fontFamily = a.text(QLatin1String("font-family"));
        o.fontSize = a.real(QLatin1String("font-size"), 0);
        o.bold = a.boolean(QLatin1String("bold"), false);
        o.italic = a.boolean(QLatin1String("italic"), false);
        o.underline = a.boolean(QLatin1String("underline"), false);
        // The text colour falls back on the object's own default; the background falls back on no
        // colour.
        o.color = a.color(QLatin1String("color"), o.color);
        o.background = a.color(QLatin1String("background"), QColor());
        o.hAlign = a.choice(QLatin1String("halign"), O::HAlign::Left, hAlignName,
                            {O::HAlign::Left, O::HAlign::Center, O::HAlign::Right});
        o.vAlign = a.choice(QLatin1String("valign"), O::VAlign::Top, vAlignName,
                            {O::VAlign::Top, O::VAlign::Center, O::VAlign::Bottom});
        o.wordWrap = a.boolean(QLatin1String("wrap"), false);
        o.autoHeight = a.boolean(QLatin1String("autoheight"), false);
        o.padding = a.integer(QLatin1String("padding"), o.padding);
        o.format = a.choice(QLatin1String("format"), O::Format::None, formatName,
                            {O::Format::None, O::Format::Number, O::Format::Currency,
                             O::Format::Date, O::Format::Time, O::Format::DateTime});
        o.decimals = a.integer(QLatin1String("decimals"), o.decimals);
        o.pattern = a.text(QLatin1String("pattern"));
        o.hideZero = a.boolean(QLatin1String("hide-zero"), false);
        o.frame = a.frame(QLatin1String("frame"), O::FrameNone);
        o.lineWidth = a.real(QLatin1String("line-width"), o.lineWidth);
        o.lineStyle = a.choice(QLatin1String("line-style"), O::LineStyle::Solid, lineStyleName,
                               {O::LineStyle::Solid, O::LineStyle::Dash, O::LineStyle::Dot});
        o.arrow = a.choice(QLatin1String("arrow"), O::Arrow::None, arrowName,
                           {O::Arrow::None, O::Arrow::End, O::Arrow::Both});
        o.file = a.text(QLatin1String("file"));
        // Keep-aspect and show-text are true when absent.
        o.keepAspect = a.boolean(QLatin1String("keep-aspect"), true);
        // The attribute "type" is read for any object kind, not just barcodes.
        o.barcodeType = a.text(QLatin1String("type"), o.barcodeType);
        o.showText = a.boolean(QLatin1String("show-text"), true);
        // Attribute errors are checked before the range checks, so the message names the first bad
        // attribute.
        if (!problem.isEmpty())
            return setError(problem);
        if (o.decimals < 0 || o.decimals > 8)
            return setError(u"decimals %1 out of range 0..8"_s.arg(o.decimals));
        // Lines may have a negative width or height; other kinds may not.
        if (o.kind != O::Kind::Line && (o.width < 0 || o.height < 0))
            return setError(u"negative size of object \"%1\""_s.arg(o.name));
        // A child element inside an object puts the stream into an error, which run() then
        // reports; otherwise the object's character content becomes its text.
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        // Line breaks are kept as LF whatever the file used.
        o.text = QString(text).replace(u"\r\n"_s, u"\n"_s);
    }

    QXmlStreamReader m_xml;
    QString m_problem;
};

void writeObject(QXmlStreamWriter &w, const ReportObject &o)
{
    using O = ReportObject;
    // The defaults come from a default-constructed object, so changing ReportObject's defaults
    // changes which attributes are written.
    const O d; // defaults
    // The element name is the kind name, which readBand maps back through kindFromName.
    w.writeStartElement(O::kindName(o.kind));
    if (!o.name.isEmpty())
        w.writeAttribute(u"name"_s, o.name);
    // Position and size are always written, whatever their value.
    w.writeAttribute(u"x"_s, QString::number(o.x));
    w.writeAttribute(u"y"_s, QString::number(o.y));
    w.writeAttribute(u"width"_s, QString::number(o.width));
    w.writeAttribute(u"height"_s, QString::number(o.height));
    if (!o.fontFamily.isEmpty())
        w.writeAttribute(u"font-family"_s, o.fontFamily);
    if (o.fontSize != d.fontSize)
        w.writeAttribute(u"font-size"_s, numberText(o.fontSize));
    if (o.bold)
        w.writeAttribute(u"bold"_s, boolText(true));
    if (o.italic)
        w.writeAttribute(u"italic"_s, boolText(true));
    if (o.underline)
        w.writeAttribute(u"underline"_s, boolText(true));
    if (o.color != d.color)
        w.writeAttribute(u"color"_s, colorText(o.color));
    if (o.background.isValid())
        w.writeAttribute(u"background"_s, colorText(o.background));
    if (o.hAlign != d.hAlign)
        w.writeAttribute(u"halign"_s, hAlignName(o.hAlign));
    if (o.vAlign != d.vAlign)
        w.writeAttribute(u"valign"_s, vAlignName(o.vAlign));
    if (o.wordWrap)
        w.writeAttribute(u"wrap"_s, boolText(true));
    if (o.autoHeight)
        w.writeAttribute(u"autoheight"_s, boolText(true));
    if (o.padding != d.padding)
        w.writeAttribute(u"padding"_s, QString::number(o.padding));
    if (o.format != d.format)
        w.writeAttribute(u"format"_s, formatName(o.format));
    if (o.decimals != d.decimals)
        w.writeAttribute(u"decimals"_s, QString::number(o.decimals));
    if (!o.pattern.isEmpty())
        w.writeAttribute(u"pattern"_s, o.pattern);
    if (o.hideZero)
        w.writeAttribute(u"hide-zero"_s, boolText(true));
    if (o.frame != d.frame)
        w.writeAttribute(u"frame"_s, frameText(o.frame));
    if (o.lineWidth != d.lineWidth)
        w.writeAttribute(u"line-width"_s, numberText(o.lineWidth));
    if (o.lineStyle != d.lineStyle)
        w.writeAttribute(u"line-style"_s, lineStyleName(o.lineStyle));
    if (o.arrow != d.arrow)
        w.writeAttribute(u"arrow"_s, arrowName(o.arrow));
    if (!o.file.isEmpty())
        w.writeAttribute(u"file"_s, o.file);
    if (o.keepAspect != d.keepAspect)
        w.writeAttribute(u"keep-aspect"_s, boolText(o.keepAspect));
    // Written for every barcode even at the default type; for other kinds only when it differs
    // from the default.
    if (o.kind == O::Kind::Barcode || o.barcodeType != d.barcodeType)
        w.writeAttribute(u"type"_s, o.barcodeType);
    if (o.showText != d.showText)
        w.writeAttribute(u"show-text"_s, boolText(o.showText));
    // The text goes out as character data, which the writer escapes.
    if (!o.text.isEmpty())
        w.writeCharacters(o.text);
    w.writeEndElement();
}

} // namespace

std::optional<ReportTemplate> TemplateXml::read(const QByteArray &xml, QString *error)
{
    return Reader(xml).run(error);
}

std::optional<ReportTemplate> TemplateXml::readFile(const QString &path, QString *error)
{
    QFile file(path);
    // The error text is QFile's message for the failed open.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return read(file.readAll(), error);
}

QByteArray TemplateXml::write(const ReportTemplate &report)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(kRoot);
    // The version is always written, so a reader can refuse a newer format.
    w.writeAttribute(u"version"_s, QString::number(kVersion));
    if (!report.title.isEmpty())
        w.writeAttribute(u"title"_s, report.title);
    if (!report.description.isEmpty())
        w.writeTextElement(u"description"_s, report.description);

    const PageSetup &p = report.page;
    w.writeStartElement(u"page"_s);
    w.writeAttribute(u"paper"_s, p.paper);
    int knownW = 0;
    int knownH = 0;
    // Width and height are written only when paperSize does not know the paper name or its size
    // differs, so a standard paper is stored as a bare name and reading takes the size from it.
    if (!PageSetup::paperSize(p.paper, &knownW, &knownH) || knownW != p.width
        || knownH != p.height) {
        w.writeAttribute(u"width"_s, QString::number(p.width));
        w.writeAttribute(u"height"_s, QString::number(p.height));
    }
    w.writeAttribute(u"orientation"_s, p.landscape ? u"landscape"_s : u"portrait"_s);
    w.writeAttribute(u"margin-left"_s, QString::number(p.marginLeft));
    w.writeAttribute(u"margin-top"_s, QString::number(p.marginTop));
    w.writeAttribute(u"margin-right"_s, QString::number(p.marginRight));
    w.writeAttribute(u"margin-bottom"_s, QString::number(p.marginBottom));
    w.writeEndElement();

    w.writeStartElement(u"font"_s);
    w.writeAttribute(u"family"_s, report.fontFamily);
    w.writeAttribute(u"size"_s, numberText(report.fontSize));
    w.writeEndElement();

    if (!report.variables.isEmpty()) {
        w.writeStartElement(u"variables"_s);
        for (const QString &v : report.variables) {
            w.writeStartElement(u"variable"_s);
            w.writeAttribute(u"name"_s, v);
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    // The default band only serves for the first-page comparison below.
    const ReportBand defaults;
    for (const ReportBand &band : report.bands) {
        w.writeStartElement(u"band"_s);
        w.writeAttribute(u"type"_s, ReportBand::typeName(band.type));
        if (!band.name.isEmpty())
            w.writeAttribute(u"name"_s, band.name);
        // The height is always written, even when it is the default.
        w.writeAttribute(u"height"_s, QString::number(band.height));
        if (!band.dataSet.isEmpty())
            w.writeAttribute(u"dataset"_s, band.dataSet);
        if (band.currentRowOnly)
            w.writeAttribute(u"rows"_s, u"current"_s);
        if (!band.condition.isEmpty())
            w.writeAttribute(u"condition"_s, band.condition);
        if (band.autoHeight)
            w.writeAttribute(u"autoheight"_s, boolText(true));
        if (band.keepTogether)
            w.writeAttribute(u"keep-together"_s, boolText(true));
        if (band.reprintOnNewPage)
            w.writeAttribute(u"reprint"_s, boolText(true));
        if (band.startNewPage)
            w.writeAttribute(u"new-page"_s, boolText(true));
        if (band.printOnFirstPage != defaults.printOnFirstPage)
            w.writeAttribute(u"first-page"_s, boolText(band.printOnFirstPage));
        for (const ReportObject &o : band.objects)
            writeObject(w, o);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool TemplateXml::writeFile(const ReportTemplate &report, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the file at path only on commit, so a
    // failed write leaves the previous template in place; the reported error is the save file's
    // message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !textfile::writeAll(file, write(report))
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace korvo::core

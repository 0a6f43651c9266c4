#include "core/printing/reportfonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Measuring happens on an image of 254 dots per inch: one dot is a tenth of a millimetre.
const QImage &referenceDevice()
{
    static const QImage image = [] {
        QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(10000);
        img.setDotsPerMeterY(10000);
        return img;
    }();
    return image;
}

QString fontKey(const QFont &font)
{
    return font.key();
}

const QFontMetricsF &metricsFor(const QFont &font)
{
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString key = fontKey(font);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(font, &referenceDevice()));
    return *it.value();
}

QString firstAvailable(const QStringList &candidates)
{
    const QStringList families = QFontDatabase::families();
    for (const QString &c : candidates) {
        if (families.contains(c, Qt::CaseInsensitive))
            return c;
    }
    return candidates.last();
}

} // namespace

QString ReportFonts::resolveFamily(const QString &family)
{
    static QHash<QString, QString> cache;
    const QString key = family.trimmed().toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();

    static const QStringList sans = {u"arial"_s, u"helvetica"_s, u"ms sans serif"_s, u"tahoma"_s,
                                     u"verdana"_s, u"calibri"_s, u"segoe ui"_s, u""_s};
    static const QStringList serif = {u"times new roman"_s, u"times"_s, u"georgia"_s, u"cambria"_s};
    static const QStringList mono = {u"courier new"_s, u"courier"_s, u"consolas"_s, u"lucida console"_s};
    QString result;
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
    cache.insert(key, result);
    return result;
}

QFont ReportFonts::font(const QString &family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(resolveFamily(family));
    f.setPointSizeF(pointSize > 0 ? pointSize : 10);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Unhinted outlines measure the same on screen, on paper and in PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
    return f;
}

double ReportFonts::textWidth(const QString &text, const QFont &font)
{
    return metricsFor(font).horizontalAdvance(text);
}

double ReportFonts::lineHeight(const QFont &font)
{
    return metricsFor(font).lineSpacing();
}

ReportFonts::Lines ReportFonts::layout(const QString &text, const QFont &font, double width, bool wrap)
{
    const QFontMetricsF &fm = metricsFor(font);
    Lines out;
    out.lineHeight = fm.lineSpacing();
    out.ascent = fm.ascent();
    if (text.isEmpty())
        return out;

    const QStringList paragraphs = text.split(u'\n');
    for (const QString &raw : paragraphs) {
        QString paragraph = raw;
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        const double full = fm.horizontalAdvance(paragraph);
        if (!wrap || full <= width || paragraph.isEmpty()) {
            out.lines << paragraph;
            out.widths << full;
            continue;
        }
        QTextLayout layout(paragraph, font, &referenceDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (part.endsWith(u' '))
                part.chop(1);
            out.lines << part;
            out.widths << fm.horizontalAdvance(part);
        }
        layout.endLayout();
    }
    return out;
}

double ReportFonts::devicePointSize(double pointSize, int deviceDpiY)
{
    return deviceDpiY > 0 ? pointSize * 254.0 / deviceDpiY : pointSize;
}

} // namespace korvo::core

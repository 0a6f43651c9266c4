/*
 * Converts the SFarbe text to a QColor and back. parse() looks up text starting with "cl" among
 * the named and text system colours. Other text is read as a decimal, "$" or "0x" hex number whose
 * low byte is red. toText() prefers a table name and otherwise writes the number in the same byte
 * order.
 */
#include "core/shell/configcolor.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

struct NamedColor
{
    QLatin1StringView name;
    QRgb rgb;
};

// The standard colour names first: toText() takes the first name of a colour.
constexpr std::array<NamedColor, 22> kNames = {{
    {"clBlack"_L1, 0x000000},  {"clMaroon"_L1, 0x800000},     {"clGreen"_L1, 0x008000},
    {"clOlive"_L1, 0x808000},  {"clNavy"_L1, 0x000080},       {"clPurple"_L1, 0x800080},
    {"clTeal"_L1, 0x008080},   {"clGray"_L1, 0x808080},       {"clSilver"_L1, 0xC0C0C0},
    {"clRed"_L1, 0xFF0000},    {"clLime"_L1, 0x00FF00},       {"clYellow"_L1, 0xFFFF00},
    {"clBlue"_L1, 0x0000FF},   {"clFuchsia"_L1, 0xFF00FF},    {"clAqua"_L1, 0x00FFFF},
    {"clWhite"_L1, 0xFFFFFF},  {"clMoneyGreen"_L1, 0xC0DCC0}, {"clSkyBlue"_L1, 0xA6CAF0},
    {"clCream"_L1, 0xFFFBF0},  {"clMedGray"_L1, 0xA0A0A4},    {"clLtGray"_L1, 0xC0C0C0},
    {"clDkGray"_L1, 0x808080},
}};

// System colours a font may carry in an old file; they are text colours, shown black.
constexpr std::array<QLatin1StringView, 5> kTextSystemColors = {
    "clWindowText"_L1, "clBtnText"_L1, "clCaptionText"_L1, "clMenuText"_L1, "clInfoText"_L1};

// A leading "$" or "0x" selects hex, anything else decimal; a sign is left to toLongLong, and
// negative results are refused by the caller.
std::optional<qint64> parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(u'$'))
        value = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("0x"_L1, Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QColor> ConfigColor::parse(const QString &text)
{
    const QString t = text.trimmed();
    // Any text starting with "cl" is treated as a name, so an unknown one gives nullopt and never
    // falls through to number parsing.
    if (t.startsWith("cl"_L1, Qt::CaseInsensitive)) {
        for (const NamedColor &named : kNames) {
            if (t.compare(named.name, Qt::CaseInsensitive) == 0)
                return QColor::fromRgb(named.rgb);
        }
        for (const QLatin1StringView name : kTextSystemColors) {
            if (t.compare(name, Qt::CaseInsensitive) == 0)
                return QColor(Qt::black);
        }
        return std::nullopt;
    }
    // A TColor number: only plain RGB values; system colours and clNone are no font colour.
    const std::optional<qint64> number = parseNumber(t);
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return std::nullopt;
    const auto bgr = static_cast<quint32>(*number);
    // Red is the low byte: "$00030201" gives bgr 0x030201 and so the colour (1, 2, 3).
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString ConfigColor::toText(const QColor &color)
{
    // Alpha is masked off, so a translucent colour still matches its name; the first entry with
    // that value wins.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const NamedColor &named : kNames) {
        if (named.rgb == rgb)
            return QString(named.name);
    }
    const quint32 bgr =
        quint32(color.blue()) << 16 | quint32(color.green()) << 8 | quint32(color.red());
    // Eight upper-case hex digits after "$"; the colour (1, 2, 3), which has no name, is written
    // as "$00030201".
    return u'$' + QStringLiteral("%1").arg(bgr, 8, 16, QChar(u'0')).toUpper();
}

} // namespace korvo::core

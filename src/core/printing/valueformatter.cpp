#include "core/printing/valueformatter.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

bool toNumber(const QVariant &v, double *out)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        *out = v.toDouble();
        return true;
    default:
        break;
    }
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray)
        return false;
    const QString s = v.toString().trimmed();
    bool ok = false;
    *out = s.toDouble(&ok);
    if (!ok && s.count(u',') == 1 && !s.contains(u'.'))
        *out = QString(s).replace(u',', u'.').toDouble(&ok);
    return ok;
}

QDateTime toDateTime(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        return QDateTime(QDate(2000, 1, 1), v.toTime());
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (d.isValid())
            dt = d.startOfDay();
    }
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s, u"dd.MM.yyyy"_s);
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

// Whether a pattern may print a time part (letters of hours, minutes, seconds, AM/PM or
// the zone; quoted text counted too, to be safe).
bool hasTimeLetters(const QString &pattern)
{
    for (const QChar c : pattern) {
        switch (c.unicode()) {
        case u'h':
        case u'H':
        case u'm':
        case u's':
        case u'z':
        case u'a':
        case u'A':
        case u'p':
        case u'P':
        case u't':
            return true;
        default:
            break;
        }
    }
    return false;
}

// A locale's symbols for numbers with a fixed count of decimals, and whether writing them
// by hand gives what QLocale gives (digits 0-9, one character each for the decimal point,
// the group separator and the minus sign, groups of three): that is checked once per
// locale against QLocale itself, on numbers that show each of these.
struct FixedNumbers
{
    std::optional<QLocale> locale;
    bool byHand = false;
    bool grouped = true;
    char16_t decimal = u'.';
    char16_t group = u',';
    char16_t minus = u'-';
};

// Exact below this: the whole number of the smallest unit and its quotient as a double.
constexpr double kFixedLimit = 1e15;

// `units` of 10^-decimals, written as QLocale's 'f' format writes them.
QString fixedByHand(qint64 units, int decimals, const FixedNumbers &symbols)
{
    char16_t buffer[64];
    char16_t *const end = buffer + std::size(buffer);
    char16_t *p = end;
    quint64 v = units < 0 ? quint64(-units) : quint64(units);
    for (int i = 0; i < decimals; ++i) {
        *--p = char16_t(u'0' + v % 10);
        v /= 10;
    }
    if (decimals > 0)
        *--p = symbols.decimal;
    int digits = 0;
    do {
        if (symbols.grouped && digits > 0 && digits % 3 == 0)
            *--p = symbols.group;
        *--p = char16_t(u'0' + v % 10);
        v /= 10;
        ++digits;
    } while (v);
    if (units < 0)
        *--p = symbols.minus;
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

const FixedNumbers &fixedNumbers(const QLocale &locale)
{
    thread_local FixedNumbers symbols;
    if (symbols.locale && *symbols.locale == locale)
        return symbols;
    symbols = FixedNumbers();
    symbols.locale = locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    if (locale.zeroDigit() != u"0"_s || decimal.size() != 1 || minus.size() != 1
        || group.size() > 1)
        return symbols;
    symbols.decimal = decimal.at(0).unicode();
    symbols.grouped = !(locale.numberOptions() & QLocale::OmitGroupSeparator) && !group.isEmpty();
    symbols.group = group.isEmpty() ? u',' : group.at(0).unicode();
    symbols.minus = minus.at(0).unicode();
    const qint64 samples[] = {0,     5,      -7,       999,      1000,       -1234,
                              12345, 123456, -1234567, 99999999, 1000000000, 123456789012345};
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        for (const qint64 units : samples) {
            if (locale.toString(double(units) / scale, 'f', decimals)
                != fixedByHand(units, decimals, symbols))
                return symbols;
        }
    }
    symbols.byHand = true;
    return symbols;
}

QString longYear(QString pattern)
{
    if (!pattern.contains(u"yyyy"_s))
        pattern.replace(u"yy"_s, u"yyyy"_s);
    return pattern;
}

} // namespace

QLocale ValueFormatter::reportLocale()
{
    const QLocale system;
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

QString ValueFormatter::number(double value, int decimals, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    const double scale = std::pow(10.0, decimals);
    // The nudge rounds values such as 2.675, stored as 2.67499..., the way people expect.
    double scaled = value * scale;
    scaled = std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7));
    double rounded = scaled / scale;
    if (rounded == 0)
        rounded = 0; // no "-0,00"
    // A report prints thousands of prices: QLocale's general formatting is left out where
    // writing the digits by hand gives the same text.
    if (decimals >= 0 && decimals <= 9 && std::abs(scaled) < kFixedLimit) {
        const FixedNumbers &symbols = fixedNumbers(locale);
        if (symbols.byHand)
            return fixedByHand(qint64(scaled), decimals, symbols);
    }
    return locale.toString(rounded, 'f', decimals);
}

QString ValueFormatter::plain(const QVariant &value, const QLocale &locale)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        double d = value.toDouble();
        if (!std::isfinite(d))
            return {};
        // Sums carry binary noise (1391.0400000000002); nine places are plenty for prices.
        if (std::abs(d) < 1e6)
            d = std::round(d * 1e9) / 1e9;
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return value.toDate().toString(longYear(locale.dateFormat(QLocale::ShortFormat)));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(longYear(locale.dateFormat(QLocale::ShortFormat)) + u' '
                                           + locale.timeFormat(QLocale::ShortFormat));
    case QMetaType::QTime:
        return value.toTime().toString(locale.timeFormat(QLocale::ShortFormat));
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    default:
        return value.toString();
    }
}

QString ValueFormatter::format(const QVariant &value, const ReportObject &object,
                               const QLocale &locale)
{
    using F = ReportObject::Format;
    if (value.isNull())
        return {};
    // Only a number format or hiding zeros needs to know whether a text reads as a number.
    double n = 0;
    const bool numeric =
        (object.hideZero || object.format == F::Number || object.format == F::Currency)
        && toNumber(value, &n);
    if (object.hideZero && numeric && n == 0)
        return {};

    switch (object.format) {
    case F::None:
        return plain(value, locale);
    case F::Number:
    case F::Currency: {
        if (!numeric)
            return plain(value, locale);
        QString unit = object.pattern;
        if (object.format == F::Currency && unit.isEmpty())
            unit = u"€"_s;
        const QString text = number(n, object.decimals, locale);
        return unit.isEmpty() ? text : text + u' ' + unit;
    }
    case F::Date:
    case F::Time:
    case F::DateTime: {
        // A date printed without a time needs no time zone (which is costly to look up).
        if (object.format == F::Date && value.typeId() == QMetaType::QDate
            && value.toDate().isValid()) {
            const QString pattern = object.pattern.isEmpty()
                ? longYear(locale.dateFormat(QLocale::ShortFormat))
                : object.pattern;
            if (!hasTimeLetters(pattern))
                return locale.toString(value.toDate(), pattern);
        }
        const QDateTime dt = toDateTime(value);
        if (!dt.isValid())
            return plain(value, locale);
        QString pattern = object.pattern;
        if (pattern.isEmpty()) {
            const QString date = longYear(locale.dateFormat(QLocale::ShortFormat));
            const QString time = locale.timeFormat(QLocale::ShortFormat);
            pattern = object.format == F::Date ? date
                : object.format == F::Time     ? time
                                               : date + u' ' + time;
        }
        return locale.toString(dt, pattern);
    }
    }
    return plain(value, locale);
}

} // namespace korvo::core

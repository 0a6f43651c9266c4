/*
 * Holds the article editor's rules as free functions over plain values and records: required-field
 * checks, parsing of typed prices, the price plausibility warning, the status line, price and unit
 * display, toolbar sizing and read-only access. Typed numbers go through typedNumber, which
 * accepts either decimal separator, before they are compared or clamped to the Money range.
 * RememberedArticle carries copied fields from one article record into a cursor that is editing or
 * inserting.
 */
#include "core/articles/articlerules.h"

#include "core/articles/articlemessages.h"
#include "core/data/cursor.h"
#include "core/data/record.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core::articlerules {

namespace {

// True for an empty text as well, so isBlankValue treats empty and all-space values alike.
bool onlyBlanks(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

// The largest amount a currency value holds, in whole euro.
constexpr double kMaxEuro = 9.0e14;

// A number typed into an edit: either decimal separator; empty is 0.
std::optional<double> typedNumber(const QString &text)
{
    // Example: " 1,5 " gives 1.5; an empty or all-space text gives 0; "abc" or an infinite value
    // gives nullopt.
    QString s = text.trimmed();
    if (s.isEmpty())
        return 0.0;
    s.replace(u',', u'.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<Money> typedMoney(const QString &text)
{
    const std::optional<double> d = typedNumber(text);
    if (!d)
        return std::nullopt;
    // Kept within the range of the fixed-point value.
    return Money::fromDouble(std::clamp(*d, -kMaxEuro, kMaxEuro));
}

} // namespace

bool isMissingText(const QString &text)
{
    // Exactly one space counts as missing; two spaces do not, unlike isBlankValue.
    return text.isEmpty() || text == " "_L1;
}

bool isBlankValue(const QVariant &value)
{
    return value.isNull() || onlyBlanks(value.toString());
}

bool namesSeveralSuppliers(const QString &supplierText)
{
    return supplierText.contains(u',');
}

bool isPriceInRange(const QString &typedPrice)
{
    // A text that does not parse passes here; only a parsed number beyond kMaxEuro in either
    // direction fails.
    const std::optional<double> d = typedNumber(typedPrice);
    return !d || std::abs(*d) <= kMaxEuro;
}

bool priceNeedsWarning(const QString &typedPrice, const QString &typedPackingUnit, qint64 priceUnit)
{
    // Only a price per piece is checked. A price that does not parse counts as a default Money,
    // and a packing unit that does not parse counts as 1. A packing unit of 50 or more always
    // warns, whatever the price.
    if (priceUnit != 1)
        return false;
    const Money price = typedMoney(typedPrice).value_or(Money());
    bool ok = false;
    qint64 v = typedPackingUnit.trimmed().toLongLong(&ok);
    if (!ok)
        v = 1;
    if (v >= 50)
        return true;
    // Wide enough for any price times any packing unit typed.
    const __int128 total = __int128(price.units()) * v;
    if (v >= 11 && total > 5000 * 10000)
        return true;
    return total > 9999 * 10000;
}

QString priceWarningTitle()
{
    return messages::priceCheckTitle();
}

QStringList priceWarningLines()
{
    return {QString(),
            QString(),
            messages::priceCheckPerHundred(),
            QString(),
            messages::priceCheckMustBeEntered(),
            QString(),
            QString(),
            messages::priceCheckHowToChange()};
}

OrderEnter orderQuantityEnter(const QString &text)
{
    // A text shorter than kScanLength saves; kScanLength characters or more triggers a withdrawal.
    return text.size() < kScanLength ? OrderEnter::Save : OrderEnter::Withdraw;
}

QList<int> orderBoxSlideOffsets(int normalHeight)
{
    QList<int> offsets;
    // Example: normalHeight 20 gives a target of 46, and steps of 21, 20 and then 19 give 21, 41
    // and 46, the last clamped to the target. The step shrinks by one each time but not below 4. A
    // height of 0 or less gives an empty list.
    const int target = int(std::lround(2.3 * normalHeight));
    int offset = 0;
    int step = 21;
    while (offset < target) {
        offset = std::min(offset + step, target);
        offsets.append(offset);
        step = std::max(step - 1, 4);
    }
    return offsets;
}

bool isInBacklog(const QDate &ldatum, const QDate &bdatum, const QDate &today)
{
    if (!ldatum.isValid() || !bdatum.isValid())
        return false;
    // Both dates must be valid; LDatum must lie after the fixed cutoff and Bdatum within the 365
    // days before today.
    return ldatum > QDate(1999, 11, 30) && bdatum > today.addDays(-365);
}

StatusLine statusLine(const Record &article, const QDate &today)
{
    StatusLine line;
    const QDate bdatum = article.date(u"Bdatum");
    line.lastOrder = bdatum.isValid() ? QLocale().toString(bdatum, QLocale::ShortFormat)
                                      : messages::lastOrderUnknown();
    line.backlog = isInBacklog(article.date(u"LDatum"), bdatum, today);
    // A backlog line shows only the backlog text; the delivery time is left out.
    if (line.backlog) {
        line.text = messages::stillInBacklog();
        return line;
    }
    const QVariant leadDays = article.value(u"Auftrag");
    // Auftrag is shown as the lead time in days; the text after the caption is cut to 25
    // characters.
    const QString appended =
        leadDays.isNull() ? u" ?      "_s : messages::deliveryDays(leadDays.toString());
    line.text = messages::lastDeliveryTime() + appended.left(25);
    return line;
}

std::optional<QString> priceCaption(qint64 priceUnit)
{
    if (priceUnit == 1)
        return messages::pricePerPiece();
    if (priceUnit == 100)
        return messages::pricePerHundred();
    return std::nullopt;
}

QString priceText(const QVariant &price, QChar decimalPoint)
{
    if (price.isNull())
        return QString();
    const Money m = Money::fromVariant(price);
    // Fewer places when trailing digits are zero: 12300 units shows 2 places, 12340 shows 3 and
    // 12345 shows 4.
    const int places = m.units() % 100 == 0 ? 2 : m.units() % 10 == 0 ? 3 : 4;
    return m.toString(places, decimalPoint);
}

int unitIndex(const QVariant &unitCode)
{
    if (unitCode.isNull())
        return -1;
    bool ok = false;
    const qint64 code = unitCode.toLongLong(&ok);
    // Codes 1..10 map to list indexes 0..9, so 3 gives 2; null, non-numeric or out-of-range codes
    // give -1, so 11 gives -1.
    return ok && code >= 1 && code <= 10 ? int(code - 1) : -1;
}

int toolbarFontSize(int smallFontSize, int pageWidth)
{
    if (pageWidth > 1200)
        return 10;
    if (pageWidth > 950)
        return 9;
    return smallFontSize;
}

int toolbarGap(int pageHeight)
{
    // Example: a height of 550 gives 10; 300 gives 5, raised to 8; 1500 gives 27, cut to 20.
    return std::clamp(pageHeight / 55, 8, 20);
}

bool isShownPicture(const QString &fileName)
{
    // Compares the upper-cased name, so the match ignores case and "a.png" counts.
    const QString upper = fileName.toUpper();
    for (const auto ext : {".BMP"_L1, ".PNG"_L1, ".WMF"_L1, ".JPG"_L1}) {
        if (upper.endsWith(ext))
            return true;
    }
    return false;
}

bool isReadOnly(bool accessControlEnabled, AccessLevel level)
{
    return accessControlEnabled && level < AccessLevel::Maintenance;
}

RememberedArticle RememberedArticle::fromRecord(const Record &article)
{
    RememberedArticle r;
    for (std::size_t i = 0; i < kCopiedTexts.size(); ++i)
        r.texts[i] = article.text(kCopiedTexts[i]).left(kTextWidth);
    r.price = article.money(u"Preis");
    const auto numberOrOne = [&](QStringView field) {
        // A null VPE, PE or BE becomes 1.
        return article.isNull(field) ? qint64(1) : article.integer(field);
    };
    r.packingUnit = numberOrOne(u"VPE");
    r.priceUnit = numberOrOne(u"PE");
    r.quantityUnit = numberOrOne(u"BE");
    r.filled = true;
    return r;
}

bool RememberedArticle::writeInto(Cursor &articles) const
{
    // Writing needs an edit or insert state; in Browse nothing is written.
    if (articles.state() == Cursor::State::Browse)
        return false;
    // An older table may lack some of the fields; those are left out.
    const TableInfo &layout = articles.layout();
    const auto put = [&](QStringView field, const QVariant &value) {
        return !layout.contains(field) || articles.setValue(field, value);
    };
    for (std::size_t i = 0; i < kCopiedTexts.size(); ++i) {
        // Stops at the first setValue that fails, with the fields before it already set; a field
        // the layout lacks counts as written.
        if (!put(kCopiedTexts[i], texts[i]))
            return false;
    }
    return put(u"Preis", price.toDouble()) && put(u"VPE", packingUnit) && put(u"PE", priceUnit)
        && put(u"BE", quantityUnit);
}

} // namespace korvo::core::articlerules

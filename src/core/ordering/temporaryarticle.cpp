#include "core/ordering/temporaryarticle.h"

#include "core/data/database.h"
#include "core/ordering/orderingmessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Text cut to the width of a bank1 field, so that a long entry is stored rather than refused.
QString cut(Database &db, const QString &field, const QString &text)
{
    for (const FieldInfo &f : db.fields(u"bank1"_s)) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return f.width > 0 ? text.left(f.width) : text;
    }
    return text;
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Menge is a 32-bit whole number in both databases.
constexpr qint64 largestQuantity = std::numeric_limits<qint32>::max();

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The price text as a number, commas read as points; nothing when it is not a finite number.
std::optional<double> priceNumber(const QString &text)
{
    QString price = text.trimmed();
    price.replace(u',', u'.');
    bool ok = false;
    const double value = price.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<QString> temporaryArticleProblem(const TemporaryArticleInput &input)
{
    // A quantity too long for a 64-bit number is still a whole number, only far too large.
    const QString quantity = input.quantity.trimmed();
    const bool digits = !quantity.isEmpty()
        && std::all_of(quantity.cbegin() + (quantity.startsWith(u'-') || quantity.startsWith(u'+')),
                       quantity.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const std::optional<qint64> n = wholeNumber(quantity);
    if ((digits && !n) || (n && (*n < 1 || *n > largestQuantity)))
        return messages::temporaryQuantityOutOfRange(largestQuantity);
    if (const std::optional<double> price = priceNumber(input.price);
        price && !Money::fromPrice(*price))
        return messages::temporaryPriceTooLarge(Money::largestPrice().toString(4, u','));
    return std::nullopt;
}

TemporaryArticle parseTemporaryArticle(const TemporaryArticleInput &input)
{
    TemporaryArticle a;
    const std::optional<qint64> quantity = wholeNumber(input.quantity);
    a.quantity = quantity && *quantity >= 1 && *quantity <= largestQuantity ? *quantity : 1;
    a.article = input.article;
    a.partNumber = input.partNumber;
    // "inf", "nan" and numbers too large to store are no price either.
    const std::optional<double> price = priceNumber(input.price);
    a.price = price ? Money::fromPrice(*price).value_or(Money()) : Money();
    a.quantityUnit = input.metres ? 2 : 1;
    a.priceUnit = input.perHundred ? 100 : 1;
    return a;
}

std::optional<bool> addTemporaryArticle(Database &db, const TemporaryArticle &article,
                                        const QString &supplier, const QDate &today)
{
    if (article.article.isEmpty())
        return false;
    const QString date = today.toString(Qt::ISODate);
    auto added = db.execChange(
        u"INSERT INTO bank1 (Menge, Auftrag, Bdatum, LDatum, Artikel, Bestnr, Preis,"
        " LFirma, BE, PE, VPE, LMenge, Nmenge, Mindest, Bestand)"
        " VALUES (?, 'xx', ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, 0, 0)"_s,
        {article.quantity, date, date, cut(db, u"Artikel"_s, article.article),
         textOrNull(cut(db, u"Bestnr"_s, article.partNumber)), article.price.toDouble(),
         textOrNull(cut(db, u"LFirma"_s, supplier)), article.quantityUnit, article.priceUnit});
    if (!added)
        return std::nullopt;
    return *added > 0;
}

} // namespace korvo::core

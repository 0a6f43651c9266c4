/*
 * Reads the lines of the basket (bank1), the backlog (rstand) and the yearly archives into
 * OrderLine values and decides which of them an order list shows. readOrderLines selects a fixed
 * set of columns and substitutes NULL for any column a table lacks, so every result has the same
 * column positions. OrderListFilter::accepts then applies the list mode, the normalised
 * containment terms and the archive checks to one line at a time. listOrderLines, acceptedLines
 * and suppliersOfOrder run that filter over the read lines. orderLineValue, orderSum and
 * orderSumText compute and format the values the order letter prints, and clipboardText renders
 * lines as tab-separated text.
 */
#include "core/ordering/orderlist.h"

#include "core/articles/articlemessages.h"
#include "core/articles/searchtext.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/ordering/desktoplists.h"
#include "core/printing/valueformatter.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Stands for a null field in every comparison, so that a null field never matches a term.
const QString noMatchMarker = u"Xy6y"_s;

// The Mindest value that marks a line for the OutsidePriceFilter check; accepts compares it with
// line.minimum, where a null Mindest counts as 0 and so is never marked.
constexpr qint64 archiveCheckMark = 12345;

// A line held back in the database carries exactly "n" in Auftrag; null or any other text is not
// held back.
bool isHeldBack(const std::optional<QString> &order)
{
    return order && *order == u"n"_s;
}

std::optional<QString> optionalText(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// Integer conversion comes first. A value that only converts as a double is truncated towards
// zero, so 2.7 becomes 2 and -2.7 becomes -2; text that converts neither way reads as null.
std::optional<qint64> optionalNumber(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<qint64>(qint64(d)) : std::nullopt;
}

// A date column may arrive as QDate or as text. Text is cut to its first ten characters, so a
// date-time keeps only its ISO date part; an invalid date reads as null.
std::optional<QDate> optionalDate(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    const QDate d = v.typeId() == QMetaType::QDate
        ? v.toDate()
        : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

} // namespace

// Worked example: Preis 2.50 × Menge 4 = 10.00, and PE 10 gives 1.00; a PE of 0, a negative PE or
// a null PE divides by 1. Only the multiplication sets tooLarge. A missing Preis or Menge returns
// nothing and leaves *tooLarge untouched, so callers start it at false.
std::optional<Money> orderLineValue(const OrderLine &line, bool *tooLarge)
{
    if (!line.price || !line.quantity)
        return std::nullopt;
    const std::optional<Money> product = line.price->times(*line.quantity);
    if (!product) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    const qint64 unit = line.priceUnit && *line.priceUnit > 0 ? *line.priceUnit : 1;
    return product->dividedBy(unit);
}

OrderListFilter::OrderListFilter(OrderListMode mode, bool withoutSpecials)
    : m_mode(mode)
    , m_withoutSpecials(withoutSpecials)
{ }

// setSupplier normalises the supplier; an empty supplier leaves the term empty, which matches
// every line.
OrderListFilter OrderListFilter::forOrder(const QString &supplier, bool withoutSpecials)
{
    OrderListFilter filter(OrderListMode::Order, withoutSpecials);
    filter.setSupplier(supplier);
    return filter;
}

// Every term and every compared field passes through here, so the withoutSpecials choice applies
// to both sides alike.
QString OrderListFilter::normalized(const QString &text) const
{
    return normalizedSearchText(text, m_withoutSpecials);
}

void OrderListFilter::setSupplier(const QString &supplier)
{
    m_supplier = normalized(supplier);
}
void OrderListFilter::setArticle(const QString &article)
{
    m_article = normalized(article);
}
void OrderListFilter::setOrderNumber(const QString &term)
{
    m_orderNumber = normalized(term);
}
void OrderListFilter::setRequester(const QString &term)
{
    m_requester = normalized(term);
}
void OrderListFilter::setCommission(const QString &term)
{
    m_commission = normalized(term);
}
void OrderListFilter::setCostCentre(const QString &term)
{
    m_costCentre = normalized(term);
}

// Either bound may be an invalid QDate, which leaves that side of the range open in accepts.
void OrderListFilter::setDateRange(const QDate &from, const QDate &to)
{
    m_from = from;
    m_to = to;
}

// A null field becomes the no-match marker rather than an empty string; matches also keeps null
// out on its own.
QString OrderListFilter::comparisonText(const std::optional<QString> &field) const
{
    return field ? normalized(*field) : noMatchMarker;
}

bool OrderListFilter::matches(const QString &term, const std::optional<QString> &field) const
{
    // The marker stands for null, but a term such as "X" or "6" is part of the marker text
    // itself: a null field is therefore kept out explicitly.
    return term.isEmpty() || (field && comparisonText(field).contains(term));
}

// Null Menge and LMenge count as 0. A backlog line with Menge 5 and LMenge 3 is listed, one with 5
// and 5 belongs to the archive list, and an order line with null Menge is never listed.
bool OrderListFilter::accepts(const OrderLine &line) const
{
    const qint64 quantity = line.quantity.value_or(0);
    const qint64 received = line.received.value_or(0);
    switch (m_mode) {
    case OrderListMode::Backlog:
        if (quantity <= received)
            return false;
        break;
    case OrderListMode::Archive:
        if (quantity != received)
            return false;
        break;
    case OrderListMode::Order:
        // A line is held back either in the database (Auftrag "n") or only in memory through
        // setHeldBack; both keep it out of the order.
        if (quantity <= 0 || isHeldBack(line.order) || m_heldBack.contains(line.key))
            return false;
        break;
    }

    // Containment, not equality: an order at "AB" also lists the lines of "ABC GmbH", and an
    // article with several suppliers in LFirma is listed under each of them.
    if (!matches(m_supplier, line.supplier) || !matches(m_article, line.article))
        return false;
    // The containment test has already passed at this point. This second test demands that one
    // comma-split LFirma name, once normalised, equals the term, so "AB" no longer lists "ABC
    // GmbH".
    if (m_supplierExact && !m_supplier.isEmpty()) {
        const QStringList names = desktoplists::splitSuppliers(line.supplier.value_or(QString()));
        if (std::none_of(names.cbegin(), names.cend(),
                         [this](const QString &name) { return normalized(name) == m_supplier; }))
            return false;
    }

    if (m_mode == OrderListMode::Archive) {
        // An old archive has no delivery date to compare: none of its lines is in a range.
        if (m_legacyArchive)
            return false;
        // A line without LDatum is dated m_today, which defaults to the day the filter was built,
        // so the line falls in any range that includes that day.
        const QDate delivered = line.deliveryDate.value_or(m_today);
        if ((m_from.isValid() && delivered < m_from) || (m_to.isValid() && delivered > m_to))
            return false;
    }

    // The order form ignores these four terms even when they are set.
    if (m_mode != OrderListMode::Order) {
        // Old archives have no Besteller, Komm and KST: they read as null.
        const auto legacy = [this](const std::optional<QString> &field) {
            return m_legacyArchive ? std::nullopt : field;
        };
        if (!matches(m_orderNumber, line.order) || !matches(m_requester, legacy(line.requester))
            || !matches(m_commission, legacy(line.commission))
            || !matches(m_costCentre, legacy(line.costCentre)))
            return false;
    }

    // The checks run last, after every term and date test; WithoutPrice counts a null Preis as
    // zero.
    switch (m_check) {
    case ArchiveCheck::None:
        return true;
    case ArchiveCheck::WithoutPrice:
        return line.price.value_or(Money()) == Money();
    case ArchiveCheck::OutsidePriceFilter:
        return line.minimum.value_or(0) == archiveCheckMark;
    }
    return true;
}

// Returns nothing, with the database's last error copied into *error, when the table info or the
// query fails; an empty table yields an empty list.
std::optional<QList<OrderLine>> readOrderLines(Database &db, const QString &table, QString *error,
                                               bool basketOnly)
{
    const auto fail = [&]() -> std::optional<QList<OrderLine>> {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    };
    const auto info = db.tableInfo(table);
    if (!info)
        return fail();
    const Dialect &d = db.dialect();
    static const QStringList wanted = {
        u"Artikel"_s, u"Bestnr"_s, u"Auftrag"_s, u"LFirma"_s, u"Besteller"_s,
        u"Komm"_s,    u"KST"_s,    u"Menge"_s,   u"LMenge"_s, u"Mindest"_s,
        u"PE"_s,      u"BE"_s,     u"Preis"_s,   u"LDatum"_s,
    };
    // Column 0 is the dialect's record key expression, and columns 1 to 14 follow the order of
    // wanted. A missing column is selected as literal NULL, so the value indices below stay the
    // same for every table.
    QStringList columns = {d.keyExpression(*info)};
    for (const QString &name : wanted)
        columns.append(info->indexOf(name) >= 0 ? d.quote(name) : u"NULL"_s);
    // Only bank1, compared without case, sorts by Artikel without case and then by key, which
    // gives a stable order; every other table sorts by key alone.
    const bool basket = info->name.compare(u"bank1"_s, Qt::CaseInsensitive) == 0;
    const QString orderBy =
        basket ? d.orderNoCase(d.quote(u"Artikel"_s)) + u", "_s + columns.first() : columns.first();
    // The Menge > 0 condition is added only when the column exists; a table without Menge is read
    // whole.
    const QString where =
        basketOnly && info->indexOf(u"Menge") >= 0 ? u" WHERE Menge > 0"_s : QString();
    auto q = db.exec(u"SELECT %1 FROM %2%3 ORDER BY %4"_s.arg(columns.join(u", "_s),
                                                              d.quote(info->name), where, orderBy));
    if (!q)
        return fail();
    QList<OrderLine> lines;
    while (q->next()) {
        OrderLine l;
        // QVariant::toLongLong gives 0 for a key that cannot convert.
        l.key = q->value(0).toLongLong();
        l.article = optionalText(q->value(1));
        l.partNumber = optionalText(q->value(2));
        l.order = optionalText(q->value(3));
        l.supplier = optionalText(q->value(4));
        l.requester = optionalText(q->value(5));
        l.commission = optionalText(q->value(6));
        l.costCentre = optionalText(q->value(7));
        l.quantity = optionalNumber(q->value(8));
        l.received = optionalNumber(q->value(9));
        l.minimum = optionalNumber(q->value(10));
        l.priceUnit = optionalNumber(q->value(11));
        l.quantityUnit = optionalNumber(q->value(12));
        // Preis is converted only when it is not null, so a null price stays empty rather than
        // zero, and orderLineValue treats it as giving no value.
        if (!q->value(13).isNull())
            l.price = Money::fromVariant(q->value(13));
        l.deliveryDate = optionalDate(q->value(14));
        lines.append(l);
    }
    return lines;
}

QList<OrderLine> acceptedLines(const QList<OrderLine> &lines, const OrderListFilter &filter)
{
    QList<OrderLine> accepted;
    for (const OrderLine &line : lines) {
        if (filter.accepts(line))
            accepted.append(line);
    }
    return accepted;
}

KeyedResult listOrderLines(Database &db, const QString &table, const OrderListFilter &filter)
{
    QString error;
    // The order list reads only Menge > 0 lines, which accepts would reject anyway.
    const auto lines = readOrderLines(db, table, &error, filter.mode() == OrderListMode::Order);
    if (!lines)
        return KeyedResult::failure(error);
    // A table that lacks Besteller, Komm or KST is compared as an archive of 2008 or earlier.
    OrderListFilter effective = filter;
    // readOrderLines already read the missing columns as NULL, but the filter must also know the
    // table is legacy for its date range and fields. If this lookup fails, the filter is used
    // unchanged.
    if (const auto info = db.tableInfo(table)) {
        for (const auto field : {u"Besteller", u"Komm", u"KST"}) {
            if (info->indexOf(QStringView(field)) < 0)
                effective.setLegacyArchive(true);
        }
    }
    KeyedResult result;
    for (const OrderLine &line : *lines) {
        if (effective.accepts(line))
            result.keys.append(line.key);
    }
    return result;
}

QStringList suppliersOfOrder(const QList<OrderLine> &lines, const OrderListFilter &filter)
{
    QSet<QString> names;
    for (const OrderLine &line : lines) {
        if (!filter.accepts(line))
            continue;
        // LFirma may name several suppliers. Each name is trimmed and kept when its normalised
        // text contains the term, so one line can add two names, and the set collapses repeats
        // across lines.
        for (const QString &name :
             desktoplists::splitSuppliers(line.supplier.value_or(QString()))) {
            const QString trimmed = name.trimmed();
            if (!trimmed.isEmpty()
                && filter.comparisonText(trimmed).contains(filter.supplierTerm()))
                names.insert(trimmed);
        }
    }
    // Sorting without case gives a list order that does not depend on the QSet's hash order.
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort(Qt::CaseInsensitive);
    return sorted;
}

// A line without Preis or Menge adds nothing. One overflowing line or an overflowing running total
// makes the whole result nothing, so a partial sum is never returned.
std::optional<Money> orderSum(const QList<OrderLine> &lines)
{
    Money sum;
    for (const OrderLine &line : lines) {
        bool tooLarge = false;
        const std::optional<Money> value = orderLineValue(line, &tooLarge);
        if (tooLarge)
            return std::nullopt;
        if (!value)
            continue;
        const std::optional<Money> added = sum.plus(*value);
        if (!added)
            return std::nullopt;
        sum = *added;
    }
    return sum;
}

QString orderSumText(Money sum)
{
    return orderSumText(sum, ValueFormatter::reportLocale());
}

QString orderSumText(Money sum, const QLocale &locale)
{
    // Worked example: 123456.78 has 6 digits before the point, so scale = 10^(7−6) = 10 and
    // round(1234567.8)/10 = 123456.8, printed with 2 decimals as 123456.80. Zero skips this step
    // because log10(0) is undefined.
    double value = sum.toDouble();
    if (value != 0.0) {
        const int digits = int(std::floor(std::log10(std::abs(value)))) + 1;
        const double scale = std::pow(10.0, 7 - digits);
        value = std::round(value * scale) / scale;
    }
    return locale.toCurrencyString(value, locale.currencySymbol(), 2);
}

std::optional<int> releaseHeldBackLines(Database &db)
{
    // Only bank1 is changed, and only rows whose Auftrag is exactly "n".
    return db.execChange(u"UPDATE bank1 SET Auftrag = NULL WHERE Auftrag = 'n'"_s);
}

QString clipboardText(const QList<OrderLine> &lines, const QLocale &locale)
{
    QString text;
    // A unit other than pieces and metres has no text of its own: the previous line's is used.
    QString unit;
    for (const OrderLine &line : lines) {
        if (line.quantity) {
            // Null BE gives five spaces, and BE 1 and 2 give the pieces and metres cells. Any
            // other value keeps the unit from the last line that set one, which is empty before
            // the first.
            if (!line.quantityUnit)
                unit = u"     "_s;
            else if (*line.quantityUnit == 1)
                unit = messages::piecesCell();
            else if (*line.quantityUnit == 2)
                unit = messages::metresCell();
            // Menge is right-aligned to width 3, so 7 prints as "  7". A line without Menge prints
            // no quantity or unit and starts directly with the tab.
            text += u"%1"_s.arg(*line.quantity, 3) + unit;
        }
        text += u'\t' + line.article.value_or(QString()) + u'\t'
            + line.partNumber.value_or(QString()) + u'\t';
        const auto value = orderLineValue(line);
        // The line value has 2 decimals and the locale's decimal point character, right-aligned to
        // width 5; it is "0" when Preis or Menge is missing.
        text += value ? u"%1"_s.arg(value->toString(2, locale.decimalPoint().at(0)), 5) : u"0"_s;
        // Each line ends with a carriage return only, with no line feed.
        text += u'\r';
    }
    return text;
}

} // namespace korvo::core

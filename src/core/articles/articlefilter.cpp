/*
 * Turns one article record into ArticleFacts and decides whether the session's filter accepts it.
 * Positions::of looks up the source fields' indexes in a table layout once. from() reads those
 * fields into normalised text: the nine searched fields, each followed by kSeparator, plus the
 * barcode, Data1..Data5 and a few flags. ArticleFilter copies the filter state and data check when
 * it is made. accepts() runs the technical-data search alone when that is on, and otherwise the
 * text search or the other searches. The search index can call these parts itself on facts it has
 * stored.
 */
#include "core/articles/articlefilter.h"

#include "core/articles/searchtext.h"
#include "core/data/record.h"
#include "core/shell/config.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// The order must match the ArticleFacts::Field enum, since field(f) picks segment number f of
// text; sourceFields() lists the fields in this order too.
constexpr QStringView kSearchedFields[ArticleFacts::FieldCount] = {
    u"Artikel", u"Bestnr",     u"HFirma",   u"LFirma",     u"Bemerkung",
    u"Gruppe",  u"Lagerplatz", u"Maschine", u"Identnummer"};
constexpr QStringView kDataFields[5] = {u"Data1", u"Data2", u"Data3", u"Data4", u"Data5"};

// An inventory term is empty (any value) or occurs in the field. A null field holds
// nothing, so a term never matches it.
bool termMatches(const QString &term, QStringView field)
{
    return term.isEmpty() || field.contains(term);
}

} // namespace

ArticleFacts::Positions ArticleFacts::Positions::of(const TableInfo &layout)
{
    Positions at;
    for (int i = 0; i < FieldCount; ++i)
        at.searched[i] = layout.indexOf(kSearchedFields[i]);
    for (int i = 0; i < 5; ++i)
        at.data[i] = layout.indexOf(kDataFields[i]);
    at.barcode = layout.indexOf(u"Barcode");
    at.bestand = layout.indexOf(u"Bestand");
    at.auftrag = layout.indexOf(u"Auftrag");
    at.preis = layout.indexOf(u"Preis");
    at.startdatum = layout.indexOf(u"Startdatum");
    at.enddatum = layout.indexOf(u"Enddatum");
    return at;
}

// Resolves the positions from this record's own layout on every call; a long pass should resolve
// Positions once and call the other overload.
ArticleFacts ArticleFacts::from(const Record &article, bool withoutSpecials)
{
    return from(article, Positions::of(article.layout()), withoutSpecials);
}

namespace {

// An empty text counts as null, as everywhere in Korvo.
bool isBlank(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

ArticleFacts ArticleFacts::from(const Record &article, const Positions &at, bool withoutSpecials)
{
    ArticleFacts f;
    qsizetype size = 0;
    // Each field is normalised into its own slot first, so the summed length (one extra for each
    // separator) can reserve text once. A null field stays an empty part but still gets its
    // separator, so text always holds nine separators: Artikel "abc" with all the rest null gives
    // "abc" followed by nine separators.
    QString parts[FieldCount];
    for (int i = 0; i < FieldCount; ++i) {
        const QVariant &v = article.value(at.searched[i]);
        if (!v.isNull())
            parts[i] = normalizedSearchText(v.toString(), withoutSpecials);
        size += parts[i].size() + 1;
    }
    f.text.reserve(size);
    for (const QString &p : parts) {
        f.text += p;
        f.text += QChar(kSeparator);
    }

    const QVariant &barcode = article.value(at.barcode);
    if (!barcode.isNull())
        f.barcode = normalizedSearchText(barcode.toString(), withoutSpecials);

    // Data keeps the stored text, not normalised. A blank value adds only its separator; when all
    // five are blank, data stays empty, so dataField() finds no segment and returns an empty view.
    bool anyData = false;
    QString data;
    for (int i = 0; i < 5; ++i) {
        const QVariant &v = article.value(at.data[i]);
        if (!isBlank(v)) {
            anyData = true;
            data += v.toString();
        }
        data += QChar(kSeparator);
    }
    if (anyData)
        f.data = data;

    const QVariant &bestand = article.value(at.bestand);
    // A null stock counts as 0, which the inventory view treats like no stock.
    f.bestand = bestand.isNull() ? 0 : bestand.toLongLong();
    const QVariant &auftrag = article.value(at.auftrag);
    // Any other Auftrag text leaves the marker at None.
    if (!auftrag.isNull()) {
        const QString a = auftrag.toString();
        if (a == "xxx"_L1)
            f.marker = Marker::Excluded;
        else if (a == kPriceCheckMark)
            f.marker = Marker::PriceCheck;
    }
    const QVariant &preis = article.value(at.preis);
    // A blank price (null or empty text) gives false, so only a price stored as 0 counts as
    // unpriced.
    f.priceZero = !isBlank(preis) && Money::fromVariant(preis).units() == 0;
    f.issued = !isBlank(article.value(at.startdatum)) && isBlank(article.value(at.enddatum));
    return f;
}

QStringList ArticleFacts::sourceFields()
{
    QStringList fields;
    for (QStringView f : kSearchedFields)
        fields.append(f.toString());
    fields << u"Barcode"_s;
    for (QStringView f : kDataFields)
        fields.append(f.toString());
    fields << u"Bestand"_s << u"Auftrag"_s << u"Preis"_s << u"Startdatum"_s << u"Enddatum"_s;
    return fields;
}

// Skips index separators, then returns the text up to the next one; when the string runs out
// first, the result is an empty view. For "a", separator, "b", separator: index 1 gives "b" and
// index 2 gives empty.
QStringView ArticleFacts::segment(const QString &joined, int index)
{
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype end = joined.indexOf(QChar(kSeparator), start);
        if (end < 0)
            return {};
        start = end + 1;
    }
    const qsizetype end = joined.indexOf(QChar(kSeparator), start);
    if (end < 0)
        return {};
    return QStringView(joined).mid(start, end - start);
}

bool ArticleFacts::textContains(QStringView term) const
{
    return !term.isEmpty() && text.contains(term);
}

ArticleFilter::ArticleFilter(const FilterState &state, DataCheck check, bool withoutSpecials)
    : m_state(state)
    , m_dataCheck(check)
    , m_withoutSpecials(withoutSpecials)
{ }

ArticleFilter::ArticleFilter(const Session &session, const Config &config)
    : ArticleFilter(session.filter(), session.dataCheck(),
                    config.optionFlags().searchWithoutSpecials)
{ }

QString ArticleFilter::secondTerm() const
{
    // An empty second term narrows nothing.
    return m_state.secondTerm.value_or(QString());
}

// The barcode must equal the first term as a whole, while the searched fields need only contain
// it.
bool ArticleFilter::textMatches(const ArticleFacts &a) const
{
    const QString &term = m_state.firstTerm;
    if (term.isEmpty() || a.marker == ArticleFacts::Marker::Excluded)
        return false;
    if (a.barcode != term && !a.textContains(term))
        return false;
    // The second term is never compared with the barcode.
    const QString second = secondTerm();
    return second.isEmpty() || a.textContains(second);
}

bool ArticleFilter::dataMatches(const ArticleFacts &a) const
{
    // Empty wanted values are skipped, so with all five empty every article passes.
    for (int i = 1; i <= 5; ++i) {
        const QString &wanted = m_state.technicalValues[i - 1];
        if (!wanted.isEmpty() && a.dataField(i) != wanted)
            return false;
    }
    return true;
}

bool ArticleFilter::inventoryMatches(const ArticleFacts &a) const
{
    // Stock of 0 or below hides the article unless the zero-stock option is on. A null field is an
    // empty segment, so any non-empty term for it fails.
    if (a.bestand <= 0 && !m_state.inventoryWithZeroStock)
        return false;
    return termMatches(m_state.inventorySupplier, a.field(ArticleFacts::LFirma))
        && termMatches(m_state.inventoryRemark, a.field(ArticleFacts::Bemerkung))
        && termMatches(m_state.inventoryPlace, a.field(ArticleFacts::Lagerplatz))
        && termMatches(m_state.inventoryGroup, a.field(ArticleFacts::Gruppe))
        && termMatches(m_state.inventoryMachine, a.field(ArticleFacts::Maschine));
}

bool ArticleFilter::othersOn() const
{
    return m_dataCheck == DataCheck::ArticlesWithoutPrice
        || m_dataCheck == DataCheck::ArticlePricePlausibility || m_state.inventoryView
        || m_state.issueList;
}

bool ArticleFilter::othersReadText() const
{
    return m_state.inventoryView;
}

bool ArticleFilter::otherMatches(const ArticleFacts &a) const
{
    // Excluded articles are kept out of the two data checks only; they can still appear in the
    // inventory view and the issue list.
    const bool searchable = a.marker != ArticleFacts::Marker::Excluded;
    if (searchable && m_dataCheck == DataCheck::ArticlePricePlausibility
        && a.marker == ArticleFacts::Marker::PriceCheck)
        return true;
    if (searchable && m_dataCheck == DataCheck::ArticlesWithoutPrice && a.priceZero)
        return true;
    if (m_state.inventoryView && inventoryMatches(a))
        return true;
    return m_state.issueList && a.issued;
}

bool ArticleFilter::accepts(const ArticleFacts &a) const
{
    // The technical-data search replaces every other search, text and others alike.
    if (m_state.technicalSearch)
        return dataMatches(a);
    return textMatches(a) || otherMatches(a);
}

bool ArticleFilter::accepts(const Record &article) const
{
    return accepts(ArticleFacts::from(article, m_withoutSpecials));
}

Cursor::Predicate ArticleFilter::predicate() const
{
    // Captures a copy of the filter, so later changes to the session do not alter a predicate
    // already handed to a cursor.
    return [filter = *this](const Record &r) { return filter.accepts(r); };
}

} // namespace korvo::core

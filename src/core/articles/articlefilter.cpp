#include "core/articles/articlefilter.h"

#include "core/articles/ohnel.h"
#include "core/data/record.h"
#include "core/shell/config.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

constexpr QStringView kSearchedFields[ArticleFacts::FieldCount] = {
    u"Artikel", u"Bestnr", u"HFirma", u"LFirma", u"Bemerkung",
    u"Gruppe", u"Lagerplatz", u"Maschine", u"Identnummer"};
constexpr QStringView kDataFields[5] = {u"Data1", u"Data2", u"Data3", u"Data4", u"Data5"};

// An inventory term is empty (any value) or occurs in the field. A null field holds
// nothing, so a term never matches it.
bool termMatches(const QString &term, QStringView field)
{
    return term.isEmpty() || field.contains(term);
}

} // namespace

ArticleFacts ArticleFacts::from(const Record &article, bool withoutSpecials)
{
    ArticleFacts f;
    qsizetype size = 0;
    QString parts[FieldCount];
    for (int i = 0; i < FieldCount; ++i) {
        const QVariant &v = article.value(kSearchedFields[i]);
        if (!v.isNull())
            parts[i] = ohneL(v.toString(), withoutSpecials);
        size += parts[i].size() + 1;
    }
    f.text.reserve(size);
    for (const QString &p : parts)
        f.text += p + QChar(kSeparator);

    const QVariant &barcode = article.value(u"Barcode");
    if (!barcode.isNull())
        f.barcode = ohneL(barcode.toString(), withoutSpecials);

    bool anyData = false;
    QString data;
    for (QStringView field : kDataFields) {
        const QString v = article.text(field);
        anyData = anyData || !v.isEmpty();
        data += v + QChar(kSeparator);
    }
    if (anyData)
        f.data = data;

    f.bestand = article.integer(u"Bestand");
    const QString auftrag = article.text(u"Auftrag");
    if (auftrag == "xxx"_L1)
        f.marker = Marker::Excluded;
    else if (auftrag == "a1x2y3"_L1)
        f.marker = Marker::PriceCheck;
    const QVariant &preis = article.value(u"Preis");
    f.priceZero = !preis.isNull() && Money::fromVariant(preis).units() == 0;
    f.issued = !article.isNull(u"Startdatum") && article.isNull(u"Enddatum");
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

ArticleFilter::ArticleFilter(const FilterState &state, int modus2, bool withoutSpecials)
    : m_state(state)
    , m_modus2(modus2)
    , m_withoutSpecials(withoutSpecials)
{
}

ArticleFilter::ArticleFilter(const Session &session, const Config &config)
    : ArticleFilter(session.filter(), session.modus2(), searchWithoutSpecials(config.DrArt))
{
}

bool ArticleFilter::textSearchMatches(const ArticleFacts &a) const
{
    const QString &term = m_state.GFilter1;
    if (term.isEmpty())
        return false;
    if (!a.textContains(term) && a.barcode != term)
        return false;
    // The second term narrows a hit; it is never compared with the barcode. An empty
    // second term (never set) narrows nothing.
    const QString &second = m_state.GFilter2;
    if (second.isEmpty() || second == noSecondTerm())
        return true;
    return a.textContains(second);
}

bool ArticleFilter::inventoryMatches(const ArticleFacts &a) const
{
    if (a.bestand <= 0 && !m_state.AuchNullBestaende)
        return false;
    return termMatches(m_state.LFilter, a.field(ArticleFacts::LFirma))
           && termMatches(m_state.BFilter, a.field(ArticleFacts::Bemerkung))
           && termMatches(m_state.OFilter, a.field(ArticleFacts::Lagerplatz))
           && termMatches(m_state.GrFilter, a.field(ArticleFacts::Gruppe))
           && termMatches(m_state.MFilter, a.field(ArticleFacts::Maschine));
}

bool ArticleFilter::accepts(const ArticleFacts &a) const
{
    if (m_state.Datenfilter) {
        for (int i = 1; i <= 5; ++i) {
            const QString &wanted = m_state.DF[i - 1];
            if (!wanted.isEmpty() && a.dataField(i) != wanted)
                return false;
        }
        return true;
    }
    const bool searchable = a.marker != ArticleFacts::Marker::Excluded;
    if (searchable && textSearchMatches(a))
        return true;
    if (searchable && m_modus2 == 812 && a.marker == ArticleFacts::Marker::PriceCheck)
        return true;
    if (searchable && m_modus2 == 811 && a.priceZero)
        return true;
    if (m_state.Inventurzeigen && inventoryMatches(a))
        return true;
    return m_state.Ali && a.issued;
}

bool ArticleFilter::accepts(const Record &article) const
{
    return accepts(ArticleFacts::from(article, m_withoutSpecials));
}

Cursor::Predicate ArticleFilter::predicate() const
{
    return [filter = *this](const Record &r) { return filter.accepts(r); };
}

} // namespace korvo::core

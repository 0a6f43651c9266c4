#pragma once

#include "core/data/cursor.h"
#include "core/shell/session.h"

#include <QString>
#include <QStringView>

#include <array>

namespace korvo::core {

class Config;
class Record;
struct TableInfo;

// What the article filter reads of one article, normalised once. The search index keeps
// one per article, so that a search does not read the table again.
struct ArticleFacts
{
    // The searched fields, in this order, as segments of text.
    enum Field {
        Artikel,
        Bestnr,
        HFirma,
        LFirma,
        Bemerkung,
        Gruppe,
        Lagerplatz,
        Maschine,
        Identnummer,
        FieldCount
    };
    enum class Marker : quint8 {
        None,
        Excluded,   // Auftrag "xxx": never found by a text or data-check search
        PriceCheck, // Auftrag kPriceCheckMark: marked by the plausibility pass
    };
    // What the plausibility pass writes into Auftrag (stored in the article table).
    static constexpr QLatin1String kPriceCheckMark{"a1x2y3"};
    // Ends each segment; no normalised term can span two fields.
    static constexpr char16_t kSeparator = u'\x01';

    // normalizedSearchText() of each searched field, each followed by kSeparator (a null
    // field is an empty segment).
    QString text;
    QString barcode;    // normalizedSearchText() of Barcode; empty when null
    QString data;       // Data1..Data5 as stored, each followed by kSeparator
    qint64 bestand = 0; // 0 when null
    Marker marker = Marker::None;
    bool priceZero = false; // Preis is 0; a null price is not
    bool issued = false;    // Startdatum set and Enddatum null (lent, not back)

    // Where the source fields lie in a record layout (-1: the table lacks the field);
    // resolved once for a long pass instead of by name for every record.
    struct Positions
    {
        std::array<int, FieldCount> searched{};
        std::array<int, 5> data{};
        int barcode = -1, bestand = -1, auftrag = -1, preis = -1, startdatum = -1, enddatum = -1;
        static Positions of(const TableInfo &layout);
    };

    static ArticleFacts from(const Record &article, bool withoutSpecials);
    static ArticleFacts from(const Record &article, const Positions &at, bool withoutSpecials);
    // The names of the fields an article's facts are made of.
    static QStringList sourceFields();

    QStringView field(Field f) const { return segment(text, int(f)); }
    // Data1..Data5 for i = 1..5.
    QStringView dataField(int i) const { return segment(data, i - 1); }
    // term occurs in one of the searched fields; an empty term occurs nowhere.
    bool textContains(QStringView term) const;

private:
    static QStringView segment(const QString &joined, int index);
};

// The one predicate behind every article list: the text search with its second term, the
// exact barcode match, the data-check searches (articles priced 0, the marked ones), the
// inventory view, the issue list and the technical-data search, steered by the session's
// filter state. Evaluated per article; a snapshot of the state is taken when the
// filter is made.
class ArticleFilter final
{
public:
    ArticleFilter() = default;
    ArticleFilter(const FilterState &state, DataCheck check, bool withoutSpecials);
    // The session's state and data check, "Suche ohne Sonderzeichen" from the option flags.
    ArticleFilter(const Session &session, const Config &config);

    const FilterState &state() const { return m_state; }
    DataCheck dataCheck() const { return m_dataCheck; }
    bool withoutSpecials() const { return m_withoutSpecials; }

    // technicalSearch ? dataMatches : textMatches || otherMatches.
    bool accepts(const ArticleFacts &article) const;
    // Normalises the record first; for single records and tests.
    bool accepts(const Record &article) const;
    // For a cursor that must read its records (the search index is faster).
    Cursor::Predicate predicate() const;

    // The parts of the predicate, for the search index, which finds text hits its own way.
    //
    // The technical-data search: every value asked for equals the article's (exactly).
    bool dataMatches(const ArticleFacts &article) const;
    // The text search: not excluded ("xxx"), the first term in one of the searched fields
    // or equal to the barcode, and the second term (if any) in one of the searched fields.
    // An empty first term finds nothing.
    bool textMatches(const ArticleFacts &article) const;
    // The second term, empty when there is none.
    QString secondTerm() const;
    // The article data checks, the inventory view and the issue list; othersOn() is
    // false when none of them can accept anything.
    bool othersOn() const;
    bool otherMatches(const ArticleFacts &article) const;
    // otherMatches() reads the searched fields (the inventory terms).
    bool othersReadText() const;

private:
    bool inventoryMatches(const ArticleFacts &article) const;

    FilterState m_state;
    DataCheck m_dataCheck = DataCheck::None;
    bool m_withoutSpecials = false;
};

} // namespace korvo::core

/*
 * Gathers what the receipt window shows for one backlog line. It first reads the line through
 * readLine(); when there is none, there is nothing to show. It then reads the same record from
 * rstand for the extra fields, and looks up the line's article in bank1. A missing column, a null
 * value, an unreadable table or an unfound article leaves the matching fields empty, but the
 * details are still returned.
 */
#include "core/deliveries/receiptdetails.h"

#include "core/data/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace korvo::core::receipt {

namespace {

// A field by name, empty when the table lacks it or it is null.
QString textOf(const QSqlQuery &q, const QString &field)
{
    // indexOf gives -1 for a column the table lacks, so an older layout yields an empty text
    // instead of an invalid read.
    const int at = q.record().indexOf(field);
    return at < 0 ? QString() : q.value(at).toString();
}

} // namespace

std::optional<ReceiptDetails> readDetails(Database &db, qint64 key)
{
    std::optional<BacklogLine> line = readLine(db, key);
    if (!line)
        return std::nullopt;
    ReceiptDetails d;
    d.line = *line;

    // Without layout information for rstand the extra line fields stay empty, while the line
    // itself is still returned.
    const auto layout = db.tableInfo(u"rstand"_s);
    if (layout) {
        // The key column is not fixed: the dialect builds the key expression from the table's
        // layout, and the record key is bound to it.
        auto q = db.exec(u"SELECT * FROM rstand WHERE %1 = ?"_s.arg(
                             db.dialect().keyExpression(*layout)),
                         {key});
        if (q && q->next()) {
            d.manufacturer = textOf(*q, u"HFirma"_s);
            d.requester = textOf(*q, u"Besteller"_s);
            d.costCentre = textOf(*q, u"KST"_s);
            d.commission = textOf(*q, u"Komm"_s);
            d.lineStoragePlace = textOf(*q, u"Lagerplatz"_s);
            // BE is read apart from the text fields: a null value stays nullopt (pieces) instead
            // of becoming 0 through toInt().
            const int be = q->record().indexOf(u"BE"_s);
            if (be >= 0 && !q->value(be).isNull())
                d.quantityUnit = q->value(be).toInt();
        }
    }

    // The article as the booking looks for it: by name and part number, by name alone
    // when the line has no part number.
    const bool byNumber = !line->partNumber.isNull();
    // The test is isNull, not isEmpty: an empty but non-null part number still takes the
    // two-column query and matches only articles with an empty Bestnr. With several matches, the
    // lowest Nr wins.
    auto a = db.exec(byNumber ? u"SELECT Artikel, Bestnr, Bemerkung, Lagerplatz, Maschine,"
                                " Identnummer FROM bank1 WHERE Artikel = ? AND Bestnr = ?"
                                " ORDER BY Nr LIMIT 1"_s
                              : u"SELECT Artikel, Bestnr, Bemerkung, Lagerplatz, Maschine,"
                                " Identnummer FROM bank1 WHERE Artikel = ? ORDER BY Nr LIMIT 1"_s,
                     byNumber ? QVariantList{line->article, line->partNumber}
                              : QVariantList{line->article});
    // A failed query counts the same as no match: articleFound stays false.
    if (a && a->next()) {
        d.articleFound = true;
        d.articleName = a->value(0).toString();
        d.articlePartNumber = a->value(1).toString();
        d.articleRemark = a->value(2).toString();
        d.articleStoragePlace = a->value(3).toString();
        d.articleMachine = a->value(4).toString();
        d.articleIdent = a->value(5).toString();
    }
    return d;
}

} // namespace korvo::core::receipt

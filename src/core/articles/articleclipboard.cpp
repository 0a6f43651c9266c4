/*
 * Builds the clipboard text of an article list. The header comes from Captions, and each article
 * line comes from appendLine, using field positions resolved once per layout by Columns::of rather
 * than per row. text() reads only the shown fields, in key blocks, and keeps the list's order.
 * writeInOnePass() reads an unfiltered table in storage order, buffers every line, then hands them
 * out in list order in pieces. amount() formats Preis and the stock value, both given in
 * ten-thousandths.
 */
#include "core/articles/articleclipboard.h"
#include "core/shell/textfile.h"

#include "core/articles/articlemessages.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/forwardquery.h"
#include "core/data/record.h"
#include "core/shell/config.h"
#include "core/shell/shellmessages.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// This order fixes the columns, and Columns::cells and appendLine follow it. The header puts Feld9
// over HFirma, "Lieferant:" over LFirma, and Feld6, Feld7, Feld8, Feld10 over Bemerkung,
// Lagerplatz, Maschine, Identnummer.
constexpr QStringView kCellFields[8] = {u"Artikel",   u"Bestnr",     u"HFirma",   u"LFirma",
                                        u"Bemerkung", u"Lagerplatz", u"Maschine", u"Identnummer"};

QString caption(const char *text)
{
    return QCoreApplication::translate("korvo::core::ArticleClipboard", text);
}

} // namespace

ArticleClipboard::Captions ArticleClipboard::Captions::current(const Config &config)
{
    Captions c;
    // The captions of the article editor's labels.
    c.bestand = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Bestand "));
    // Unlike the other captions, "PE" is not translated.
    c.pe = u"PE"_s;
    c.artikel = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Artikel:"));
    c.bestellnummer = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Bestellnummer:"));
    c.lieferant = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Lieferant:"));
    c.feld9 = messages::fieldCaption(config.Feld9);
    c.feld6 = messages::fieldCaption(config.Feld6);
    c.feld7 = messages::fieldCaption(config.Feld7);
    c.feld8 = messages::fieldCaption(config.Feld8);
    c.feld10 = messages::fieldCaption(config.Feld10);
    c.preis = messages::priceColumn();
    c.wert = messages::valueColumn();
    return c;
}

ArticleClipboard::ArticleClipboard(Captions captions, QString decimalPoint)
    : m_captions(std::move(captions))
    , m_decimalPoint(std::move(decimalPoint))
{ }

QString ArticleClipboard::header() const
{
    const Captions &c = m_captions;
    const QStringList cells = {c.bestand, c.pe,    c.artikel, c.bestellnummer, c.feld9, c.lieferant,
                               c.feld6,   c.feld7, c.feld8,   c.feld10,        c.preis, c.wert};
    return cells.join(u'\t') + u'\r';
}

QString ArticleClipboard::amount(__int128 units) const
{
    // Round to hundredths (1 cent = 100 units), half away from zero.
    const bool negative = units < 0;
    __int128 magnitude = negative ? -units : units;
    // Example: 123456 units (12.3456) plus 50 is 123506, divided by 100 gives 1235 cents, so whole
    // is 12 and fraction is 35, giving "12,35" with a comma as decimal point.
    const __int128 cents = (magnitude + 50) / 100;
    const qint64 whole = qint64(cents / 100);
    const int fraction = int(cents % 100);
    QString text =
        QString::number(whole) + m_decimalPoint + QString::number(fraction).rightJustified(2, u'0');
    // No minus sign when the value rounds to zero: -49 units give 0 cents and " 0,00", not
    // "-0,00".
    if (negative && cents != 0)
        text.prepend(u'-');
    return text.rightJustified(5, u' ');
}

ArticleClipboard::Columns ArticleClipboard::Columns::of(const Record &article)
{
    Columns at{};
    at.bestand = article.indexOf(u"Bestand");
    at.be = article.indexOf(u"BE");
    at.pe = article.indexOf(u"PE");
    at.preis = article.indexOf(u"Preis");
    for (int i = 0; i < 8; ++i)
        at.cells[i] = article.indexOf(kCellFields[i]);
    return at;
}

QString ArticleClipboard::line(const Record &article) const
{
    return line(article, Columns::of(article));
}

QString ArticleClipboard::line(const Record &article, const Columns &at) const
{
    QString text;
    appendLine(text, article, at);
    return text;
}

void ArticleClipboard::appendLine(QString &text, const Record &article, const Columns &at) const
{
    auto cell = [&text](const QString &value) {
        text += value;
        text += u'\t';
    };
    // A null Bestand prints an unpadded "0"; otherwise 7 becomes "  7".
    cell(article.isNull(at.bestand)
             ? u"0"_s
             : QString::number(article.integer(at.bestand)).rightJustified(3, u' '));
    const qint64 be = article.integer(at.be);
    // Any BE other than 1 or 2 still writes an empty cell with its tab, so the later columns stay
    // in place.
    cell(be == 1 ? messages::piecesCell() : be == 2 ? messages::metresCell() : QString());
    for (const int field : at.cells)
        cell(textfile::tabCell(article.text(field)));
    const bool noPrice = article.isNull(at.preis);
    // The units are read even for a null price; noPrice then decides that "0" is shown.
    const __int128 preis = article.money(at.preis).units();
    cell(noPrice ? u"0"_s : amount(preis));
    const qint64 pe = article.integer(at.pe);
    // Wert is "0" when any operand is null or PE is 0, which also avoids dividing by zero.
    if (noPrice || article.isNull(at.bestand) || article.isNull(at.pe) || pe == 0)
        cell(u"0"_s);
    else
        cell(amount(preis * article.integer(at.bestand) / pe));
    text += u'\r';
}

bool ArticleClipboard::writeInOnePass(Cursor &articles,
                                      const std::function<void(const QString &)> &out) const
{
    // A search's set is read by its keys: the pass would read whole records.
    if (!articles.isOpen() || articles.isFiltered()) {
        const std::optional<QString> whole = text(articles);
        if (whole)
            out(*whole);
        return whole.has_value();
    }
    // The same twelve fields whose positions Columns::of looks up.
    QStringList fields{u"Bestand"_s, u"BE"_s, u"PE"_s, u"Preis"_s};
    for (QStringView name : kCellFields)
        fields << name.toString();
    // The lines are made in the order the table is stored, which reads far faster than
    // walking the list's index, and put into the list's order by the cursor's keys.
    const QList<qint64> order = articles.keys();
    // Maps each key to its place in the list. For a duplicate key, insert keeps only the last
    // place, and the earlier place stays an empty span.
    QHash<qint64, qsizetype> position;
    position.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        position.insert(order.at(i), i);
    // All lines one after the other in one buffer; where each lies, by its place in the list.
    QString made;
    made.reserve(order.size() * 128);
    // A key the pass never meets keeps the span {0,0} and adds no line, whereas text() still
    // writes a line for it.
    std::vector<std::pair<qsizetype, qsizetype>> spans(std::size_t(order.size()), {0, 0});
    Columns at{};
    bool columnsKnown = false;
    const bool read = articles.forEachOfInStorageOrder(fields, [&](const Record &r) {
        // Positions are resolved from the first record the pass delivers and reused for all the
        // others.
        if (!columnsKnown) {
            at = Columns::of(r);
            columnsKnown = true;
        }
        const auto found = position.constFind(r.key());
        // A stored record that is not in the cursor's set is skipped, and returning true continues
        // the pass.
        if (found == position.cend())
            return true;
        const qsizetype start = made.size();
        appendLine(made, r, at);
        // Stored by list position, so the output below follows the list and not storage order.
        spans[std::size_t(*found)] = {start, made.size() - start};
        return true;
    });
    // Nothing has been handed to out yet at this point, since all output happens after the pass.
    if (!read)
        return false;
    // Handed on in pieces of about this many characters.
    constexpr qsizetype kPiece = 1 << 18;
    QString piece = header();
    piece.reserve(kPiece + 4096);
    for (const auto &[start, length] : spans) {
        piece += QStringView(made).mid(start, length);
        if (piece.size() >= kPiece) {
            out(piece);
            // resize(0) keeps the reserved capacity for the next piece.
            piece.resize(0);
        }
    }
    if (!piece.isEmpty())
        out(piece);
    return true;
}

std::optional<QString> ArticleClipboard::text(Cursor &articles) const
{
    if (!articles.isOpen())
        return std::nullopt;
    QString result = header();
    // Only the fields a line shows are read, in blocks, and the lines made in the set's
    // order; an article another workstation deleted meanwhile stays an empty line.
    Database &db = articles.database();
    const Dialect &d = db.dialect();
    const TableInfo &table = articles.layout();
    // The narrow layout holds only the shown fields the table actually has, in the order Bestand,
    // BE, PE, Preis, then the cell fields. Columns::of reads the positions from an empty record of
    // that layout.
    auto narrow = std::make_shared<TableInfo>();
    narrow->name = table.name;
    for (QStringView name : {u"Bestand", u"BE", u"PE", u"Preis"}) {
        if (const FieldInfo *f = table.field(name))
            narrow->fields.append(*f);
    }
    for (QStringView name : kCellFields) {
        if (const FieldInfo *f = table.field(name))
            narrow->fields.append(*f);
    }
    const std::shared_ptr<const TableInfo> layout = narrow;
    const Columns at = Columns::of(Record(layout));
    // The key expression comes first, so column 0 of each row is the key and field i is column
    // i+1.
    QString columns = d.keyExpression(table);
    for (const FieldInfo &f : layout->fields)
        columns += u", "_s + d.quote(f.name);
    // The statement is left open after "IN (", and each block appends its own placeholders and the
    // closing parenthesis.
    const QString select = u"SELECT "_s + columns + u" FROM "_s + d.quote(table.name) + u" WHERE "_s
        + d.keyExpression(table) + u" IN ("_s;

    // At most 500 placeholders per query. Example: 1200 keys are read as keys 0 to 499, 500 to 999
    // and 1000 to 1199.
    constexpr qsizetype kBlock = 500;
    const QList<qint64> keys = articles.keys();
    QHash<qint64, Record> block;
    for (qsizetype start = 0; start < keys.size(); start += kBlock) {
        const qsizetype end = std::min(keys.size(), start + kBlock);
        QVariantList values;
        QString marks;
        for (qsizetype i = start; i < end; ++i) {
            values.append(keys.at(i));
            marks += i == start ? u"?"_s : u",?"_s;
        }
        block.clear();
        ForwardQuery rows(db, select + marks + u')', values);
        if (!rows.isValid())
            return std::nullopt;
        while (rows.next()) {
            Record r(layout);
            r.setKey(rows.integer(0));
            for (int i = 0; i < layout->fields.size(); ++i)
                r.setValue(i, rows.value(i + 1, layout->fields.at(i)));
            block.insert(r.key(), r);
        }
        // An error met while stepping through the rows voids the whole text, not just this block.
        if (!rows.lastError().isEmpty())
            return std::nullopt;
        // Lines follow the cursor's key list. A key missing from the result still gets a line,
        // built from a record holding only that key, so there is one line per listed article.
        for (qsizetype i = start; i < end; ++i) {
            const auto it = block.constFind(keys.at(i));
            if (it != block.constEnd()) {
                result += line(*it, at);
            } else {
                Record gone(layout);
                gone.setKey(keys.at(i));
                result += line(gone, at);
            }
        }
    }
    return result;
}

} // namespace korvo::core

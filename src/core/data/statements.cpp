/*
 * Builds and runs the program's SQL statements on a Database and turns their rows into the result
 * structs declared alongside. Most methods assemble fixed text, dialect-quoted names and ?
 * placeholders, run it through m_db.exec() or execChange(), and read columns by position, with
 * NULL turned into empty text by str(). A failed engine call gives nullopt or false, and the
 * message stays on the Database, which lastError() forwards. One read streams through ForwardQuery
 * and another through Cursor, and both copy their errors onto the Database. mapTableNames()
 * rewrites typed table names for the administrator's command line while leaving quoted literals
 * untouched.
 */
#include "core/data/statements.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/forwardquery.h"
#include "core/data/schema.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString tr(const char *text)
{
    // Looks up texts under the "Database" translation context.
    return QCoreApplication::translate("Database", text);
}

QString iso(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QVariant textOrNull(const QVariant &v)
{
    // Null and empty values become a typed null QString, the form the statements below compare
    // with IS NULL instead of matching ''.
    if (v.isNull() || v.toString().isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return v.toString();
}

QString basketCondition()
{
    return QString::fromUtf16(schema::kBasketCondition);
}

QString str(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Drains the first column of an already executed query, dropping nulls and empty strings, and also
// single spaces when skipBlank is set.
QStringList column(std::optional<QSqlQuery> &q, bool skipBlank = false)
{
    QStringList values;
    while (q->next()) {
        const QVariant v = q->value(0);
        if (v.isNull())
            continue;
        const QString s = v.toString();
        if (s.isEmpty() || (skipBlank && s == " "_L1))
            continue;
        values.append(s);
    }
    return values;
}

} // namespace

QString Statements::lastError() const
{
    return m_db.lastError();
}

int Statements::width(const QString &table, const QString &field)
{
    // Returns 0 when the table or field is unknown or the field is not text.
    const auto info = m_db.tableInfo(table);
    if (!info)
        return 0;
    const FieldInfo *f = info->field(field);
    return f && f->kind == FieldKind::Text ? f->width : 0;
}

QString Statements::cutTo(const QString &table, const QString &field, const QString &text)
{
    return FieldInfo::cut(text, width(table, field));
}

QString Statements::archiveName(const QString &table)
{
    // An empty result means the Database could not resolve the name, and callers then return
    // nullopt without running SQL.
    return m_db.resolveTable(table);
}

std::optional<QList<BasketArticle>> Statements::basketArticlesWithSuppliers()
{
    // Read at every start: through the engine's own handle, as long reads are.
    ForwardQuery q(m_db,
                   u"SELECT Nr, Artikel, LFirma, Menge, BE FROM bank1 WHERE "_s + basketCondition()
                       + u" ORDER BY Nr"_s);
    // An invalid ForwardQuery carries its own error, which is copied onto the Database so that
    // lastError() reports it.
    if (!q.isValid()) {
        m_db.setLastError(q.lastError());
        return std::nullopt;
    }
    // A default-constructed FieldInfo is passed as the field description for every text column
    // read.
    const FieldInfo text;
    QList<BasketArticle> list;
    while (q.next()) {
        const QString lfirma = str(q.value(2, text));
        // Nr, Artikel, Menge and BE fill the ArticleRef by position, and LFirma fills both its
        // supplier and the separate lfirma.
        list.append(
            {{q.integer(0), str(q.value(1, text)), q.integer(3), q.integer(4), lfirma}, lfirma});
    }
    // next() also returns false on an error, so the error text is checked to tell a failure from
    // the last row. A failure yields nullopt rather than a partial list.
    if (!q.lastError().isEmpty()) {
        m_db.setLastError(q.lastError());
        return std::nullopt;
    }
    return list;
}

std::optional<QStringList> Statements::backlogSuppliers(const QDate &limit, bool older)
{
    // A database without rstand has no backlog, which gives an empty list rather than an error.
    if (!m_db.tableExists(u"rstand"_s))
        return QStringList();
    // A line whose LMenge is null has received nothing: it is open.
    // Each supplier once, in the order of the lines; read from the index of open lines.
    const QString sql = u"SELECT LFirma FROM rstand WHERE "_s
        + QString::fromUtf16(schema::kOpenBacklogCondition) + u" AND (Bdatum "_s
        + (older ? u"<"_s : u">="_s) + u" ?) GROUP BY LFirma ORDER BY min(Nr)"_s;
    // The limit is bound as ISO text, and older chooses between < and >= in the text built above.
    auto q = m_db.exec(sql, {iso(limit)});
    if (!q)
        return std::nullopt;
    return column(q);
}

// Columns are read by position, so each caller's SELECT must list name, part number, manufacturer,
// supplier, quantity, quantity unit, price unit and price in that order.
std::optional<QList<OrderListLine>> Statements::orderLines(const QString &sql)
{
    auto q = m_db.exec(sql);
    if (!q)
        return std::nullopt;
    QList<OrderListLine> lines;
    while (q->next()) {
        OrderListLine l;
        l.name = str(q->value(0));
        l.partNumber = str(q->value(1));
        l.manufacturer = str(q->value(2));
        l.supplier = str(q->value(3));
        l.quantity = q->value(4).toLongLong();
        l.quantityUnit = q->value(5).toLongLong();
        l.priceUnit = q->value(6).toLongLong();
        // The stored price covers PE units, so dividing by priceUnit gives the price of one unit.
        // For example, Preis 12.00 with PE 100 gives 0.12.
        l.unitPrice = Money::fromVariant(q->value(7)).dividedBy(l.priceUnit);
        lines.append(l);
    }
    return lines;
}

std::optional<QList<OrderListLine>> Statements::basketLines()
{
    return orderLines(
        u"SELECT Artikel, Bestnr, HFirma, LFirma, Menge, BE, PE, Preis FROM bank1 WHERE "_s
        + basketCondition() + u" ORDER BY Nr"_s);
}

std::optional<QList<OrderListLine>> Statements::backlogLines()
{
    if (!m_db.tableExists(u"rstand"_s))
        return QList<OrderListLine>();
    // The quantity is what is still open, with an unreceived LMenge counting as 0. For example,
    // Menge 10 and LMenge 4 give 6.
    return orderLines(
        u"SELECT Artikel, Bestnr, HFirma, LFirma, Menge - COALESCE(LMenge, 0), BE, PE, Preis "
        "FROM rstand WHERE Menge > 0 ORDER BY Nr"_s);
}

std::optional<qint64> Statements::openQuantity(const QString &articleName,
                                               const QVariant &partNumber)
{
    if (!m_db.tableExists(u"rstand"_s))
        return 0;
    // Lines without a Bestnr count for any part number. sum() over no rows gives NULL, which
    // toLongLong() reads as 0.
    auto q = m_db.exec(u"SELECT sum(Menge - COALESCE(LMenge, 0)) FROM rstand "
                       "WHERE (Artikel = ?) AND ((Bestnr = ?) OR (Bestnr IS NULL))"_s,
                       {articleName, textOrNull(partNumber)});
    if (!q)
        return std::nullopt;
    return q->next() ? q->value(0).toLongLong() : 0;
}

std::optional<QList<ArticlePlace>> Statements::articlePlaces(const QString &articleName,
                                                             const QVariant &partNumber)
{
    const QVariant b = textOrNull(partNumber);
    // b is bound twice: once to compare Bestnr, and once so that a null part number matches rows
    // with a null Bestnr, which Bestnr = NULL never would.
    auto q = m_db.exec(
        u"SELECT Artikel, Bestnr, Bemerkung, Lagerplatz, Maschine, Identnummer FROM bank1 "
        "WHERE (Artikel = ?) AND ((Bestnr = ?) OR (? IS NULL AND Bestnr IS NULL))"_s,
        {articleName, b, b});
    if (!q)
        return std::nullopt;
    QList<ArticlePlace> list;
    while (q->next()) {
        list.append({str(q->value(0)), str(q->value(1)), str(q->value(2)), str(q->value(3)),
                     str(q->value(4)), str(q->value(5))});
    }
    return list;
}

std::optional<QList<SupplierTurnover>> Statements::supplierTurnover(
    const QString &archiveTable, const QDate &from, const QDate &to,
    std::optional<std::pair<Money, Money>> range)
{
    const QString table = archiveName(archiveTable);
    if (table.isEmpty())
        return std::nullopt;
    // "* 1.0" keeps the division decimal when a table stores whole-number prices.
    const QString sum = u"sum(LMenge * Preis * 1.0 / NULLIF(PE, 0))"_s;
    QString sql = u"SELECT LFirma, "_s + sum + u" AS Summe FROM "_s + m_db.dialect().quote(table)
        + u" WHERE LDatum BETWEEN ? AND ? GROUP BY LFirma"_s;
    QVariantList values{iso(from), iso(to)};
    if (range) {
        // HAVING repeats the sum expression instead of its alias. The bounds are bound as doubles
        // after the two dates, matching the order of the placeholders.
        sql += u" HAVING "_s + sum + u" BETWEEN ? AND ?"_s;
        values << range->first.toDouble() << range->second.toDouble();
    }
    sql += u" ORDER BY Summe DESC"_s;
    auto q = m_db.exec(sql, values);
    if (!q)
        return std::nullopt;
    QList<SupplierTurnover> list;
    while (q->next())
        list.append({str(q->value(0)), Money::fromVariant(q->value(1))});
    return list;
}

std::optional<QList<DeliveryTime>> Statements::deliveryTimes(const QString &archiveTable,
                                                             int minDays, int maxDays,
                                                             const QDate &from, const QDate &to)
{
    const QString table = archiveName(archiveTable);
    if (table.isEmpty())
        return std::nullopt;
    // The dialect supplies the day-difference SQL, which is used both as the selected Lieferzeit
    // and, repeated, in WHERE.
    const QString days = m_db.dialect().dayDifference(u"LDatum"_s, u"Bdatum"_s);
    auto q = m_db.exec(
        u"SELECT Artikel, Bestnr, "_s + days + u" AS Lieferzeit FROM "_s
            + m_db.dialect().quote(table) + u" WHERE ("_s + days
            + u" BETWEEN ? AND ?) AND (LDatum BETWEEN ? AND ?) ORDER BY Lieferzeit DESC"_s,
        {minDays, maxDays, iso(from), iso(to)});
    if (!q)
        return std::nullopt;
    QList<DeliveryTime> list;
    while (q->next())
        list.append({str(q->value(0)), str(q->value(1)), q->value(2).toLongLong()});
    return list;
}

std::optional<QList<ArticlePrice>> Statements::articlePrices(Money min, Money max)
{
    // PE 0 gives a NULL unit price, so those articles fail BETWEEN and are left out. ORDER BY 3
    // sorts by this computed third column.
    const QString unit = u"Preis * 1.0 / NULLIF(PE, 0)"_s;
    auto q = m_db.exec(u"SELECT Artikel, Bestnr, "_s + unit + u" FROM bank1 WHERE "_s + unit
                           + u" BETWEEN ? AND ? ORDER BY 3 DESC"_s,
                       {min.toDouble(), max.toDouble()});
    if (!q)
        return std::nullopt;
    QList<ArticlePrice> list;
    while (q->next())
        list.append({str(q->value(0)), str(q->value(1)), Money::fromVariant(q->value(2))});
    return list;
}

std::optional<QStringList> Statements::distinctValues(const QString &field, bool ordered)
{
    const auto info = m_db.tableInfo(u"bank1"_s);
    if (!info)
        return std::nullopt;
    const FieldInfo *f = info->field(field);
    // Unknown field names are refused with a message before any SQL is built, so only a name taken
    // from the table info reaches the statement.
    if (!f) {
        m_db.setLastError(tr("Die Tabelle %1 hat kein Feld %2.").arg(info->name, field));
        return std::nullopt;
    }
    const Dialect &d = m_db.dialect();
    // The stored spelling in f->name is quoted, not the caller's argument.
    const QString c = d.quote(f->name);
    // GROUP BY rather than DISTINCT: PostgreSQL orders a DISTINCT only by what it selects.
    QString sql = u"SELECT "_s + c + u" FROM "_s + d.quote(info->name) + u" GROUP BY "_s + c;
    if (ordered)
        sql += u" ORDER BY "_s
            + d.ascending(
                f->kind == FieldKind::Text || f->kind == FieldKind::Memo ? d.orderNoCase(c) : c);
    auto q = m_db.exec(sql);
    if (!q)
        return std::nullopt;
    return column(q);
}

std::optional<QStringList> Statements::distinctDataValues(int n, const QString &group,
                                                          const QMap<int, QString> &chosen)
{
    // Only Data1 to Data5 exist, and any other n reports the same missing-field message as
    // distinctValues().
    if (n < 1 || n > 5) {
        m_db.setLastError(
            tr("Die Tabelle %1 hat kein Feld %2.").arg(u"bank1"_s, u"Data"_s + QString::number(n)));
        return std::nullopt;
    }
    const QString data = u"Data"_s + QString::number(n);
    QString sql = u"SELECT DISTINCT "_s + data + u" FROM bank1 WHERE Datengruppe = ?"_s;
    QVariantList values{group};
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        // Keys outside 1..5, the field being listed and empty choices are skipped. For example,
        // n=2 with {1:'A', 2:'B', 3:''} adds only Data1 = ?.
        if (it.key() < 1 || it.key() > 5 || it.key() == n || it.value().isEmpty())
            continue;
        sql += u" AND Data"_s + QString::number(it.key()) + u" = ?"_s;
        values.append(it.value());
    }
    sql += u" ORDER BY "_s + m_db.dialect().ascending(data);
    auto q = m_db.exec(sql, values);
    if (!q)
        return std::nullopt;
    // skipBlank also drops single-space values from the list.
    return column(q, true);
}

std::optional<QStringList> Statements::technicalGroups()
{
    auto q = m_db.exec(u"SELECT TGRUPPE FROM tdata ORDER BY "_s
                       + m_db.dialect().ascending(u"TGRUPPE"_s));
    if (!q)
        return std::nullopt;
    return column(q);
}

std::optional<TechnicalGroup> Statements::technicalGroup(const QString &group)
{
    auto q = m_db.exec(u"SELECT TGRUPPE, TD1, TD2, TD3, TD4, TD5 FROM tdata WHERE TGRUPPE = ?"_s,
                       {group});
    if (!q)
        return std::nullopt;
    TechnicalGroup g;
    // A group with no row leaves g empty, which is not treated as an error.
    if (q->next()) {
        g.group = str(q->value(0));
        for (int i = 0; i < 5; ++i)
            g.captions[i] = str(q->value(i + 1));
    }
    return g;
}

bool Statements::insertDocument(qint64 nr, const QString &path)
{
    // A cut path would be a broken link: refuse instead.
    const int w = width(u"mdocs"_s, u"Dokument"_s);
    // A width of 0 sets no limit, so any path length is accepted.
    if (w > 0 && path.size() > w) {
        m_db.setLastError(tr("Der Pfad ist zu lang (höchstens %1 Zeichen): %2").arg(w).arg(path));
        return false;
    }
    return m_db.exec(u"INSERT INTO mdocs (Art_Nr, Dokument) VALUES (?, ?)"_s, {nr, path})
        .has_value();
}

bool Statements::deleteDocument(qint64 nr, const QString &path)
{
    return m_db.exec(u"DELETE FROM mdocs WHERE Art_Nr = ? AND Dokument = ?"_s, {nr, path})
        .has_value();
}

std::optional<QStringList> Statements::documents(qint64 nr)
{
    auto q = m_db.exec(u"SELECT Dokument FROM mdocs WHERE Art_Nr = ? ORDER BY "_s
                           + m_db.dialect().hiddenKey(),
                       {nr});
    if (!q)
        return std::nullopt;
    return column(q);
}

std::optional<qint64> Statements::documentCount(qint64 nr)
{
    auto q = m_db.exec(u"SELECT count(*) AS XN FROM mdocs WHERE Art_Nr = ?"_s, {nr});
    // count(*) without GROUP BY returns one row, so a missing row is treated as a failure.
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toLongLong();
}

std::optional<int> Statements::orderByBarcode(const QString &barcode)
{
    // Copies Nmenge into Menge for every article with this barcode and returns the number of rows
    // changed.
    return m_db.execChange(u"UPDATE bank1 SET Menge = Nmenge WHERE Barcode = ?"_s, {barcode});
}

std::optional<int> Statements::withdrawOneByBarcode(const QString &barcode)
{
    // The Bestand > 0 condition stops stock from going below zero, and an article already at 0
    // does not count as changed.
    return m_db.execChange(
        u"UPDATE bank1 SET Bestand = Bestand - 1 WHERE (Barcode = ?) AND (Bestand > 0)"_s,
        {barcode});
}

std::optional<int> Statements::setStoragePlaceByBarcode(const QString &barcode,
                                                        const QString &storagePlace)
{
    // A place longer than the field width is cut to fit, and an empty place is stored as NULL.
    const QString place = cutTo(u"bank1"_s, u"Lagerplatz"_s, storagePlace);
    return m_db.execChange(u"UPDATE bank1 SET Lagerplatz = ? WHERE Barcode = ?"_s,
                           {textOrNull(place), barcode});
}

std::optional<QList<Record>> Statements::articlesByBarcode(const QString &barcode)
{
    // Cursor turns each row into a full Record, and the callback returns true to keep reading.
    Cursor cursor(m_db, u"bank1"_s);
    cursor.setOrder(Cursor::Order::Key);
    cursor.setSqlFilter(SqlFilter().add(u"Barcode"_s, SqlFilter::Op::Equal, barcode));
    QList<Record> records;
    if (!cursor.forEach([&](const Record &r) {
            records.append(r);
            return true;
        })) {
        m_db.setLastError(cursor.lastError());
        return std::nullopt;
    }
    return records;
}

std::optional<int> Statements::repairPriceUnits()
{
    return m_db.execChange(u"UPDATE bank1 SET PE = 1 WHERE (PE = 0) OR (PE IS NULL)"_s);
}

std::optional<int> Statements::repairQuantityUnits()
{
    return m_db.execChange(u"UPDATE bank1 SET BE = 1 WHERE (BE = 0) OR (BE IS NULL)"_s);
}

std::optional<qint64> Statements::countRecords(const QString &table)
{
    return m_db.count(table);
}

QString Statements::storageIndexStatement(const QStringList &fields) const
{
    // chosen follows the order of allowed, not of fields, so the order of index columns is fixed.
    const QStringList allowed = schema::storageIndexFields();
    QStringList chosen;
    for (const QString &a : allowed) {
        if (fields.contains(a, Qt::CaseInsensitive))
            chosen.append(a);
    }
    // known counts the given fields that are allowed. Compared with chosen, it exposes unknown
    // names and repeats; for example, {Maschine, maschine} gives known 2 but chosen 1.
    int known = 0;
    for (const QString &f : fields)
        known += allowed.contains(f, Qt::CaseInsensitive) ? 1 : 0;
    // No fields, more than two, or any unknown or repeated field gives an empty string.
    if (chosen.isEmpty() || chosen.size() > 2 || known != fields.size()
        || chosen.size() != fields.size())
        return QString();
    const Dialect &d = m_db.dialect();
    QStringList columns;
    for (const QString &c : std::as_const(chosen))
        columns.append(d.quote(c));
    return u"CREATE INDEX "_s + d.quote(u"Lager"_s) + u" ON "_s + d.quote(u"bank1"_s) + u" ("_s
        + columns.join(u", "_s) + u')';
}

QString Statements::mapTableNames(const QString &sql)
{
    // Matches a bare or double-quoted identifier followed by .db in any case, with no identifier
    // character before or after it. Group 1 keeps the name without the suffix.
    static const QRegularExpression name(
        u"(?<![A-Za-z0-9_\"])\"?([A-Za-z_][A-Za-z0-9_]*)\\.[dD][bB]\"?(?![A-Za-z0-9_])"_s);
    // Only outside quoted texts: 'bank1.db' in a value stays as typed.
    QString out;
    qsizetype i = 0;
    while (i < sql.size()) {
        // The text is split at single quotes, and only the parts outside quotes are rewritten.
        const qsizetype quote = sql.indexOf(u'\'', i);
        const qsizetype end = quote < 0 ? sql.size() : quote;
        QString part = sql.mid(i, end - i);
        part.replace(name, u"\\1"_s);
        out += part;
        if (quote < 0)
            break;
        // copy the quoted text ('' inside is an escaped quote)
        qsizetype j = quote + 1;
        // Scans to the closing quote, stepping over doubled quotes. An unclosed quote runs to the
        // end of the text.
        while (j < sql.size()) {
            if (sql.at(j) == u'\'') {
                if (j + 1 < sql.size() && sql.at(j + 1) == u'\'') {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        // With an unclosed quote j equals size and mid() clamps, so the literal is copied as
        // typed.
        out += sql.mid(quote, j - quote + 1);
        i = j + 1;
    }
    return out;
}

std::optional<int> Statements::executeCommand(const QString &text)
{
    // The trimmed, renamed text goes to execChange with no values bound.
    return m_db.execChange(mapTableNames(text.trimmed()));
}

} // namespace korvo::core

/*
 * Keeps an ordered list of record keys for one table and reads the records behind them by key, in
 * blocks, into a cache as positions are visited. Opening loads the layout, builds the SQL
 * fragments from it, then loadKeys fixes the key list from a key source, a C++ predicate or a
 * filtered, ordered SELECT. Moving and searching first post any pending edit (checkBrowse) and
 * reload a stale key list (ensureFresh), then go through setCurrent. The key list alone gives the
 * order and membership of the set; the cache only speeds up reads and is emptied whenever the keys
 * reload.
 */
#include "core/data/cursor.h"

#include "core/data/cursortext.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/sqlitestatement.h"
#include "core/data/tablewriter.h"
#include "core/data/transaction.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Keys per IN query in fetchBlock, counted from the requested position.
constexpr int kBlockSize = 200;
// loadKeys stops caching predicate results at this size and fetchBlock empties the cache once it
// is exceeded, so the cache stays near this size plus one block.
constexpr int kCacheLimit = 4096;

using cursortext::tr;

} // namespace

Cursor::Cursor(Database &db, const QString &table)
    : m_db(db)
    , m_table(table)
    , m_order(normalOrder(table))
{ }

Cursor::~Cursor() = default;

// Only the fields Artikel and Lieferant give a named order; any other normal-order field, or none,
// falls back to the key.
Cursor::Order Cursor::normalOrder(const QString &table)
{
    const QString field = schema::normalOrderField(table);
    if (field == "Artikel"_L1)
        return Order::Artikl;
    if (field == "Lieferant"_L1)
        return Order::LFirma;
    return Order::Key;
}

// Keeps text for lastError() and returns false, so callers can write return fail(...).
bool Cursor::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

// close() comes first so that no keys, cache or edit buffer of the old table survive; resetting
// m_info empties layout() until the next load.
void Cursor::setTable(const QString &table)
{
    close();
    m_table = table;
    m_info.reset();
}

const TableInfo &Cursor::layout() const
{
    // Static, so callers get a valid reference before the first open.
    static const TableInfo empty;
    return m_info ? *m_info : empty;
}

bool Cursor::loadLayout()
{
    auto info = m_db.tableInfo(m_table);
    if (!info)
        return fail(m_db.lastError());
    // Shared so every record made from it, cached ones included, points at one layout; m_none is
    // rebuilt so that "no record" has this table's fields.
    m_info = std::make_shared<const TableInfo>(std::move(*info));
    m_none = Record(m_info);
    return buildQueryParts();
}

bool Cursor::buildQueryParts()
{
    const Dialect &d = m_db.dialect();
    const TableInfo &t = *m_info;
    m_from = d.quote(t.name);
    m_keyExpr = d.keyExpression(t);
    // The key is always column 0: readRow reads it there and field i from column i+1.
    QStringList columns{m_keyExpr};
    for (const FieldInfo &f : t.fields)
        columns.append(d.quote(f.name));
    m_columns = columns.join(u", "_s);

    m_where.clear();
    m_whereValues.clear();
    // An error in the SQL filter surfaces here, so open() fails before any query runs.
    if (!m_sqlFilter.isEmpty()) {
        QString error;
        if (!m_sqlFilter.build(d, t, &m_where, &m_whereValues, &error))
            return fail(error);
    }

    QStringList orderFields;
    switch (m_order) {
    case Order::Key:
        break;
    case Order::Artikl:
        orderFields = {u"Artikel"_s};
        break;
    case Order::LFirma:
        orderFields = {u"Lieferant"_s};
        break;
    // An empty column list is taken to mean that the index does not exist.
    case Order::Lager:
        orderFields = m_db.indexColumns(u"Lager"_s);
        if (orderFields.isEmpty())
            return fail(tr("Der Index Lager existiert nicht."));
        break;
    case Order::Fields:
        orderFields = m_orderFields;
        break;
    }
    QStringList terms;
    for (const QString &name : std::as_const(orderFields)) {
        const FieldInfo *f = t.field(name);
        if (!f)
            return fail(tr("Die Tabelle %1 hat kein Feld %2.").arg(t.name, name));
        const QString column = d.quote(f->name);
        // Text and memo columns sort without regard to case; other kinds sort as stored.
        terms.append(d.ascending(f->kind == FieldKind::Text || f->kind == FieldKind::Memo
                                     ? d.orderNoCase(column)
                                     : column));
    }
    // The key comes last as a tie-breaker, so rows with equal order values keep the same order on
    // every reload.
    terms.append(m_keyExpr);
    m_orderBy = terms.join(u", "_s);
    return true;
}

QString Cursor::selectSql() const
{
    QString sql = u"SELECT "_s + m_columns + u" FROM "_s + m_from;
    if (!m_where.isEmpty())
        sql += u" WHERE "_s + m_where;
    return sql + u" ORDER BY "_s + m_orderBy;
}

// fromStorage turns each raw column value into the field's own form.
Record Cursor::readRow(const QSqlQuery &query) const
{
    Record r(m_info);
    r.setKey(query.value(0).toLongLong());
    const QList<FieldInfo> &fields = m_info->fields;
    for (int i = 0; i < fields.size(); ++i)
        r.setValue(i, fields.at(i).fromStorage(query.value(i + 1)));
    return r;
}

bool Cursor::open()
{
    if (m_open)
        close();
    if (!loadLayout())
        return false;
    m_open = true;
    // keepKey -1 keeps no record, so position 0 becomes current; on failure close() clears the
    // open flag and all set state again.
    if (!loadKeys(-1, 0)) {
        close();
        return false;
    }
    m_lastError.clear();
    return true;
}

bool Cursor::prepare()
{
    if (m_open)
        close();
    if (!loadLayout())
        return false;
    m_lastError.clear();
    return true;
}

void Cursor::close()
{
    m_open = false;
    m_state = State::Browse;
    m_buffer = Record();
    m_changed.clear();
    m_keys.clear();
    m_cache.clear();
    m_keysStale = false;
    m_pos = -1;
    m_eof = m_bof = true;
    m_current = Record();
}

// The key source wins over the predicate, which wins over the SQL SELECT. The current record
// becomes keepKey if it is still in the set, else fallbackPosition clamped into range (10 keys and
// fallback 12 give position 9).
bool Cursor::loadKeys(qint64 keepKey, int fallbackPosition)
{
    QList<qint64> keys;
    // Emptied first: records of the old set may be outdated, and the predicate branch refills it.
    m_cache.clear();
    if (m_keySource) {
        QString error;
        std::optional<QList<qint64>> given = m_keySource(&error);
        if (!given)
            return fail(error);
        keys = std::move(*given);
    } else if (m_predicate) {
        // A C++ condition needs the whole record; keep the first blocks for display.
        const bool ok = forEach([&](const Record &r) {
            keys.append(r.key());
            if (m_cache.size() < kCacheLimit)
                m_cache.insert(r.key(), r);
            return true;
        });
        if (!ok)
            return false;
    } else {
        QString sql = u"SELECT "_s + m_keyExpr + u" FROM "_s + m_from;
        if (!m_where.isEmpty())
            sql += u" WHERE "_s + m_where;
        sql += u" ORDER BY "_s + m_orderBy;
        if (!scanKeys(sql, m_whereValues, &keys))
            return false;
    }
    m_keys = std::move(keys);
    m_keysStale = false;
    int pos = keepKey >= 0 ? int(m_keys.indexOf(keepKey)) : -1;
    if (pos < 0)
        pos = std::clamp(fallbackPosition, 0, int(m_keys.size()) - 1);
    // An empty set leaves bof and eof true and nothing current.
    m_bof = m_eof = m_keys.isEmpty();
    setCurrent(m_keys.isEmpty() ? -1 : pos);
    return true;
}

bool Cursor::refresh()
{
    if (!m_open)
        return open();
    if (!checkBrowse())
        return false;
    // The layout is read again because the table's fields may have changed; m_pos as fallback
    // leaves the cursor near its old place when the current record has left the set.
    if (!loadLayout() || !loadKeys(currentKey(), m_pos)) {
        close();
        return false;
    }
    return true;
}

// Emptying the cache makes every record be read anew from the table on its next visit.
void Cursor::rereadRecords()
{
    m_cache.clear();
    if (!m_open || m_state != State::Browse)
        return;
    const qint64 key = currentKey();
    const int position = key >= 0 ? int(m_keys.indexOf(key)) : -1;
    // With the current record in the set, or none, setCurrent refetches its block from the emptied
    // cache.
    if (key < 0 || position >= 0) {
        setCurrent(key < 0 ? m_pos : position);
        return;
    }
    // A record posted as new that the set does not hold yet: read on its own, it stays
    // current.
    Record stored(m_info);
    stored.setKey(key);
    // The visitor stops after the first row; if no row matches, stored keeps only the key.
    scan(u"SELECT "_s + m_columns + u" FROM "_s + m_from + u" WHERE "_s + m_keyExpr + u" = ?"_s,
         {key}, [&stored](const Record &r) {
             stored = r;
             return false;
         });
    m_current = stored;
}

// Behind every order and filter setter: a closed cursor just keeps the setting for the next open,
// while an open one posts any edit and reloads the keys, keeping the current record or else going
// to position 0.
bool Cursor::reopenIfOpen()
{
    if (!m_open)
        return true;
    if (!checkBrowse())
        return false;
    const qint64 key = currentKey();
    if (!loadLayout() || !loadKeys(key, 0)) {
        close();
        return false;
    }
    return true;
}

bool Cursor::setOrder(Order order)
{
    m_order = order;
    return reopenIfOpen();
}

bool Cursor::setOrderFields(const QStringList &fields)
{
    m_order = Order::Fields;
    m_orderFields = fields;
    return reopenIfOpen();
}

bool Cursor::setFilter(Predicate predicate)
{
    m_predicate = std::move(predicate);
    // Cleared because loadKeys would otherwise let the key source override the new filter.
    m_keySource = nullptr;
    return reopenIfOpen();
}

bool Cursor::setSqlFilter(const SqlFilter &filter)
{
    m_sqlFilter = filter;
    m_keySource = nullptr;
    return reopenIfOpen();
}

bool Cursor::setKeySource(KeySource source)
{
    m_keySource = std::move(source);
    m_predicate = nullptr;
    // The key source alone decides the set, so both other filters are dropped.
    m_sqlFilter = SqlFilter();
    return reopenIfOpen();
}

bool Cursor::clearFilter()
{
    m_predicate = nullptr;
    m_sqlFilter = SqlFilter();
    m_keySource = nullptr;
    return reopenIfOpen();
}

bool Cursor::ensureFresh()
{
    if (!m_open)
        return fail(tr("Die Tabelle %1 ist nicht geöffnet.").arg(m_table));
    if (m_keysStale)
        return loadKeys(currentKey(), m_pos);
    return true;
}

// Leaving an edit means posting it; a failed post blocks the move.
bool Cursor::checkBrowse()
{
    if (m_state == State::Browse)
        return true;
    return post();
}

int Cursor::count()
{
    if (!m_open || !ensureFresh())
        return 0;
    return int(m_keys.size());
}

// Out-of-range positions (-1 on an empty set, or past the end) leave an empty record; a cache miss
// fetches the block starting at this position.
void Cursor::setCurrent(int position)
{
    m_pos = position;
    if (position < 0 || position >= m_keys.size()) {
        m_current = Record();
        return;
    }
    const qint64 key = m_keys.at(position);
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd()) {
        fetchBlock(position);
        it = m_cache.constFind(key);
    }
    if (it != m_cache.constEnd()) {
        m_current = *it;
    } else {
        // Deleted by another workstation since the set was read.
        m_current = Record(m_info);
        m_current.setKey(key);
    }
}

// Reads up to kBlockSize keys from position on in one IN query, skipping keys already cached
// except the requested one, which is always read. With 450 keys and position 400, keys 400 to 449
// are asked for. Rows arrive in the engine's order and are filed by key, so their order does not
// matter.
bool Cursor::fetchBlock(int position)
{
    if (m_cache.size() > kCacheLimit)
        m_cache.clear();
    QVariantList keys;
    QStringList marks;
    const int end = std::min(int(m_keys.size()), position + kBlockSize);
    for (int i = position; i < end; ++i) {
        const qint64 k = m_keys.at(i);
        if (m_cache.contains(k) && i != position)
            continue;
        keys.append(k);
        marks.append(u"?"_s);
    }
    const QString sql = u"SELECT "_s + m_columns + u" FROM "_s + m_from + u" WHERE "_s + m_keyExpr
        + u" IN ("_s + marks.join(u',') + u')';
    return scan(sql, keys, [this](const Record &r) {
        m_cache.insert(r.key(), r);
        return true;
    });
}

// While editing, the buffer; while browsing, the current record, or m_none (null fields of this
// table) when there is none.
const Record &Cursor::record() const
{
    if (m_state != State::Browse)
        return m_buffer;
    if (m_current.isValid())
        return m_current;
    return m_none;
}

qint64 Cursor::currentKey() const
{
    return m_current.isValid() ? m_current.key() : -1;
}

// Uses the same cache and block fetch as setCurrent but leaves m_pos and m_current as they are; a
// key whose row has vanished comes back with just the key.
Record Cursor::recordAt(int position)
{
    if (!ensureFresh() || position < 0 || position >= m_keys.size())
        return m_none;
    const qint64 key = m_keys.at(position);
    if (!m_cache.contains(key))
        fetchBlock(position);
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    Record r(m_info);
    r.setKey(key);
    return r;
}

QList<qint64> Cursor::keys()
{
    if (!m_open || !ensureFresh())
        return {};
    return m_keys;
}

bool Cursor::moveToKey(qint64 key)
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    const qsizetype position = m_keys.indexOf(key);
    if (position < 0)
        return false;
    m_bof = m_eof = false;
    setCurrent(int(position));
    return true;
}

// Loads only the layout, not the key set, which is why this also works on a closed cursor.
bool Cursor::readKeys(const QList<qint64> &keys, const Visitor &visitor)
{
    if (!m_info && !loadLayout())
        return false;
    return scanInKeyOrder(keys, visitor);
}

bool Cursor::first()
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    // bof is set at the first record; eof only when the set is empty.
    m_bof = true;
    m_eof = m_keys.isEmpty();
    setCurrent(m_keys.isEmpty() ? -1 : 0);
    return !m_keys.isEmpty();
}

bool Cursor::last()
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    m_eof = true;
    m_bof = m_keys.isEmpty();
    setCurrent(int(m_keys.size()) - 1);
    return !m_keys.isEmpty();
}

bool Cursor::next()
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    // Past the end the position and current record stay; only eof is set.
    if (m_pos + 1 >= m_keys.size()) {
        m_eof = true;
        return false;
    }
    m_bof = false;
    m_eof = false;
    setCurrent(m_pos + 1);
    return true;
}

bool Cursor::prior()
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    // Before the start the position and current record stay; only bof is set.
    if (m_pos <= 0) {
        m_bof = true;
        return false;
    }
    m_bof = false;
    m_eof = false;
    setCurrent(m_pos - 1);
    return true;
}

bool Cursor::moveTo(int position)
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    if (position < 0 || position >= m_keys.size())
        return false;
    m_bof = m_eof = false;
    setCurrent(position);
    return true;
}

// The match is the first set position whose key is in keys, so cursor order decides, not the order
// of keys; with no match the position stays.
bool Cursor::locateKeys(const QList<qint64> &keys)
{
    if (keys.isEmpty())
        return false;
    const QSet<qint64> wanted(keys.cbegin(), keys.cend());
    for (int i = 0; i < m_keys.size(); ++i) {
        if (wanted.contains(m_keys.at(i))) {
            m_bof = m_eof = false;
            setCurrent(i);
            return true;
        }
    }
    return false;
}

// The WHERE holds only the search fields, not the cursor's filter; locateKeys keeps the matches
// that are in the set.
bool Cursor::locate(const QStringList &fields, const QVariantList &values)
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    if (fields.size() != values.size() || fields.isEmpty())
        return fail(tr("Ungültige Suche."));
    SqlFilter filter;
    for (int i = 0; i < fields.size(); ++i)
        filter.add(fields.at(i), SqlFilter::Op::Equal, values.at(i));
    QString condition;
    QVariantList binds;
    QString error;
    if (!filter.build(m_db.dialect(), *m_info, &condition, &binds, &error))
        return fail(error);
    auto q = m_db.exec(u"SELECT "_s + m_keyExpr + u" FROM "_s + m_from + u" WHERE "_s + condition,
                       binds);
    if (!q)
        return fail(m_db.lastError());
    QList<qint64> keys;
    while (q->next())
        keys.append(q->value(0).toLongLong());
    return locateKeys(keys);
}

bool Cursor::locate(const QString &field, const QVariant &value)
{
    return locate(QStringList{field}, QVariantList{value});
}

bool Cursor::locateArticle(const QString &articleName, const QVariant &partNumber)
{
    const bool noPartNumber = partNumber.isNull() || partNumber.toString().isEmpty();
    if (!noPartNumber)
        return locate({u"Artikel"_s, u"Bestnr"_s}, {articleName, partNumber});
    if (locate({u"Artikel"_s, u"Bestnr"_s}, {articleName, QVariant()}))
        return true;
    return locate(u"Artikel"_s, articleName);
}

bool Cursor::locatePrefix(const QString &field, const QString &prefix)
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    const FieldInfo *f = m_info->field(field);
    if (!f)
        return fail(tr("Die Tabelle %1 hat kein Feld %2.").arg(m_info->name, field));
    if (prefix.isEmpty())
        return first();
    // Compared in C++: SQLite's LIKE would treat "ä" and "Ä" as different letters.
    const QString column = m_db.dialect().quote(f->name);
    // Reads the column of every non-null row of the table, not just the set; locateKeys then keeps
    // the first match in cursor order.
    auto q = m_db.exec(u"SELECT "_s + m_keyExpr + u", "_s + column + u" FROM "_s + m_from
                       + u" WHERE "_s + column + u" IS NOT NULL"_s);
    if (!q)
        return fail(m_db.lastError());
    QList<qint64> keys;
    while (q->next()) {
        if (q->value(1).toString().startsWith(prefix, Qt::CaseInsensitive))
            keys.append(q->value(0).toLongLong());
    }
    return locateKeys(keys);
}

} // namespace korvo::core

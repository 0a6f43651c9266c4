#include "core/data/cursor.h"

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

constexpr int kBlockSize = 200;
constexpr int kCacheLimit = 4096;

QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate() && a.typeId() == b.typeId();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString() && a.typeId() == b.typeId();
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

} // namespace

Cursor::Cursor(Database &db, const QString &table)
    : m_db(db)
    , m_table(table)
    , m_order(normalOrder(table))
{ }

Cursor::~Cursor() = default;

Cursor::Order Cursor::normalOrder(const QString &table)
{
    const QString field = schema::normalOrderField(table);
    if (field == "Artikel"_L1)
        return Order::Artikl;
    if (field == "Lieferant"_L1)
        return Order::LFirma;
    return Order::Key;
}

bool Cursor::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

void Cursor::setTable(const QString &table)
{
    close();
    m_table = table;
    m_info.reset();
}

const TableInfo &Cursor::layout() const
{
    static const TableInfo empty;
    return m_info ? *m_info : empty;
}

bool Cursor::loadLayout()
{
    auto info = m_db.tableInfo(m_table);
    if (!info)
        return fail(m_db.lastError());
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
    QStringList columns{m_keyExpr};
    for (const FieldInfo &f : t.fields)
        columns.append(d.quote(f.name));
    m_columns = columns.join(u", "_s);

    m_where.clear();
    m_whereValues.clear();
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
        terms.append(f->kind == FieldKind::Text || f->kind == FieldKind::Memo
                         ? d.orderNoCase(column)
                         : column);
    }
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
    if (!loadKeys(-1, 0)) {
        close();
        return false;
    }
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

bool Cursor::loadKeys(qint64 keepKey, int fallbackPosition)
{
    QList<qint64> keys;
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
    if (!loadLayout() || !loadKeys(currentKey(), m_pos)) {
        close();
        return false;
    }
    return true;
}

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

bool Cursor::append()
{
    if (!m_open)
        return fail(tr("Die Tabelle %1 ist nicht geöffnet.").arg(m_table));
    if (!checkBrowse())
        return false;
    m_buffer = Record(m_info);
    m_changed = QList<bool>(m_info->fields.size(), false);
    m_state = State::Insert;
    for (const auto &[field, value] : schema::newRecordValues(m_info->name)) {
        if (m_info->contains(field))
            setValue(field, value);
    }
    return true;
}

bool Cursor::edit()
{
    if (m_state == State::Edit)
        return true;
    if (!checkBrowse() || !ensureFresh())
        return false;
    if (!m_current.isValid())
        return fail(tr("Es ist kein Datensatz ausgewählt."));
    m_buffer = m_current;
    m_changed = QList<bool>(m_info->fields.size(), false);
    m_state = State::Edit;
    return true;
}

bool Cursor::setValue(QStringView field, const QVariant &value)
{
    if (m_state == State::Browse)
        return fail(tr("Der Datensatz ist nicht im Bearbeitungsmodus."));
    const int i = m_info->indexOf(field);
    if (i < 0)
        return fail(tr("Die Tabelle %1 hat kein Feld %2.").arg(m_info->name, field.toString()));
    const FieldInfo &f = m_info->fields.at(i);
    if (i == m_info->keyField)
        return fail(tr("Das Feld %1 vergibt die Tabelle selbst.").arg(f.name));
    QVariant v;
    QString error;
    if (!f.normalize(value, &v, &error))
        return fail(error);
    m_buffer.setValue(i, v);
    const QVariant original = m_state == State::Edit ? m_current.value(i) : QVariant();
    m_changed[i] = !sameValue(original, v);
    return true;
}

bool Cursor::setValue(QStringView field, Money value)
{
    return setValue(field, QVariant(value.toDouble()));
}

void Cursor::cancel()
{
    m_state = State::Browse;
    m_buffer = Record();
    m_changed.clear();
}

bool Cursor::post()
{
    if (m_state == State::Browse)
        return true;
    const Dialect &d = m_db.dialect();
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_changed.size(); ++i) {
        if (!m_changed.at(i))
            continue;
        columns.append(d.quote(m_info->fields.at(i).name));
        values.append(FieldInfo::toStorage(m_buffer.value(i)));
    }

    if (m_state == State::Edit) {
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString &c : std::as_const(columns))
                sets.append(c + u" = ?"_s);
            values.append(m_current.key());
            auto rows = m_db.execChange(u"UPDATE "_s + m_from + u" SET "_s + sets.join(u", "_s)
                                            + u" WHERE "_s + m_keyExpr + u" = ?"_s,
                                        values);
            if (!rows)
                return fail(m_db.lastError());
            if (*rows == 0)
                return fail(tr("Der Datensatz wurde inzwischen gelöscht."));
        }
        m_buffer.setKey(m_current.key());
        m_current = m_buffer;
        m_cache.insert(m_current.key(), m_current);
        cancel();
        return true;
    }

    // Insert
    QString sql = u"INSERT INTO "_s + m_from;
    if (columns.isEmpty()) {
        sql += u" DEFAULT VALUES"_s;
    } else {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(u"?"_s);
        sql += u" ("_s + columns.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')';
    }
    auto q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    const qint64 key = q->lastInsertId().toLongLong();
    q.reset();
    // Read it back: the table assigned the key (and any defaults).
    auto back = m_db.exec(u"SELECT "_s + m_columns + u" FROM "_s + m_from + u" WHERE "_s + m_keyExpr
                              + u" = ?"_s,
                          {key});
    Record stored;
    if (back && back->next())
        stored = readRow(*back);
    if (!stored.isValid()) {
        stored = m_buffer;
        stored.setKey(key);
    }
    m_current = stored;
    m_cache.insert(key, stored);
    m_keysStale = true;
    cancel();
    return true;
}

bool Cursor::remove()
{
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    cancel();
    if (!ensureFresh())
        return false;
    if (!m_current.isValid() || m_pos < 0)
        return fail(tr("Es ist kein Datensatz ausgewählt."));
    const qint64 key = m_current.key();
    auto rows =
        m_db.execChange(u"DELETE FROM "_s + m_from + u" WHERE "_s + m_keyExpr + u" = ?"_s, {key});
    if (!rows)
        return fail(m_db.lastError());
    m_cache.remove(key);
    const int index = int(m_keys.indexOf(key));
    if (index >= 0)
        m_keys.removeAt(index);
    const int pos = std::min(index >= 0 ? index : m_pos, int(m_keys.size()) - 1);
    m_eof = m_bof = m_keys.isEmpty();
    setCurrent(pos);
    return true;
}

bool Cursor::forEach(const Visitor &visitor)
{
    if (!m_info && !loadLayout())
        return false;
    if (m_keySource) {
        QString error;
        const std::optional<QList<qint64>> keys = m_keySource(&error);
        if (!keys)
            return fail(error);
        return scanInKeyOrder(*keys, visitor);
    }
    return scan(selectSql(), m_whereValues, [&](const Record &r) {
        if (m_predicate && !m_predicate(r))
            return true;
        return visitor(r);
    });
}

bool Cursor::scan(const QString &sql, const QVariantList &values, const Visitor &visitor)
{
    const QList<FieldInfo> &fields = m_info->fields;
    const int n = int(fields.size());
    Record r(m_info);
    if (SqliteStatement::handle(m_db)) {
        SqliteStatement st(m_db, sql, values);
        if (!st.isValid())
            return fail(st.lastError());
        QList<FieldKind> kinds;
        for (const FieldInfo &f : fields)
            kinds.append(f.kind);
        while (st.next()) {
            r.setKey(st.integer(0));
            QVariant *slot = r.m_values.data(); // detaches once if the visitor kept the last row
            for (int i = 0; i < n; ++i)
                st.read(i + 1, kinds.at(i), slot[i]);
            if (!visitor(r))
                return true;
        }
        return st.lastError().isEmpty() || fail(st.lastError());
    }
    auto q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    while (q->next()) {
        if (!visitor(readRow(*q)))
            break;
    }
    return true;
}

bool Cursor::scanInKeyOrder(const QList<qint64> &keys, const Visitor &visitor)
{
    constexpr qsizetype kChunk = 500;
    QHash<qint64, Record> block;
    for (qsizetype start = 0; start < keys.size(); start += kChunk) {
        const qsizetype end = std::min(keys.size(), start + kChunk);
        QVariantList values;
        QStringList marks;
        for (qsizetype i = start; i < end; ++i) {
            values.append(keys.at(i));
            marks.append(u"?"_s);
        }
        block.clear();
        const QString sql = u"SELECT "_s + m_columns + u" FROM "_s + m_from + u" WHERE "_s
            + m_keyExpr + u" IN ("_s + marks.join(u',') + u')';
        if (!scan(sql, values, [&](const Record &r) {
                block.insert(r.key(), r);
                return true;
            })) {
            return false;
        }
        for (qsizetype i = start; i < end; ++i) {
            const auto it = block.constFind(keys.at(i));
            if (it != block.constEnd() && !visitor(*it))
                return true;
        }
    }
    return true;
}

bool Cursor::scanKeys(const QString &sql, const QVariantList &values, QList<qint64> *keys)
{
    if (SqliteStatement::handle(m_db)) {
        SqliteStatement st(m_db, sql, values);
        if (!st.isValid())
            return fail(st.lastError());
        while (st.next())
            keys->append(st.integer(0));
        return st.lastError().isEmpty() || fail(st.lastError());
    }
    auto q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    while (q->next())
        keys->append(q->value(0).toLongLong());
    return true;
}

bool Cursor::copyFilteredTo(const QString &target, const Adjust &adjust, int *copied)
{
    if (copied)
        *copied = 0;
    if (!checkBrowse())
        return false;
    if (!m_info && !loadLayout())
        return false;
    return copyTo(
        target, adjust, [this](const Visitor &visit) { return forEach(visit); }, copied);
}

bool Cursor::copyCurrentTo(const QString &target, const Adjust &adjust)
{
    if (!checkBrowse() || !ensureFresh())
        return false;
    if (!m_current.isValid())
        return fail(tr("Es ist kein Datensatz ausgewählt."));
    return copyTo(
        target, adjust,
        [this](const Visitor &visit) {
            visit(m_current);
            return true;
        },
        nullptr);
}

bool Cursor::copyTo(const QString &target, const Adjust &adjust,
                    const std::function<bool(const Visitor &)> &source, int *copied)
{
    const QString targetName = schema::sqlTableName(target);
    if (targetName.isEmpty())
        return fail(tr("Ungültiger Tabellenname: %1").arg(target));
    if (targetName.compare(m_info->name, Qt::CaseInsensitive) == 0)
        return fail(tr("Eine Tabelle kann nicht in sich selbst kopiert werden."));

    // Creating the target belongs to the change: a failure leaves no empty table behind.
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return fail(m_db.lastError());
    if (!m_db.ensureTableLike(targetName, m_info->name))
        return fail(m_db.lastError());
    TableWriter writer(m_db);
    if (!writer.prepare(targetName, *m_info))
        return fail(writer.lastError());
    int n = 0;
    QString error;
    const bool walked = source([&](const Record &r) {
        Record line = r;
        if (adjust)
            adjust(line);
        if (!writer.insert(line)) {
            error = writer.lastError();
            return false;
        }
        ++n;
        return true;
    });
    if (!walked)
        return false;
    if (!error.isEmpty())
        return fail(error);
    if (!transaction.commit())
        return fail(m_db.lastError());
    if (copied)
        *copied = n;
    return true;
}

} // namespace korvo::core

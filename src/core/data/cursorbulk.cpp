// The cursor's passes over many records: walks in key order and copies into other tables.
#include "core/data/cursor.h"

#include "core/data/cursortext.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/sqlitestatement.h"
#include "core/data/tablewriter.h"
#include "core/data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core {

using cursortext::tr;

// Loads the layout on first use. With a key source, records come in the order of the keys it
// returns. Otherwise the cursor's own SELECT runs, and the predicate drops rows before the visitor
// sees them. A visitor that returns false stops the walk, and the result is still true, so false
// means only a failure.
bool Cursor::forEach(const Visitor &visitor)
{
    if (!m_info && !loadLayout())
        return false;
    if (m_keySource) {
        QString error;
        // An empty optional is a failure that the key source describes in error; an empty list
        // walks nothing and succeeds.
        const std::optional<QList<qint64>> keys = m_keySource(&error);
        if (!keys)
            return fail(error);
        // This path reapplies neither the cursor's WHERE nor its predicate; the key list alone
        // decides which records are visited.
        return scanInKeyOrder(*keys, visitor);
    }
    return scan(selectSql(), m_whereValues, [&](const Record &r) {
        // A row the predicate rejects returns true so the scan goes on past it.
        if (m_predicate && !m_predicate(r))
            return true;
        return visitor(r);
    });
}

bool Cursor::forEachOf(const QStringList &fields, const Visitor &visitor)
{
    return forEachOf(fields, true, visitor);
}

bool Cursor::forEachOfInStorageOrder(const QStringList &fields, const Visitor &visitor)
{
    return forEachOf(fields, false, visitor);
}

// Reads only the key and the named fields into a narrower layout, so each visited record holds
// just those fields, in the order asked. A key source or predicate falls back to forEach, which
// reads every field and ignores ordered.
bool Cursor::forEachOf(const QStringList &fields, bool ordered, const Visitor &visitor)
{
    if (!m_info && !loadLayout())
        return false;
    if (m_keySource || m_predicate)
        return forEach(visitor);
    auto narrow = std::make_shared<TableInfo>();
    narrow->name = m_info->name;
    const Dialect &d = m_db.dialect();
    // The key expression comes first, because scan reads column 0 as the record key.
    QString columns = m_keyExpr;
    for (const QString &name : fields) {
        const FieldInfo *f = m_info->field(name);
        // Unknown names and repeats are skipped: for fields {"a", "x", "a"} with no field x, the
        // columns are the key and a.
        if (!f || narrow->field(f->name))
            continue;
        narrow->fields.append(*f);
        columns += u", "_s + d.quote(f->name);
    }
    QString sql = u"SELECT "_s + columns + u" FROM "_s + m_from;
    if (!m_where.isEmpty())
        sql += u" WHERE "_s + m_where;
    if (ordered)
        sql += u" ORDER BY "_s + m_orderBy;
    return scan(sql, m_whereValues, narrow, visitor);
}

bool Cursor::scan(const QString &sql, const QVariantList &values, const Visitor &visitor)
{
    return scan(sql, values, m_info, visitor);
}

// The SQL must select the key and then exactly the layout's fields in order, since column i + 1
// fills field i. One Record is reused for every row. The native SQLite statement is used when the
// connection offers one; otherwise QSqlQuery runs and converts through each field's fromStorage.
bool Cursor::scan(const QString &sql, const QVariantList &values,
                  const std::shared_ptr<const TableInfo> &layout, const Visitor &visitor)
{
    const QList<FieldInfo> &fields = layout->fields;
    const int n = int(fields.size());
    Record r(layout);
    if (SqliteStatement::handle(m_db)) {
        SqliteStatement st(m_db, sql, values);
        if (!st.isValid())
            return fail(st.lastError());
        // The kinds are collected once, so the per-row loop reads a plain list.
        QList<FieldKind> kinds;
        for (const FieldInfo &f : fields)
            kinds.append(f.kind);
        while (st.next()) {
            r.setKey(st.integer(0));
            QVariant *slot = r.m_values.data(); // detaches once if the visitor kept the last row
            for (int i = 0; i < n; ++i)
                st.read(i + 1, kinds.at(i), slot[i]);
            // Stopping at the visitor's request counts as success.
            if (!visitor(r))
                return true;
        }
        return st.lastError().isEmpty() || fail(st.lastError());
    }
    auto q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    while (q->next()) {
        r.setKey(q->value(0).toLongLong());
        for (int i = 0; i < n; ++i)
            r.setValue(i, fields.at(i).fromStorage(q->value(i + 1)));
        if (!visitor(r))
            break;
    }
    return true;
}

// Fetches the keys in chunks of 500 with an IN list, so no statement binds more than 500 values.
// The database may return rows in any order, so each chunk is gathered into a hash and then
// visited in list order. For example, 1200 keys give chunks 0–499, 500–999 and 1000–1199. A key
// with no row is skipped. A key listed twice is visited twice.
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
        // Clearing per chunk keeps at most one chunk of records in memory.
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

// Appends column 0 of each row to keys without clearing it first, using the same two paths as
// scan.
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

// Sets copied to 0 first, so a failure reports 0. The layout is loaded before copyTo because
// copyTo reads m_info.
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
    // The source ignores visit's result; an insert failure still reaches copyTo through its error
    // string.
    return copyTo(
        target, adjust,
        [this](const Visitor &visit) {
            visit(m_current);
            return true;
        },
        nullptr);
}

// Validates the target name and refuses a copy into the source table. In one transaction it
// creates the target like the source if needed, prepares the writer with the source layout and
// inserts each record after adjust. The count is reported only after the commit.
bool Cursor::copyTo(const QString &target, const Adjust &adjust,
                    const std::function<bool(const Visitor &)> &source, int *copied)
{
    const QString targetName = schema::sqlTableName(target);
    if (targetName.isEmpty())
        return fail(tr("Ungültiger Tabellenname: %1").arg(target));
    // The comparison ignores case.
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
        // A copy, so adjust can change it without touching the walked record, such as m_current.
        Record line = r;
        if (adjust)
            adjust(line);
        // The failure is stored and the walk stops. walked stays true, because a stop counts as
        // success, so the check of error below catches it.
        if (!writer.insert(line)) {
            error = writer.lastError();
            return false;
        }
        ++n;
        return true;
    });
    // A failed walk has already recorded its reason.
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

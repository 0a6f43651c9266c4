#include "core/data/databasecopy.h"

#include "core/data/articlelog.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

// Tables of the engine or of a connection's bookkeeping, not of the workshop's data; the
// article log and the identity belong to one database and are not copied.
bool isInternal(const QString &table)
{
    const QString t = table.toLower();
    return t.startsWith("sqlite_"_L1) || t == "korvo_changes"_L1 || t == "korvo_artikellog"_L1
        || t == "korvo_meta"_L1;
}

// Rows per INSERT on SQLite: fewer statements, within its limit of 32766 bound values.
constexpr int kRowsPerStatement = 500;
// On the server a block of rows goes in as one array per column, which it reads far faster
// than a list of values of every row.
constexpr int kServerRowsPerStatement = 5000;

// A value as an element of an array literal ({"a","b",NULL}).
void appendArrayElement(QString &array, const QVariant &value)
{
    if (value.isNull()) {
        array += "NULL"_L1;
        return;
    }
    array += u'"';
    for (const QChar c : value.toString()) {
        if (c == u'"' || c == u'\\')
            array += u'\\';
        array += c;
    }
    array += u'"';
}

// On SQLite a statement's parser looks each parameter up among all before it (the driver
// names them), so its time grows with the square of their number: a block of about this
// many values, prepared once and run again for every block.
constexpr int kSqliteValuesPerStatement = 1000;

} // namespace

DatabaseCopy::DatabaseCopy(Database &source, Database &target)
    : m_source(source)
    , m_target(target)
{ }

bool DatabaseCopy::fail(const QString &text)
{
    m_error = text;
    return false;
}

bool DatabaseCopy::run(Existing existing, const Progress &progress)
{
    m_error.clear();
    m_rows = 0;
    m_tables.clear();
    if (!m_source.isOpen() || !m_target.isOpen())
        return fail(tr("Die Datenbank ist nicht geöffnet."));
    if (m_target.isReadOnly())
        return fail(tr("Die Zieldatenbank ist schreibgeschützt."));
    if (m_source.location() == m_target.location())
        return fail(tr("Quelle und Ziel sind dieselbe Datenbank."));

    QStringList tables;
    for (const QString &t : m_source.tables()) {
        if (!isInternal(t))
            tables.append(t);
    }
    if (tables.isEmpty())
        return fail(tr("Die Datenbank %1 enthält keine Tabellen.").arg(m_source.displayName()));

    QStringList present;
    for (const QString &t : m_target.tables()) {
        if (!isInternal(t))
            present.append(t);
    }
    if (!present.isEmpty() && existing == Existing::Refuse) {
        return fail(tr("Die Zieldatenbank %1 enthält schon Tabellen (%2); sie wird nur mit "
                       "--replace überschrieben.")
                        .arg(m_target.displayName(), present.join(u", "_s)));
    }

    Transaction t(m_target);
    if (!t.isActive())
        return fail(m_target.lastError());
    for (const QString &table : std::as_const(present)) {
        bool replaced = false;
        for (const QString &s : std::as_const(tables))
            replaced = replaced || s.compare(table, Qt::CaseInsensitive) == 0;
        if (replaced && !m_target.exec(u"DROP TABLE "_s + m_target.dialect().quote(table)))
            return fail(m_target.lastError());
    }
    for (const QString &table : std::as_const(tables)) {
        if (!copyTable(table, progress))
            return false;
    }
    // The index Lager decides how the storage order works: it goes along.
    const QStringList lager = m_source.indexColumns(u"Lager"_s);
    if (!lager.isEmpty() && m_target.tableExists(u"bank1"_s)) {
        QStringList columns;
        for (const QString &c : lager)
            columns.append(m_target.dialect().quote(c));
        if (!m_target.exec(u"CREATE INDEX Lager ON bank1 ("_s + columns.join(u", "_s) + u')'))
            return fail(m_target.lastError());
    }
    // The indexes a new installation has (article name, barcode, basket, backlog), made once
    // the rows are in: a copy on the server would else scan for every barcode.
    if (!m_target.createStandardIndexes())
        return fail(m_target.lastError());
    // The copy's articles were never logged: it gets a log and an identity of its own.
    if (!articlelog::install(m_target))
        return fail(m_target.lastError());
    if (!t.commit())
        return fail(m_target.lastError());
    return true;
}

bool DatabaseCopy::copyTable(const QString &table, const Progress &progress)
{
    std::optional<TableInfo> layout = m_source.tableInfo(table);
    if (!layout)
        return fail(m_source.lastError());
    const Dialect &from = m_source.dialect();
    const Dialect &to = m_target.dialect();
    const bool sameEngine = from.engine() == to.engine();
    TableInfo created = *layout;
    if (!sameEngine) {
        // Each engine declares the kinds of field in its own types.
        for (FieldInfo &f : created.fields)
            f.declaredType.clear();
        if (created.keyField >= 0)
            created.autoIncrement = true;
    }
    if (!m_target.exec(to.createTable(created)))
        return fail(
            tr("Die Tabelle %1 kann nicht angelegt werden: %2").arg(table, m_target.lastError()));

    // Source columns: the hidden key first when there is no key field, so that it keeps
    // its values (the order of mdocs' documents hangs on it).
    const bool hidden = layout->keyField < 0;
    QStringList selected;
    QStringList inserted;
    if (hidden) {
        selected.append(from.hiddenKey());
        inserted.append(to.hiddenKey());
    }
    for (const FieldInfo &f : std::as_const(layout->fields)) {
        selected.append(from.quote(f.name));
        inserted.append(to.quote(f.name));
    }
    const std::optional<qint64> total = m_source.count(table);
    if (!total)
        return fail(m_source.lastError());
    auto q =
        m_source.exec(u"SELECT "_s + selected.join(u", "_s) + u" FROM "_s + from.quote(layout->name)
                      + u" ORDER BY "_s + from.keyExpression(*layout));
    if (!q)
        return fail(m_source.lastError());

    const int columns = int(inserted.size());
    const QString head = u"INSERT INTO "_s + to.quote(created.name) + u" ("_s
        + inserted.join(u", "_s) + u") VALUES "_s;
    QString row = u"("_s;
    for (int c = 0; c < columns; ++c)
        row += c == 0 ? u"?"_s : u", ?"_s;
    row += u')';

    const auto insertOf = [&](int rows) {
        QString sql = head;
        sql.reserve(head.size() + rows * (row.size() + 2));
        for (int i = 0; i < rows; ++i) {
            if (i > 0)
                sql += u", "_s;
            sql += row;
        }
        return sql;
    };
    QVariantList values;
    const bool toSqlite = to.engine() == Dialect::Engine::Sqlite;
    const int rowsPerStatement = toSqlite
        ? std::max(1, std::min(kRowsPerStatement, kSqliteValuesPerStatement / columns))
        : kServerRowsPerStatement;
    // The server's statement: the rows of the column arrays, each array cast to the
    // column's type.
    QString unnest;
    if (!toSqlite) {
        QStringList arrays;
        if (hidden)
            arrays.append(u"?::BIGINT[]"_s);
        for (const FieldInfo &f : std::as_const(created.fields))
            arrays.append(u"?::"_s + to.columnType(f) + u"[]"_s);
        unnest = u"INSERT INTO "_s + to.quote(created.name) + u" ("_s + inserted.join(u", "_s)
            + u") SELECT * FROM unnest("_s + arrays.join(u", "_s) + u')';
    }
    const auto insertArrays = [&](int rows) {
        QVariantList arrays;
        for (int c = 0; c < columns; ++c) {
            QString array = u"{"_s;
            for (int r = 0; r < rows; ++r) {
                if (r > 0)
                    array += u',';
                appendArrayElement(array, values.at(r * columns + c));
            }
            array += u'}';
            arrays.append(array);
        }
        return m_target.exec(unnest, arrays).has_value();
    };
    values.reserve(columns * rowsPerStatement);
    // The block statement on SQLite, prepared at the first full block. (The server takes
    // each block as one text with its values, see Database::exec.)
    QSqlQuery block(m_target.connection());
    bool blockPrepared = false;
    const auto insertBlock = [&]() -> bool {
        if (!blockPrepared) {
            if (!block.prepare(insertOf(rowsPerStatement))) {
                m_target.setLastError(Database::errorText(block));
                return false;
            }
            blockPrepared = true;
        }
        for (int i = 0; i < values.size(); ++i)
            block.bindValue(i, values.at(i));
        if (!block.exec()) {
            m_target.setLastError(Database::errorText(block));
            return false;
        }
        return true;
    };
    int pending = 0;
    qint64 done = 0;
    qint64 highestKey = 0;
    const int keyColumn = hidden ? 0 : layout->keyField;
    const auto flush = [&]() -> bool {
        if (pending == 0)
            return true;
        const bool ok = !toSqlite         ? insertArrays(pending)
            : pending == rowsPerStatement ? insertBlock()
                                          : m_target.exec(insertOf(pending), values).has_value();
        if (!ok)
            return fail(tr("Die Tabelle %1 kann nicht kopiert werden: %2")
                            .arg(table, m_target.lastError()));
        done += pending;
        pending = 0;
        values.clear();
        if (progress)
            progress(layout->name, done, *total);
        return true;
    };
    while (q->next()) {
        for (int c = 0; c < columns; ++c) {
            QVariant v = q->value(c);
            // Dates read from the server come as dates; SQLite keeps them as ISO text.
            values.append(v.isNull() ? QVariant() : FieldInfo::toStorage(v));
        }
        if (keyColumn >= 0)
            highestKey = std::max(highestKey, q->value(keyColumn).toLongLong());
        if (++pending == rowsPerStatement && !flush())
            return false;
    }
    if (!flush())
        return false;
    if (progress && done == 0)
        progress(layout->name, 0, 0);

    // Keys given explicitly: the server's sequence continues after the highest.
    if (to.engine() == Dialect::Engine::Postgres && highestKey > 0) {
        const QString keyName = hidden ? to.hiddenKey() : created.fields.at(created.keyField).name;
        if (!m_target.exec(u"SELECT setval(pg_get_serial_sequence(?, ?), ?)"_s,
                           {created.name.toLower(), keyName.toLower(), highestKey}))
            return fail(m_target.lastError());
    }
    m_rows += done;
    m_tables.append(layout->name);
    return true;
}

} // namespace korvo::core

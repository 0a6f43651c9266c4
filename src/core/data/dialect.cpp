/*
 * Turns the engine-neutral table layouts and operations of the data layer into SQL text for SQLite
 * or PostgreSQL, chosen by m_engine. Table layouts flow through createTable, columnDefinition and
 * columnType. Queries, orderings and money arithmetic get engine-specific expressions so both
 * engines return the same rows in the same order. The catalog queries each take a single bound
 * name compared case-insensitively. The transaction helpers supply the BEGIN and numbered
 * savepoint statements used for nested transactions.
 */
#include "core/data/dialect.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvo::core {

QString Dialect::quote(const QString &identifier) const
{
    // PostgreSQL folds unquoted names to lower case, so identifiers are stored in lower case and
    // quoted the same way: "Bank1" becomes "bank1" in double quotes there, but stays "Bank1" on
    // SQLite.
    const QString id = m_engine == Engine::Postgres ? identifier.toLower() : identifier;
    return u'"' + id + u'"';
}

QString Dialect::columnType(const FieldInfo &field) const
{
    const bool pg = m_engine == Engine::Postgres;
    // A layout read from an existing SQLite table keeps its own declared types, so a copy
    // of its structure is exact.
    if (!pg && !field.declaredType.isEmpty())
        return field.declaredType;
    // Types when no declared type is kept: Text of width 50 gives VARCHAR(50), width 0 gives TEXT;
    // Any on SQLite gives an empty type, which columnDefinition turns into a bare column name.
    switch (field.kind) {
    case FieldKind::Integer:
        return pg ? u"BIGINT"_s : u"INTEGER"_s;
    case FieldKind::Decimal:
        return pg ? u"NUMERIC(15,4)"_s : u"REAL"_s;
    case FieldKind::Text:
        return field.width > 0 ? u"VARCHAR(%1)"_s.arg(field.width) : u"TEXT"_s;
    case FieldKind::Memo:
        return u"TEXT"_s;
    case FieldKind::Date:
        return u"DATE"_s;
    case FieldKind::Any:
        return pg ? u"TEXT"_s : QString();
    }
    // Reached only for a kind value outside the listed cases.
    return u"TEXT"_s;
}

QString Dialect::columnDefinition(const FieldInfo &field, bool autoIncrement) const
{
    const QString name = quote(field.name);
    // An integer key field becomes the row key: BIGSERIAL on PostgreSQL, whatever autoIncrement
    // says; on SQLite INTEGER PRIMARY KEY, with AUTOINCREMENT keeping keys of deleted rows from
    // being used again. A key of another kind gets just its type.
    if (field.primaryKey && field.kind == FieldKind::Integer) {
        if (m_engine == Engine::Postgres)
            return name + u" BIGSERIAL PRIMARY KEY"_s;
        return name
            + (autoIncrement ? u" INTEGER PRIMARY KEY AUTOINCREMENT"_s : u" INTEGER PRIMARY KEY"_s);
    }
    const QString type = columnType(field);
    return type.isEmpty() ? name : name + u' ' + type;
}

QString Dialect::createTable(const TableInfo &table) const
{
    QStringList columns;
    // SQLite tables always have rowid; a PostgreSQL table without a key field gets korvo_key
    // first, so hiddenKey() names a real column on both engines.
    if (m_engine == Engine::Postgres && table.keyField < 0)
        columns.append(hiddenKey() + u" BIGSERIAL PRIMARY KEY"_s);
    for (int i = 0; i < table.fields.size(); ++i) {
        FieldInfo f = table.fields.at(i);
        // The key flag is set from keyField for every field, so a stale primaryKey in the given
        // layout does not matter.
        f.primaryKey = (i == table.keyField);
        columns.append(columnDefinition(f, table.autoIncrement));
    }
    return u"CREATE TABLE "_s + quote(table.name) + u" ("_s + columns.join(u", "_s) + u')';
}

QString Dialect::addColumn(const QString &table, const FieldInfo &field) const
{
    return u"ALTER TABLE "_s + quote(table) + u" ADD COLUMN "_s + quote(field.name) + u' '
        + columnType(field);
}

// The column that orders and identifies rows of a table without a key field; keyExpression falls
// back to it.
QString Dialect::hiddenKey() const
{
    return m_engine == Engine::Postgres ? u"korvo_key"_s : u"rowid"_s;
}

QString Dialect::keyExpression(const TableInfo &table) const
{
    if (table.keyField >= 0)
        return quote(table.fields.at(table.keyField).name);
    return hiddenKey();
}

// PostgreSQL subtracts dates to whole days; SQLite subtracts Julian day numbers and truncates, so
// days nine apart give 9 on both.
QString Dialect::dayDifference(const QString &later, const QString &earlier) const
{
    if (m_engine == Engine::Postgres)
        return u"("_s + later + u" - "_s + earlier + u')';
    return u"CAST(julianday("_s + later + u") - julianday("_s + earlier + u") AS INTEGER)"_s;
}

QString Dialect::upper(const QString &expr) const
{
    return u"upper("_s + expr + u')';
}

// The pattern is expected to be escaped with escapeLike, since both forms declare backslash as the
// escape character.
QString Dialect::likeNoCase(const QString &expr, const QString &placeholder) const
{
    // Folding under the "C" collation touches ASCII letters only, as SQLite's LIKE does.
    if (m_engine == Engine::Postgres)
        return u"lower(CAST("_s + expr + u" AS TEXT) COLLATE \"C\") LIKE lower("_s + placeholder
            + u" COLLATE \"C\") ESCAPE '\\'"_s;
    // SQLite's LIKE ignores the case of ASCII letters by default.
    return expr + u" LIKE "_s + placeholder + u" ESCAPE '\\'"_s;
}

// Makes user text match literally: "50%_a" becomes "50\%\_a", so % and _ no longer act as
// wildcards.
QString Dialect::escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

// PostgreSQL puts NULLs last in ascending order by default and SQLite puts them first; NULLS FIRST
// gives both the same order.
QString Dialect::ascending(const QString &expr) const
{
    return m_engine == Engine::Postgres ? expr + u" NULLS FIRST"_s : expr;
}

QString Dialect::orderNoCase(const QString &expr) const
{
    // lower() under the "C" collation folds ASCII letters only and orders by the UTF-8
    // bytes: SQLite's NOCASE.
    if (m_engine == Engine::Postgres)
        return u"lower("_s + expr + u" COLLATE \"C\")"_s;
    return expr + u" COLLATE NOCASE"_s;
}

QString Dialect::integerValue(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return u"COALESCE(CAST(round(CAST("_s + expr + u" AS NUMERIC)) AS BIGINT), 0)"_s;
    // SQLite keeps whatever was stored: a REAL is rounded, a text read as a number.
    return u"COALESCE(CAST(CASE WHEN typeof("_s + expr + u") = 'real' THEN round("_s + expr
        + u") ELSE "_s + expr + u" END AS INTEGER), 0)"_s;
}

// Money as integer ten-thousandths, matching NUMERIC(15,4): 12.3456 gives 123456. On SQLite NULL
// and empty text give NULL, and text such as " 1,5 " is trimmed, its comma read as a decimal
// point, and gives 15000.
QString Dialect::moneyUnits(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return u"round("_s + expr + u" * 10000)"_s;
    return u"(CASE WHEN "_s + expr + u" IS NULL OR "_s + expr
        + u" = '' THEN NULL ELSE CAST(round(CASE WHEN typeof("_s + expr
        + u") = 'text' THEN CAST(replace(trim("_s + expr + u"), ',', '.') AS REAL) ELSE "_s + expr
        + u" END * 10000) AS INTEGER) END)"_s;
}

// Only the first column is made case-insensitive; IF NOT EXISTS leaves an index of that name as it
// is, and a where clause makes a partial index.
QString Dialect::createIndex(const QString &index, const QString &table, const QStringList &columns,
                             bool noCase, const QString &where) const
{
    QStringList terms;
    for (const QString &column : columns)
        terms.append(noCase && terms.isEmpty() ? orderNoCase(quote(column)) : quote(column));
    QString sql = u"CREATE INDEX IF NOT EXISTS "_s + quote(index) + u" ON "_s + quote(table)
        + u" ("_s + terms.join(u", "_s) + u')';
    if (!where.isEmpty())
        sql += u" WHERE "_s + where;
    return sql;
}

QString Dialect::tableExistsQuery() const
{
    if (m_engine == Engine::Postgres)
        return u"SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() AND lower(table_name) = lower(?)"_s;
    return u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"_s;
}

QString Dialect::tableNameQuery() const
{
    // Returns the stored spelling of the name, which resolveTable needs for its letter case.
    if (m_engine == Engine::Postgres)
        return u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() AND lower(table_name) = lower(?)"_s;
    return u"SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"_s;
}

// Both forms return four columns per field in table order: name, reported type, a primary-key flag
// and a flag for a default drawn from a sequence, always 0 on SQLite.
QString Dialect::columnsQuery() const
{
    if (m_engine == Engine::Postgres) {
        // The catalog rather than information_schema: it is asked on every cursor open and
        // is many times faster. The hidden key is not a field.
        return u"SELECT a.attname, format_type(a.atttypid, a.atttypmod), "
               "CASE WHEN EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = c.oid "
               "AND i.indisprimary AND a.attnum = ANY(i.indkey)) THEN 1 ELSE 0 END, "
               "CASE WHEN pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%' THEN 1 ELSE 0 END "
               "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
               "AND n.nspname = current_schema() "
               "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
               "LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum "
               "WHERE c.relkind IN ('r', 'p', 'v') AND lower(c.relname) = lower(?) "
               "AND a.attname <> 'korvo_key' ORDER BY a.attnum"_s;
    }
    return u"SELECT name, type, pk, 0 FROM pragma_table_info(?) ORDER BY cid"_s;
}

QString Dialect::declaredType(const QString &reported) const
{
    if (m_engine != Engine::Postgres)
        return reported;
    // format_type() names: "character varying(50)", "numeric(15,4)", "bigint", "date".
    QString t = reported.trimmed();
    // "character varying" is 17 characters, so "character varying(50)" becomes "VARCHAR(50)"; then
    // "numeric(15,4)" becomes "NUMERIC(15,4)".
    if (t.startsWith("character varying"_L1))
        t.replace(0, 17, u"VARCHAR"_s);
    else if (t.startsWith("timestamp"_L1))
        t = u"TIMESTAMP"_s;
    return t.toUpper();
}

QString Dialect::tableSqlQuery() const
{
    // PostgreSQL has no stored CREATE text; this returns a row only when the bound value is NULL,
    // so a table name yields no row.
    if (m_engine == Engine::Postgres)
        return u"SELECT '' WHERE ? IS NULL"_s;
    return u"SELECT sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"_s;
}

QString Dialect::indexExistsQuery() const
{
    if (m_engine == Engine::Postgres)
        return u"SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND lower(indexname) = lower(?)"_s;
    return u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(?)"_s;
}

QString Dialect::indexColumnsQuery() const
{
    if (m_engine == Engine::Postgres) {
        // Orders the columns by their place in the index's key array, not by their place in the
        // table.
        return u"SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid "
               "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
               "WHERE lower(c.relname) = lower(?) ORDER BY array_position(i.indkey, a.attnum)"_s;
    }
    return u"SELECT name FROM pragma_index_info((SELECT name FROM sqlite_master "
           "WHERE type = 'index' AND lower(name) = lower(?))) ORDER BY seqno"_s;
}

QString Dialect::tableListQuery() const
{
    if (m_engine == Engine::Postgres)
        return u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() ORDER BY table_name"_s;
    // The escaped underscore matches a literal "_", so only SQLite's own sqlite_ tables are left
    // out.
    return u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"_s;
}

QString Dialect::beginTransaction() const
{
    // IMMEDIATE takes the write lock at once, so two workstations cannot both start a
    // change and then wait on each other.
    return m_engine == Engine::Postgres ? u"BEGIN"_s : u"BEGIN IMMEDIATE"_s;
}

QString Dialect::savepoint(int level) const
{
    // The level numbers the name, so level 2 gives korvo_sp2; releaseSavepoint and
    // rollbackToSavepoint must get the same level to address it.
    return u"SAVEPOINT korvo_sp%1"_s.arg(level);
}

QString Dialect::releaseSavepoint(int level) const
{
    return u"RELEASE SAVEPOINT korvo_sp%1"_s.arg(level);
}

QString Dialect::rollbackToSavepoint(int level) const
{
    return u"ROLLBACK TO SAVEPOINT korvo_sp%1"_s.arg(level);
}

} // namespace korvo::core

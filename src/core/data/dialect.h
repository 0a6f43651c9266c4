#pragma once

#include "core/data/tableinfo.h"

#include <QString>

namespace korvo::core {

// The one place that knows SQLite from PostgreSQL. Every statement that differs between
// the two engines is built here; identifiers handed in must already be validated
// (schema::isIdentifier or a field of the table).
class Dialect final
{
public:
    enum class Engine {
        Sqlite,
        Postgres
    };

    explicit Dialect(Engine engine = Engine::Sqlite)
        : m_engine(engine)
    { }
    Engine engine() const { return m_engine; }

    // A quoted identifier. PostgreSQL folds to lower case so that every spelling of a
    // field name reaches the same column, as SQLite does by itself.
    QString quote(const QString &identifier) const;

    // Column type of a field: VARCHAR(n), TEXT, INTEGER, REAL / NUMERIC(15,4), DATE.
    QString columnType(const FieldInfo &field) const;
    QString columnDefinition(const FieldInfo &field, bool autoIncrement) const;
    // CREATE TABLE for a layout. A table without its own INTEGER key gets the hidden key
    // (SQLite: the rowid it always has; PostgreSQL: a serial column).
    QString createTable(const TableInfo &table) const;
    QString addColumn(const QString &table, const FieldInfo &field) const;

    // Expression for the hidden record key of a table without a key field.
    QString hiddenKey() const;
    // Expression for the record key of a table.
    QString keyExpression(const TableInfo &table) const;

    // Whole days between two date expressions (later - earlier).
    QString dayDifference(const QString &later, const QString &earlier) const;
    // Upper-case of an expression. SQLite folds ASCII letters only; comparisons that must
    // treat umlauts alike are done in C++.
    QString upper(const QString &expr) const;
    // expr matches the bound LIKE pattern without regard to case; the pattern escapes
    // '%', '_' and '\' with '\' (see escapeLike).
    QString likeNoCase(const QString &expr, const QString &placeholder) const;
    static QString escapeLike(const QString &text);
    // ORDER BY term in ascending order with nulls first, as SQLite sorts them.
    QString ascending(const QString &expr) const;
    // ORDER BY term for a text expression, ignoring case.
    QString orderNoCase(const QString &expr) const;
    // A whole-number field as Korvo reads it (Record::integer): null and empty give 0, a
    // fraction is rounded half away from zero.
    QString integerValue(const QString &expr) const;
    // A price field in ten-thousandths as Korvo reads it (Money::fromVariant, also from a
    // text with a decimal comma); null for an empty field (Record::isNull).
    QString moneyUnits(const QString &expr) const;
    // CREATE INDEX unless it exists; with noCase the first column in the order of
    // orderNoCase(), so that the engine walks the index instead of sorting the table. A
    // non-empty `where` makes it a partial index (a fixed condition of the program's own).
    QString createIndex(const QString &index, const QString &table, const QStringList &columns,
                        bool noCase, const QString &where = {}) const;
    // The order of orderNoCase() is that of the UTF-8 bytes with only the ASCII letters
    // folded (SQLite's NOCASE), which code outside the engine can reproduce; on both engines.
    bool noCaseOrderIsAsciiFold() const { return true; }

    // Queries with one bound parameter (a table or index name as stored; compared
    // without regard to case).
    QString tableExistsQuery() const;  // -> one row when it exists
    QString tableNameQuery() const;    // -> the stored name
    QString columnsQuery() const;      // -> rows name, type, pk, serial in table order
    QString tableSqlQuery() const;     // -> the CREATE statement (SQLite) or nothing
    QString indexExistsQuery() const;  // -> one row when it exists
    QString indexColumnsQuery() const; // -> column names in index order
    QString tableListQuery() const;    // no parameter: all table names
    // The column type as columnsQuery() reports it, in the form Korvo declares types.
    QString declaredType(const QString &reported) const;

    QString beginTransaction() const;
    QString savepoint(int level) const;
    QString releaseSavepoint(int level) const;
    QString rollbackToSavepoint(int level) const;

private:
    Engine m_engine;
};

} // namespace korvo::core

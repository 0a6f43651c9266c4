#pragma once

#include "core/data/tableinfo.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// Korvo's tables as it creates them, and the rules for table and field names.
namespace korvo::core::schema {

// The tables of a new installation, in this order.
const TableInfo &bank1();
const TableInfo &adress();
const TableInfo &historie();
const TableInfo &mdocs();
const TableInfo &tdata();
QList<TableInfo> initialTables();

// "bank1.db", "Bank1.DB" and "bank1" all name the SQL table "bank1"; arv2024.db is
// "arv2024". Empty for anything that is not [A-Za-z_][A-Za-z0-9_]* once a ".db" ending
// is removed, so the result is always safe to put into a statement.
QString sqlTableName(const QString &name);
// [A-Za-z_][A-Za-z0-9_]*
bool isIdentifier(const QString &name);
// The yearly archive table "arv<yyyy>".
QString archiveTable(int year);

// Values of a new record (bank1: the new-article values); empty for other tables.
QList<std::pair<QString, QVariant>> newRecordValues(const QString &table);

// The normal order of a table's cursor: Artikel for bank1, Lieferant for adress; empty
// for the others (their key order).
QString normalOrderField(const QString &table);

// One entry of the schema upgrade: the table as the messages name it ("Adress.db") and
// the field it must have.
struct UpgradeEntry
{
    QString table;
    FieldInfo field;
};
// The 43 entries, in the order they are processed.
const QList<UpgradeEntry> &upgradeList();

// The spelling Korvo gives a field name ("ldatum" -> "LDatum"); names it does not know stay
// as they are. PostgreSQL stores unquoted names in lower case.
QString fieldSpelling(const QString &name);

// Fields the index Lager may cover, in the order they appear in it.
QStringList storageIndexFields();

// The indexes bank1 always has, created with the tables and by the upgrade: the order of
// the article list (Artikl, by Artikel without regard to case), the barcode lookup and the
// basket (the few articles with Menge > 0); and rstand's by article and of its open lines,
// also created with rstand when it is made on demand.
struct IndexEntry
{
    QString name;
    QString table;
    QStringList columns; // noCase applies to the first
    bool noCase = false;
    // A partial index: only the rows this condition holds for. A query uses it when its
    // WHERE repeats the condition as written.
    QString where = {};
};
// The conditions of the partial indexes, for the queries that are to use them.
inline constexpr char16_t kBasketCondition[] = u"Menge > 0";
inline constexpr char16_t kOpenBacklogCondition[] = u"Menge > 0 AND Menge <> COALESCE(LMenge, 0)";
QList<IndexEntry> standardIndexes();

} // namespace korvo::core::schema

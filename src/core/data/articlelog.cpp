/*
 * Keeps the article log on SQLite. install() builds the triggers' text with triggerStatements()
 * and compares it with what sqlite_master holds, so only a trigger whose text differs is dropped
 * and made again. A trigger made anew, or a missing identity row, gives korvo_meta a fresh random
 * identity. state() reads that identity and the log's extent, changesSince() reads the keys logged
 * after an entry, and prune() drops old entries; all of them work through Database::exec.
 */
#include "core/data/articlelog.h"

#include "core/articles/articlefilter.h"
#include "core/data/database.h"

#include <QSet>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace korvo::core::articlelog {

namespace {

constexpr QLatin1StringView kInsertTrigger{"korvo_artikellog_ins"};
constexpr QLatin1StringView kUpdateTrigger{"korvo_artikellog_upd"};
constexpr QLatin1StringView kDeleteTrigger{"korvo_artikellog_del"};

bool onSqlite(Database &db)
{
    return db.isOpen() && db.dialect().engine() == Dialect::Engine::Sqlite;
}

// The three triggers as SQLite keeps their text in sqlite_master (name, statement).
QList<std::pair<QString, QString>> triggerStatements(const Dialect &d, const TableInfo &table)
{
    const QString key = d.keyExpression(table);
    const QString into = u" BEGIN INSERT INTO korvo_artikellog (nr) VALUES ("_s;
    // Only a change of a field the index reads is logged: a booking of Bestand is one.
    QStringList columns;
    for (const QString &name : ArticleFacts::sourceFields()) {
        if (const FieldInfo *f = table.field(name))
            columns.append(d.quote(f->name));
    }
    // A changed key is the old article deleted and a new one inserted.
    if (table.keyField >= 0)
        columns.append(key);
    const QString on = u" ON "_s + d.quote(table.name);
    // The update trigger logs the old key, and the new key as well only when it differs: changing
    // Nr from 5 to 7 logs 5 and then 7, while a change that keeps Nr logs 5 once.
    return {
        {kInsertTrigger,
         u"CREATE TRIGGER "_s + kInsertTrigger + u" AFTER INSERT"_s + on + into + u"NEW."_s + key
             + u"); END"_s},
        {kDeleteTrigger,
         u"CREATE TRIGGER "_s + kDeleteTrigger + u" AFTER DELETE"_s + on + into + u"OLD."_s + key
             + u"); END"_s},
        {kUpdateTrigger,
         u"CREATE TRIGGER "_s + kUpdateTrigger + u" AFTER UPDATE OF "_s + columns.join(u", "_s) + on
             + into + u"OLD."_s + key + u"); INSERT INTO korvo_artikellog (nr) SELECT NEW."_s + key
             + u" WHERE NEW."_s + key + u" IS NOT OLD."_s + key + u"; END"_s},
    };
}

} // namespace

bool install(Database &db)
{
    // Without SQLite or without bank1 there is nothing to log, and that counts as success.
    if (!onSqlite(db) || !db.tableExists(u"bank1"_s))
        return true;
    const std::optional<TableInfo> table = db.tableInfo(u"bank1"_s);
    if (!table)
        return false;
    if (!db.exec(u"CREATE TABLE IF NOT EXISTS korvo_artikellog (id INTEGER PRIMARY KEY "
                 "AUTOINCREMENT, nr INTEGER NOT NULL)"_s)
        || !db.exec(
            u"CREATE TABLE IF NOT EXISTS korvo_meta (id INTEGER PRIMARY KEY CHECK (id = 1), "
            "databaseid TEXT NOT NULL)"_s)) {
        return false;
    }
    bool renewed = false;
    for (const auto &[name, statement] : triggerStatements(db.dialect(), *table)) {
        auto q =
            db.exec(u"SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"_s, {name});
        if (!q)
            return false;
        const bool present = q->next();
        // The text is compared exactly, so any difference in the generated statement, such as a
        // field added to sourceFields(), makes the trigger anew.
        if (present && q->value(0).toString() == statement)
            continue;
        q.reset();
        if ((present && !db.exec(u"DROP TRIGGER "_s + name)) || !db.exec(statement))
            return false;
        renewed = true;
    }
    auto q = db.exec(u"SELECT count(*) FROM korvo_meta"_s);
    if (!q || !q->next())
        return false;
    const bool identified = q->value(0).toInt() > 0;
    q.reset();
    // An existing identity is kept only while every trigger was already current; otherwise INSERT
    // OR REPLACE overwrites row 1 with a new UUID, and an index saved under the old identity no
    // longer matches.
    if (identified && !renewed)
        return true;
    return db
        .exec(u"INSERT OR REPLACE INTO korvo_meta (id, databaseid) VALUES (1, ?)"_s,
              {QUuid::createUuid().toString(QUuid::WithoutBraces)})
        .has_value();
}

std::optional<State> state(Database &db)
{
    if (!onSqlite(db))
        return std::nullopt;
    // Asked of sqlite_master first, so that a database without the log gives no error.
    auto q = db.exec(u"SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name IN "
                     "('korvo_artikellog', 'korvo_meta', 'sqlite_sequence')) OR (type = 'trigger' "
                     "AND lower(tbl_name) = 'bank1' AND name IN (?, ?, ?))"_s,
                     {QString(kInsertTrigger), QString(kUpdateTrigger), QString(kDeleteTrigger)});
    // Three tables and three triggers make six; if any one is missing, the log is not complete.
    if (!q || !q->next() || q->value(0).toInt() != 6)
        return std::nullopt;
    q = db.exec(u"SELECT (SELECT databaseid FROM korvo_meta WHERE id = 1), "
                "(SELECT seq FROM sqlite_sequence WHERE name = 'korvo_artikellog'), "
                "(SELECT min(id) FROM korvo_artikellog)"_s);
    if (!q || !q->next())
        return std::nullopt;
    State s;
    s.databaseId = q->value(0).toString();
    if (s.databaseId.isEmpty())
        return std::nullopt;
    // seq is null before the first entry and is read as 0.
    s.lastId = q->value(1).toLongLong();
    // With no entry kept, firstId lies just past lastId: a log never written gives lastId 0 and
    // firstId 1.
    s.firstId = q->value(2).isNull() ? s.lastId + 1 : q->value(2).toLongLong();
    return s;
}

std::optional<Changes> changesSince(Database &db, qint64 after)
{
    auto q = db.exec(u"SELECT id, nr FROM korvo_artikellog WHERE id > ? ORDER BY id"_s, {after});
    if (!q)
        return std::nullopt;
    Changes c;
    // lastId stays at after when nothing newer is logged, so the caller's position never moves
    // back.
    c.lastId = after;
    QSet<qint64> seen;
    while (q->next()) {
        c.lastId = q->value(0).toLongLong();
        const qint64 key = q->value(1).toLongLong();
        // Keys keep the order of their first entry: a log of 3, 5, 3 gives 3, 5.
        if (!seen.contains(key)) {
            seen.insert(key);
            c.keys.append(key);
        }
    }
    return c;
}

bool prune(Database &db, qint64 keep)
{
    if (!onSqlite(db) || db.isReadOnly())
        return false;
    // With max(id) 150000 and keep 100000, the entries below 50000 are deleted; entry 50000 and
    // everything above it stay.
    return db
        .exec(
            u"DELETE FROM korvo_artikellog WHERE id < (SELECT max(id) FROM korvo_artikellog) - ?"_s,
            {keep})
        .has_value();
}

} // namespace korvo::core::articlelog

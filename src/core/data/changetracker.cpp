#include "core/data/changetracker.h"

#include "core/data/database.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

#include <atomic>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Each tracker keeps its own log, so that two trackers on one connection do not take each
// other's changes.
std::atomic<int> g_logNumber{0};

// The running transactions of a server snapshot ("xmin:xmax:id,id,..."), checked to be
// numbers and joined for an IN clause; empty when none ran.
QString runningTransactions(const QString &snapshot)
{
    const QStringList parts = snapshot.split(u':');
    if (parts.size() != 3)
        return {};
    QStringList ids;
    for (const QString &id : parts.at(2).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        ids.append(QString::number(id.trimmed().toLongLong(&ok)));
        if (!ok)
            return {};
    }
    return ids.join(u',');
}

} // namespace

ChangeTracker::ChangeTracker(Database &db, const QString &table)
    : m_db(db)
    , m_table(table)
{
    const QString n = QString::number(++g_logNumber);
    m_logTable = u"korvo_changes_"_s + n;
    m_triggers = {u"korvo_ins_"_s + n, u"korvo_upd_"_s + n, u"korvo_del_"_s + n};
}

bool ChangeTracker::available() const
{
    return true;
}

bool ChangeTracker::start()
{
    m_started = false;
    if (m_db.dialect().engine() == Dialect::Engine::Postgres) {
        m_started = startOnServer();
        return m_started;
    }
    // The log starts empty before the table is read: a change made meanwhile is read then
    // and noted again, which does no harm.
    if (!install())
        return false;
    m_dataVersion = dataVersion().value_or(-1);
    m_started = true;
    return true;
}

std::optional<QList<qint64>> ChangeTracker::takeChanges()
{
    if (!m_started)
        return std::nullopt;
    if (m_db.dialect().engine() == Dialect::Engine::Postgres)
        return takeFromServer();
    if (!triggersPresent())
        return std::nullopt;
    const std::optional<qint64> version = dataVersion();
    if (!version || *version != m_dataVersion)
        return std::nullopt;
    std::optional<QSqlQuery> q = m_db.exec(u"SELECT Nr FROM temp."_s + m_logTable);
    if (!q)
        return std::nullopt;
    QList<qint64> keys;
    while (q->next())
        keys.append(q->value(0).toLongLong());
    q.reset();
    if (!keys.isEmpty() && !m_db.exec(u"DELETE FROM temp."_s + m_logTable))
        return std::nullopt;
    return keys;
}

bool ChangeTracker::startOnServer()
{
    const std::optional<TableInfo> table = m_db.tableInfo(m_table);
    if (!table)
        return false;
    const Dialect &d = m_db.dialect();
    const QString key = d.keyExpression(*table);
    // One log for all workstations, made by the first; entries older than a day are of no
    // use to anyone.
    auto present =
        m_db.exec(u"SELECT (SELECT count(*) FROM pg_proc WHERE proname = 'korvo_note_change'), "
                  "(SELECT count(*) FROM pg_trigger WHERE tgname = 'korvo_log' "
                  "AND tgrelid = to_regclass(?))"_s,
                  {table->name.toLower()});
    if (!present || !present->next())
        return false;
    const bool haveFunction = present->value(0).toInt() > 0;
    const bool haveTrigger = present->value(1).toInt() > 0;
    present.reset();
    QStringList statements = {
        u"CREATE TABLE IF NOT EXISTS korvo_changes (id BIGSERIAL PRIMARY KEY, "
        "tablename TEXT NOT NULL, nr BIGINT NOT NULL, xid BIGINT NOT NULL DEFAULT "
        "txid_current(), noted TIMESTAMPTZ NOT NULL DEFAULT now())"_s,
    };
    if (!haveFunction) {
        statements.append(
            u"CREATE OR REPLACE FUNCTION korvo_note_change() RETURNS trigger LANGUAGE plpgsql "
            "AS $$ BEGIN "
            "IF TG_OP <> 'INSERT' THEN INSERT INTO korvo_changes (tablename, nr) "
            "VALUES (TG_TABLE_NAME, (to_jsonb(OLD) ->> TG_ARGV[0])::bigint); END IF; "
            "IF TG_OP <> 'DELETE' THEN INSERT INTO korvo_changes (tablename, nr) "
            "VALUES (TG_TABLE_NAME, (to_jsonb(NEW) ->> TG_ARGV[0])::bigint); END IF; "
            "RETURN NULL; END $$"_s);
    }
    if (!haveTrigger) {
        statements.append(u"CREATE OR REPLACE TRIGGER korvo_log AFTER INSERT OR UPDATE OR DELETE "
                          "ON "_s
                          + d.quote(table->name)
                          + u" FOR EACH ROW EXECUTE FUNCTION korvo_note_change('"_s
                          + QString(key).remove(u'"').toLower() + u"')"_s);
    }
    statements.append(u"DELETE FROM korvo_changes WHERE noted < now() - interval '1 day'"_s);
    for (const QString &sql : std::as_const(statements)) {
        if (!m_db.exec(sql))
            return false;
    }
    // Taken before the table is read: what changes while it is read is read again later.
    auto q = m_db.exec(u"SELECT coalesce(max(id), 0), txid_current_snapshot()::text "
                       "FROM korvo_changes"_s);
    if (!q || !q->next())
        return false;
    m_lastEntry = q->value(0).toLongLong();
    m_runningThen = runningTransactions(q->value(1).toString());
    return true;
}

std::optional<QList<qint64>> ChangeTracker::takeFromServer()
{
    const QString table = m_db.resolveTable(m_table);
    if (table.isEmpty())
        return std::nullopt;
    // The table made anew has no trigger; entries removed before they were read leave a gap.
    auto q = m_db.exec(
        u"SELECT (SELECT count(*) FROM pg_trigger WHERE tgname = 'korvo_log' "
        "AND tgrelid = to_regclass(?)), (SELECT coalesce(min(id), 0) FROM korvo_changes)"_s,
        {table.toLower()});
    if (!q || !q->next() || q->value(0).toInt() != 1)
        return std::nullopt;
    const qint64 oldest = q->value(1).toLongLong();
    if (oldest > m_lastEntry + 1 && m_lastEntry > 0)
        return std::nullopt;
    q.reset();
    // Entries of transactions that were still running at the last look may have ids below
    // the last one read. The snapshot comes with the entries, in the same statement, so an
    // entry it cannot see yet belongs to a transaction in its running list, or to a later
    // one whose ids lie above every id read now.
    QString sql = u"SELECT 0, 0, txid_current_snapshot()::text UNION ALL "
                  "SELECT id, nr, NULL FROM korvo_changes WHERE tablename = ? AND (id > ?"_s;
    if (!m_runningThen.isEmpty())
        sql += u" OR xid IN ("_s + m_runningThen + u')';
    q = m_db.exec(sql + u") ORDER BY 1"_s, {table.toLower(), m_lastEntry});
    if (!q || !q->next())
        return std::nullopt;
    const QString runningNow = runningTransactions(q->value(2).toString());
    QList<qint64> keys;
    QSet<qint64> seen;
    while (q->next()) {
        m_lastEntry = std::max(m_lastEntry, q->value(0).toLongLong());
        const qint64 key = q->value(1).toLongLong();
        if (!seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
    }
    m_runningThen = runningNow;
    return keys;
}

bool ChangeTracker::install()
{
    const std::optional<TableInfo> table = m_db.tableInfo(m_table);
    if (!table)
        return false;
    const QString target = u"main."_s + m_db.dialect().quote(table->name);
    // A trigger may not name a schema; the temporary table is found first.
    const QString note = u"INSERT OR IGNORE INTO "_s + m_logTable + u" VALUES (%1."_s
        + m_db.dialect().keyExpression(*table) + u");"_s;
    const QStringList statements = {
        u"CREATE TEMP TABLE IF NOT EXISTS "_s + m_logTable + u" (Nr INTEGER PRIMARY KEY)"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + m_triggers.at(0) + u" AFTER INSERT ON "_s + target
            + u" BEGIN "_s + note.arg(u"new"_s) + u" END"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + m_triggers.at(1) + u" AFTER UPDATE ON "_s + target
            + u" BEGIN "_s + note.arg(u"old"_s) + u' ' + note.arg(u"new"_s) + u" END"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + m_triggers.at(2) + u" AFTER DELETE ON "_s + target
            + u" BEGIN "_s + note.arg(u"old"_s) + u" END"_s,
        u"DELETE FROM temp."_s + m_logTable,
    };
    for (const QString &sql : statements) {
        if (!m_db.exec(sql))
            return false;
    }
    return true;
}

bool ChangeTracker::triggersPresent()
{
    // The triggers go with the connection and with the table (a table made anew has none).
    std::optional<QSqlQuery> q = m_db.exec(
        u"SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger' AND name IN (?, ?, ?)"_s,
        {m_triggers.at(0), m_triggers.at(1), m_triggers.at(2)});
    return q && q->next() && q->value(0).toInt() == int(m_triggers.size());
}

std::optional<qint64> ChangeTracker::dataVersion()
{
    std::optional<QSqlQuery> q = m_db.exec(u"PRAGMA data_version"_s);
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toLongLong();
}

} // namespace korvo::core

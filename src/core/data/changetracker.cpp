#include "core/data/changetracker.h"

#include "core/data/database.h"

#include <QSqlQuery>

#include <atomic>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Each tracker keeps its own log, so that two trackers on one connection do not take each
// other's changes.
std::atomic<int> g_logNumber{0};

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
    return m_db.dialect().engine() == Dialect::Engine::Sqlite;
}

bool ChangeTracker::start()
{
    m_started = false;
    if (!available())
        return false;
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
    if (!m_started || !triggersPresent())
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

#include "core/articles/articlesearchindex.h"

#include "core/data/database.h"
#include "core/data/record.h"
#include "core/data/sqlitestatement.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

constexpr qsizetype kChunk = 500;
// Beyond this many changed articles reading the whole table is as quick.
constexpr qsizetype kMaxIncremental = 5000;

const QString kChangeTable = u"korvo_article_changes"_s;
const QStringList kTriggers = {u"korvo_article_ins"_s, u"korvo_article_upd"_s, u"korvo_article_del"_s};

// SQLite's NOCASE order: the UTF-8 bytes with only the ASCII letters folded.
QByteArray nocaseKey(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return bytes;
}

} // namespace

ArticleSearchIndex::ArticleSearchIndex(Database &db)
    : m_db(db)
{
}

ArticleSearchIndex::~ArticleSearchIndex() = default;

bool ArticleSearchIndex::fail(const QString &text)
{
    m_lastError = text;
    m_entries.clear();
    m_valid = false;
    return false;
}

bool ArticleSearchIndex::before(const Entry &a, const Entry &b)
{
    if (a.artikelNull != b.artikelNull)
        return a.artikelNull;
    const int c = a.order.compare(b.order);
    if (c != 0)
        return c < 0;
    return a.key < b.key;
}

bool ArticleSearchIndex::matchesArtiklOrder() const
{
    return m_db.dialect().engine() == Dialect::Engine::Sqlite;
}

void ArticleSearchIndex::invalidate()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_valid = false;
}

bool ArticleSearchIndex::update(bool withoutSpecials)
{
    if (!m_valid || withoutSpecials != m_withoutSpecials || !matchesArtiklOrder()) {
        m_withoutSpecials = withoutSpecials;
        return rebuild();
    }
    if (!changeLogReady())
        return rebuild();
    const std::optional<qint64> version = dataVersion();
    if (!version || *version != m_dataVersion)
        return rebuild();
    const std::optional<QList<qint64>> changed = takeChanges();
    if (!changed)
        return rebuild();
    if (changed->isEmpty())
        return true;
    if (changed->size() > kMaxIncremental)
        return rebuild();
    return applyChanges(*changed);
}

std::optional<QList<qint64>> ArticleSearchIndex::keys(const ArticleFilter &filter)
{
    QList<qint64> keys;
    for (const Entry &e : m_entries) {
        if (filter.accepts(e.facts))
            keys.append(e.key);
    }
    return keys;
}

bool ArticleSearchIndex::rebuild()
{
    ++m_rebuilds;
    m_entries.clear();
    m_valid = false;
    m_changeLog = false;
    if (matchesArtiklOrder()) {
        // The log starts empty before the table is read: a change made meanwhile is read
        // now and noted again, which does no harm.
        m_changeLog = installChangeLog();
        const std::optional<qint64> version = dataVersion();
        m_dataVersion = version.value_or(-1);
    }
    std::vector<Entry> entries;
    if (!readEntries(QString(), {}, &entries))
        return false;
    std::sort(entries.begin(), entries.end(), before);
    m_entries = std::move(entries);
    m_valid = true;
    return true;
}

bool ArticleSearchIndex::applyChanges(const QList<qint64> &changed)
{
    const QSet<qint64> keys(changed.cbegin(), changed.cend());
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry &e) { return keys.contains(e.key); }),
                    m_entries.end());
    std::vector<Entry> fresh;
    for (qsizetype start = 0; start < changed.size(); start += kChunk) {
        const qsizetype end = std::min(changed.size(), start + kChunk);
        QStringList marks;
        QVariantList values;
        for (qsizetype i = start; i < end; ++i) {
            marks.append(u"?"_s);
            values.append(changed.at(i));
        }
        if (!readEntries(u" IN ("_s + marks.join(u',') + u')', values, &fresh))
            return false;
    }
    for (Entry &e : fresh) {
        const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), e, before);
        m_entries.insert(at, std::move(e));
    }
    return true;
}

bool ArticleSearchIndex::readEntries(const QString &keyCondition, const QVariantList &values,
                                     std::vector<Entry> *out)
{
    const std::optional<TableInfo> table = m_db.tableInfo(u"bank1"_s);
    if (!table)
        return fail(m_db.lastError());
    const Dialect &d = m_db.dialect();

    // A record of just the fields the facts are made of (an old table may lack some).
    auto layout = std::make_shared<TableInfo>();
    layout->name = table->name;
    for (const QString &name : ArticleFacts::sourceFields()) {
        if (const FieldInfo *f = table->field(name))
            layout->fields.append(*f);
    }
    const FieldInfo *artikel = table->field(u"Artikel");
    if (!artikel)
        return fail(QCoreApplication::translate("Database", "Die Tabelle %1 hat kein Feld %2.")
                        .arg(table->name, u"Artikel"_s));

    const QString key = d.keyExpression(*table);
    QString sql = u"SELECT "_s + key + u", CASE WHEN "_s + d.quote(artikel->name)
                  + u" IS NULL THEN 1 ELSE 0 END"_s;
    for (const FieldInfo &f : std::as_const(layout->fields))
        sql += u", "_s + d.quote(f.name);
    sql += u" FROM "_s + d.quote(table->name);
    if (!keyCondition.isEmpty())
        sql += u" WHERE "_s + key + keyCondition;

    const int n = int(layout->fields.size());
    const std::shared_ptr<const TableInfo> shared = layout;
    const ArticleFacts::Positions at = ArticleFacts::Positions::of(*layout);
    const int artikelAt = layout->indexOf(u"Artikel");
    Record r(shared);
    auto add = [&](qint64 nr, bool isNull) {
        Entry e;
        e.key = nr;
        e.artikelNull = isNull;
        e.order = nocaseKey(r.value(artikelAt).toString());
        e.facts = ArticleFacts::from(r, at, m_withoutSpecials);
        out->push_back(std::move(e));
    };

    if (SqliteStatement::handle(m_db)) {
        SqliteStatement st(m_db, sql, values);
        if (!st.isValid())
            return fail(st.lastError());
        while (st.next()) {
            for (int i = 0; i < n; ++i)
                r.setValue(i, st.value(i + 2, shared->fields.at(i).kind));
            add(st.integer(0), st.integer(1) != 0);
        }
        if (!st.lastError().isEmpty())
            return fail(st.lastError());
        return true;
    }
    std::optional<QSqlQuery> q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    while (q->next()) {
        for (int i = 0; i < n; ++i)
            r.setValue(i, shared->fields.at(i).fromStorage(q->value(i + 2)));
        add(q->value(0).toLongLong(), q->value(1).toInt() != 0);
    }
    return true;
}

bool ArticleSearchIndex::installChangeLog()
{
    const std::optional<TableInfo> table = m_db.tableInfo(u"bank1"_s);
    if (!table)
        return false;
    const QString target = u"main."_s + m_db.dialect().quote(table->name);
    // A trigger may not name a schema; the temporary table is found first.
    const QString note = u"INSERT OR IGNORE INTO "_s + kChangeTable + u" VALUES (%1."_s
                         + m_db.dialect().keyExpression(*table) + u");"_s;
    const QStringList statements = {
        u"CREATE TEMP TABLE IF NOT EXISTS "_s + kChangeTable + u" (Nr INTEGER PRIMARY KEY)"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + kTriggers.at(0) + u" AFTER INSERT ON "_s + target
            + u" BEGIN "_s + note.arg(u"new"_s) + u" END"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + kTriggers.at(1) + u" AFTER UPDATE ON "_s + target
            + u" BEGIN "_s + note.arg(u"old"_s) + u' ' + note.arg(u"new"_s) + u" END"_s,
        u"CREATE TEMP TRIGGER IF NOT EXISTS "_s + kTriggers.at(2) + u" AFTER DELETE ON "_s + target
            + u" BEGIN "_s + note.arg(u"old"_s) + u" END"_s,
        u"DELETE FROM temp."_s + kChangeTable,
    };
    for (const QString &sql : statements) {
        if (!m_db.exec(sql))
            return false;
    }
    return true;
}

bool ArticleSearchIndex::changeLogReady()
{
    if (!m_changeLog)
        return false;
    // The triggers go with the connection and with the table (a table made anew has none).
    std::optional<QSqlQuery> q = m_db.exec(
        u"SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger' AND name IN (?, ?, ?)"_s,
        {kTriggers.at(0), kTriggers.at(1), kTriggers.at(2)});
    return q && q->next() && q->value(0).toInt() == int(kTriggers.size());
}

std::optional<QList<qint64>> ArticleSearchIndex::takeChanges()
{
    std::optional<QSqlQuery> q = m_db.exec(u"SELECT Nr FROM temp."_s + kChangeTable);
    if (!q)
        return std::nullopt;
    QList<qint64> keys;
    while (q->next())
        keys.append(q->value(0).toLongLong());
    q.reset();
    if (!keys.isEmpty() && !m_db.exec(u"DELETE FROM temp."_s + kChangeTable))
        return std::nullopt;
    return keys;
}

std::optional<qint64> ArticleSearchIndex::dataVersion()
{
    std::optional<QSqlQuery> q = m_db.exec(u"PRAGMA data_version"_s);
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toLongLong();
}

} // namespace korvo::core

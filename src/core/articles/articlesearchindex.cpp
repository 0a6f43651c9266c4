/*
 * Keeps an in-memory copy of the searchable facts of the rows of table bank1 and answers article
 * filters from it without querying. The rows are sorted in the table's NOCASE Artikel order, with
 * the row key breaking ties. Each Entry holds a row's key, order bytes and facts, while the facts'
 * text is stored once in a shared UTF-8 buffer, found through the entry's start and end offsets.
 * The index is filled by a background read on its own connection, from a cache, or by a full read.
 * update() then rereads only the rows whose keys the change tracker or the article log report and
 * merges them in, or rebuilds when the changes are unknown or too many. keysOfOneSearch() answers
 * a single search without a built index by letting a LIKE query narrow the rows and then filtering
 * those exactly.
 */
#include "core/articles/articlesearchindex.h"
#include "core/articles/textscan.h"

#include "core/data/articlelog.h"
#include "core/data/database.h"
#include "core/data/forwardquery.h"
#include "core/data/record.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Keys bound in one query by readKeys(): 1200 changed keys run as queries of 500, 500 and 200.
constexpr qsizetype kChunk = 500;

// SQLite's NOCASE order: the UTF-8 bytes with only the ASCII letters folded.
QByteArray nocaseKey(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Only the bytes 'A' to 'Z' change, so every byte of a multi-byte UTF-8 character (all at 0x80
    // or above) stays as it is: "Apple" and "APPLE" give the same key, while "Ä" keeps its bytes.
    for (char &c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return bytes;
}

} // namespace

// The change tracker watches table bank1 on this connection.
ArticleSearchIndex::ArticleSearchIndex(Database &db)
    : m_db(db)
    , m_changes(db, u"bank1"_s)
{ }

// The std::async future member waits for its task when it is destroyed after this body, so the
// flag shortens that wait to one row.
ArticleSearchIndex::~ArticleSearchIndex()
{
    // A reading still under way stops at the next row.
    m_cancel->store(true);
}

// Records the error and empties the index, so the next update() rebuilds; it returns false so
// callers can write return fail(...).
bool ArticleSearchIndex::fail(const QString &text)
{
    m_lastError = text;
    m_entries.clear();
    m_text.clear();
    m_valid = false;
    return false;
}

// Rows with a null Artikel come first, then the order bytes, then the key: "apple" with key 7 and
// "Apple" with key 3 share their order bytes, so key 3 comes first. mergeInto() relies on both of
// its inputs being in this order.
bool ArticleSearchIndex::before(const Entry &a, const Entry &b)
{
    if (a.artikelNull != b.artikelNull)
        return a.artikelNull;
    const int c = a.order.compare(b.order);
    if (c != 0)
        return c < 0;
    return a.key < b.key;
}

// Tells whether nocaseKey() reproduces the database's NOCASE order; without it, background
// preparation and the cache are not used, and update() always rebuilds.
bool ArticleSearchIndex::matchesArtiklOrder() const
{
    return m_db.dialect().noCaseOrderIsAsciiFold();
}

void ArticleSearchIndex::invalidate()
{
    // A running read is stopped and awaited. Its flag stays set, so a fresh one is made; otherwise
    // the next background read would stop at its first row.
    if (m_background.valid()) {
        m_cancel->store(true);
        m_background.get();
        m_cancel = std::make_shared<std::atomic<bool>>(false);
    }
    m_entries = {};
    m_text = {};
    m_valid = false;
}

void ArticleSearchIndex::prepareInBackground(bool withoutSpecials)
{
    // Nothing starts when the index is already valid, a read is under way, the order differs, or
    // the database is not a SQLite file with a location, because the task opens its own connection
    // from that folder.
    if (m_valid || m_background.valid() || !matchesArtiklOrder()
        || m_db.dialect().engine() != Dialect::Engine::Sqlite || m_db.location().isEmpty())
        return;
    // Changes through this connection from now on are noted; the background connection
    // sees the table as it is when it starts reading, or later.
    if (!m_changes.start())
        return;
    const QString folder = QFileInfo(m_db.location()).absolutePath();
    // The task holds copies of the folder and of the cancel flag's shared pointer and never
    // touches this object. A cache is tried first and a full read only when that fails; p.ok is
    // false when the open fails too.
    m_background = std::async(std::launch::async, [folder, withoutSpecials, cancel = m_cancel] {
        Prepared p;
        p.withoutSpecials = withoutSpecials;
        Database db;
        QString error;
        p.ok = db.open(folder, Database::OpenMode::ExistingOnly)
            && (readCache(db, withoutSpecials, &p)
                || readAll(db, withoutSpecials, &p, &error, cancel.get()));
        return p;
    });
}

bool ArticleSearchIndex::takePrepared(bool withoutSpecials)
{
    // get() blocks until the task ends. Afterwards the future is empty, so a second call returns
    // false at once. A result for the other withoutSpecials mode, or one that arrives after the
    // index became valid, is dropped.
    if (!m_background.valid())
        return false;
    Prepared p = m_background.get();
    if (!p.ok || p.withoutSpecials != withoutSpecials || m_valid)
        return false;
    if (p.fromCache)
        ++m_cacheLoads;
    else
        ++m_rebuilds;
    take(std::move(p));
    return true;
}

void ArticleSearchIndex::take(Prepared &&p)
{
    m_withoutSpecials = p.withoutSpecials;
    m_entries = std::move(p.entries);
    m_text = std::move(p.text);
    m_databaseId = std::move(p.databaseId);
    // The article-log position the data reflects; changesFromLog() reads onward from here.
    m_logId = p.logId;
    m_valid = true;
}

bool ArticleSearchIndex::takeCache(bool withoutSpecials)
{
    if (cacheFolder().isEmpty() || !matchesArtiklOrder()
        || m_db.dialect().engine() != Dialect::Engine::Sqlite) {
        return false;
    }
    // This connection's changes from now on are noted; the log's are read after.
    if (!m_changes.start())
        return false;
    Prepared p;
    // On a failed read the tracker keeps running; update() then rebuilds, which starts it again.
    if (!readCache(m_db, withoutSpecials, &p))
        return false;
    ++m_cacheLoads;
    take(std::move(p));
    return true;
}

std::optional<QList<qint64>> ArticleSearchIndex::changesFromLog()
{
    // A negative position means the data holds no log position, so the log cannot tell what
    // changed.
    if (m_logId < 0)
        return std::nullopt;
    // The tracker starts again before the log is read: a later change is noted by either.
    if (!m_changes.start())
        return std::nullopt;
    const std::optional<articlelog::State> log = articlelog::state(m_db);
    // The log must belong to this database and still hold every entry after m_logId. With firstId
    // 10 and lastId 20, positions 9 to 20 pass; 8 fails because entry 9 is gone, and 21 lies past
    // the log's end.
    if (!log || log->databaseId != m_databaseId || m_logId > log->lastId
        || m_logId < log->firstId - 1) {
        return std::nullopt;
    }
    const std::optional<articlelog::Changes> changes = articlelog::changesSince(m_db, m_logId);
    if (!changes)
        return std::nullopt;
    // Moves the position forward so the same changes are not applied twice.
    m_logId = changes->lastId;
    return changes->keys;
}

bool ArticleSearchIndex::update(bool withoutSpecials)
{
    // Sources are tried in this order: a finished background result, then a cache, then a full
    // read.
    takePrepared(withoutSpecials);
    if (!m_valid)
        takeCache(withoutSpecials);
    if (!m_valid || withoutSpecials != m_withoutSpecials || !matchesArtiklOrder()) {
        // Set before rebuild(), which reads in m_withoutSpecials.
        m_withoutSpecials = withoutSpecials;
        return rebuild();
    }
    // The tracker's own list comes first. When it gives none, the article log is asked, and when
    // neither gives a list, everything is read again.
    std::optional<QList<qint64>> changed = m_changes.takeChanges();
    if (!changed)
        changed = changesFromLog();
    if (!changed)
        return rebuild();
    // Nothing changed, so the index stands as it is.
    if (changed->isEmpty())
        return true;
    // Past kMaxIncremental keys, one full read replaces the row-by-row rereads.
    if (changed->size() > kMaxIncremental)
        return rebuild();
    return applyChanges(*changed);
}

std::optional<QList<qint64>> ArticleSearchIndex::keys(const ArticleFilter &filter)
{
    const qsizetype n = qsizetype(m_entries.size());
    std::vector<char> hit(size_t(n), 0);
    // A technical search looks at the facts alone, so the text buffer is not read.
    if (filter.state().technicalSearch) {
        for (qsizetype i = 0; i < n; ++i)
            hit[i] = filter.dataMatches(m_entries[i].facts);
    } else {
        markTextHits(filter, &hit);
        // Entries the text scan did not hit are checked against the other criteria; their text is
        // decoded from the buffer only when those criteria read it.
        if (filter.othersOn()) {
            const bool withText = filter.othersReadText();
            for (qsizetype i = 0; i < n; ++i) {
                if (hit[i])
                    continue;
                const Entry &e = m_entries[i];
                hit[i] = filter.otherMatches(withText ? factsWithText(e) : e.facts);
            }
        }
    }
    // Keys come out in index order, that is, in Artikel order.
    QList<qint64> keys;
    for (qsizetype i = 0; i < n; ++i) {
        if (hit[i])
            keys.append(m_entries[i].key);
    }
    return keys;
}

QList<qint64> ArticleSearchIndex::allKeys() const
{
    QList<qint64> keys;
    keys.reserve(qsizetype(m_entries.size()));
    for (const Entry &e : m_entries)
        keys.append(e.key);
    return keys;
}

namespace {

// A LIKE pattern (escaped with a backslash) that a field holds when its normalised search
// text holds term: a letter other than ASCII may differ in case there, so it matches any one.
QString containsPattern(const QString &term)
{
    QString pattern = u"%"_s;
    for (const QChar c : term) {
        // Each character at 0x80 or above becomes one '_', and the ASCII ones pass through
        // escapeLike(): for "Größe", ö and ß become "__" between the escaped "Gr" and "e", inside
        // the surrounding %.
        if (c.unicode() >= 0x80)
            pattern += u'_';
        else
            pattern += Dialect::escapeLike(QString(c));
    }
    return pattern + u'%';
}

} // namespace

std::optional<QList<qint64>> ArticleSearchIndex::keysOfOneSearch(const ArticleFilter &filter)
{
    const bool withoutSpecials = filter.withoutSpecials();
    // With a built index in the same mode, the index is brought up to date and searched in memory.
    if (m_valid && m_withoutSpecials == withoutSpecials) {
        if (!update(withoutSpecials))
            return std::nullopt;
        return keys(filter);
    }
    // A cache file saved by an earlier process answers without the table being searched.
    if (std::optional<QList<qint64>> keys = keysFromCache(filter))
        return keys;
    const std::optional<TableInfo> table = m_db.tableInfo(u"bank1"_s);
    if (!table) {
        fail(m_db.lastError());
        return std::nullopt;
    }
    const Dialect &d = m_db.dialect();
    // The searched fields as the search sees them, but for the letters' case.
    QStringList searched;
    QString barcode;
    const QStringList sources = ArticleFacts::sourceFields();
    // sourceFields() gives FieldCount searched fields followed by the barcode field at index
    // FieldCount, hence the <=. Fields missing from the table are skipped.
    for (int i = 0; i <= ArticleFacts::FieldCount; ++i) {
        const FieldInfo *f = table->field(sources.at(i));
        if (!f)
            continue;
        // Spaces are removed in SQL, and with withoutSpecials the characters , - . / : ; _ are
        // removed too, each by its own nested replace().
        QString expr = u"replace("_s + d.quote(f->name) + u", ' ', '')"_s;
        if (withoutSpecials) {
            for (const char *special : {",", "-", ".", "/", ":", ";", "_"})
                expr = u"replace("_s + expr + u", '"_s + QLatin1String(special) + u"', '')"_s;
        }
        if (i < ArticleFacts::FieldCount)
            searched.append(expr);
        else
            barcode = expr;
    }
    QString condition;
    QVariantList values;
    // Builds one OR group over the fields and binds the term's pattern once per placeholder, so
    // values are appended in the same order in which the groups are joined. With no fields the
    // group is 1 = 0 and matches nothing.
    auto anyField = [&](const QString &term, bool withBarcode) -> QString {
        QStringList terms;
        QStringList fields = searched;
        if (withBarcode && !barcode.isEmpty())
            fields.append(barcode);
        for (const QString &expr : std::as_const(fields)) {
            terms.append(d.likeNoCase(expr, u"?"_s));
            values.append(containsPattern(term));
        }
        return u"("_s + (terms.isEmpty() ? u"1 = 0"_s : terms.join(u" OR "_s)) + u')';
    };
    // The first term may also be found in the barcode; the second only in the searched fields.
    condition = anyField(filter.state().firstTerm, true);
    if (!filter.secondTerm().isEmpty())
        condition += u" AND "_s + anyField(filter.secondTerm(), false);

    const QString key = d.keyExpression(*table);
    std::vector<Fresh> fresh;
    QString error;
    // The query only narrows the rows: '_' stands for any non-ASCII letter, so it can let through
    // rows that keys() then rejects. The rows arrive in Artikel order, so mergeInto() does not
    // sort them.
    if (!readRows(m_db, withoutSpecials,
                  u" IN (SELECT "_s + key + u" FROM "_s + d.quote(table->name) + u" WHERE "_s
                      + condition + u')',
                  values, &fresh, true, &error)) {
        fail(error);
        return std::nullopt;
    }
    // A throwaway index of just the candidate rows runs the exact filter in keys().
    ArticleSearchIndex candidates(m_db);
    candidates.m_withoutSpecials = withoutSpecials;
    mergeInto(&candidates.m_entries, &candidates.m_text, std::move(fresh));
    candidates.m_valid = true;
    return candidates.keys(filter);
}

ArticleFacts ArticleSearchIndex::factsWithText(const Entry &e) const
{
    ArticleFacts f = e.facts;
    // Decodes the entry's slice of the buffer; the entries keep their text only there.
    f.text = QString::fromUtf8(m_text.data() + e.start, e.end - e.start);
    return f;
}

// The same rule as ArticleFilter::textMatches(), on the UTF-8 buffer: a byte match of
// UTF-8 texts is a match of their characters.
void ArticleSearchIndex::markTextHits(const ArticleFilter &filter, std::vector<char> *hit) const
{
    const QString &first = filter.state().firstTerm;
    // With no first term, no entry is marked here.
    if (first.isEmpty())
        return;
    const QByteArray term = first.toUtf8();
    const QByteArray second = filter.secondTerm().toUtf8();
    // A term holding the field separator could only match across two fields.
    const bool firstSearchable = !term.contains(char(ArticleFacts::kSeparator));
    // A second term holding the separator marks nothing at all. A first term holding it is still
    // tried against the barcode.
    if (second.contains(char(ArticleFacts::kSeparator)))
        return;

    const char *base = m_text.data();
    auto accept = [&](qsizetype i) {
        const Entry &e = m_entries[i];
        // Excluded entries are never marked through the text.
        if (e.facts.marker == ArticleFacts::Marker::Excluded)
            return;
        // The second term may occur anywhere in the same entry's text and is searched byte-wise
        // with memmem().
        if (!second.isEmpty()
            && !memmem(base + e.start, size_t(e.end - e.start), second.constData(),
                       size_t(second.size()))) {
            return;
        }
        (*hit)[i] = 1;
    };

    // The first term in the searched fields: one pass over the buffer, going on after the
    // end of each article found.
    if (firstSearchable) {
        forEachEntryHolding(
            base, m_text.size(), term.constData(), size_t(term.size()), m_entries.size(),
            [&](size_t i) { return m_entries[i].end; }, [&](size_t i) { accept(qsizetype(i)); });
    }
    // The first term as the whole barcode.
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        const QString &barcode = m_entries[i].facts.barcode;
        // The sizes are compared first as a cheap check before the string comparison; entries
        // already marked are skipped.
        if (!(*hit)[i] && barcode.size() == first.size() && barcode == first)
            accept(i);
    }
}

bool ArticleSearchIndex::rebuild()
{
    ++m_rebuilds;
    m_entries.clear();
    m_text.clear();
    m_valid = false;
    // The tracker starts before the read, so a change made while reading is noted for the next
    // update. It is not started when the order differs, since update() then always rebuilds.
    if (matchesArtiklOrder())
        m_changes.start();
    Prepared p;
    QString error;
    if (!readAll(m_db, m_withoutSpecials, &p, &error))
        return fail(error);
    take(std::move(p));
    return true;
}

bool ArticleSearchIndex::applyChanges(const QList<qint64> &changed)
{
    QString error;
    // On failure the whole index is dropped, so the next update() rebuilds rather than keeping a
    // half-merged state.
    if (!reread(m_db, m_withoutSpecials, changed, &m_entries, &m_text, &error))
        return fail(error);
    return true;
}

bool ArticleSearchIndex::reread(Database &db, bool withoutSpecials, const QList<qint64> &changed,
                                std::vector<Entry> *entries, std::string *text, QString *error)
{
    // A key that no longer has a row, such as a deleted one, is removed from the index and nothing
    // replaces it.
    const QSet<qint64> keys(changed.cbegin(), changed.cend());
    std::vector<Fresh> fresh;
    // The rows are read before anything is removed, so a failed read leaves entries and text
    // unchanged.
    if (!readKeys(db, withoutSpecials, changed, &fresh, error))
        return false;
    entries->erase(std::remove_if(entries->begin(), entries->end(),
                                  [&](const Entry &e) { return keys.contains(e.key); }),
                   entries->end());
    mergeInto(entries, text, std::move(fresh));
    return true;
}

bool ArticleSearchIndex::readKeys(Database &db, bool withoutSpecials, const QList<qint64> &changed,
                                  std::vector<Fresh> *fresh, QString *error)
{
    for (qsizetype start = 0; start < changed.size(); start += kChunk) {
        const qsizetype end = std::min(changed.size(), start + kChunk);
        QStringList marks;
        QVariantList values;
        for (qsizetype i = start; i < end; ++i) {
            marks.append(u"?"_s);
            values.append(changed.at(i));
        }
        // The rows of all chunks are appended to fresh unordered, and mergeInto() sorts them.
        if (!readRows(db, withoutSpecials, u" IN ("_s + marks.join(u',') + u')', values, fresh,
                      false, error))
            return false;
    }
    return true;
}

void ArticleSearchIndex::mergeInto(std::vector<Entry> *entries, std::string *text,
                                   std::vector<Fresh> fresh)
{
    const auto inOrder = [](const Fresh &a, const Fresh &b) { return before(a.entry, b.entry); };
    // The sort is skipped when the rows arrived sorted, as from the ordered query in
    // keysOfOneSearch().
    if (!std::is_sorted(fresh.begin(), fresh.end(), inOrder))
        std::sort(fresh.begin(), fresh.end(), inOrder);
    // The merged text size is counted first so mergedText is allocated once.
    std::size_t size = 0;
    for (const Entry &e : *entries)
        size += std::size_t(e.end - e.start);
    for (const Fresh &f : fresh)
        size += std::size_t(f.text.size());

    // New memory for the merged index: keeping the previous one for the next merge would
    // double the memory of the index.
    std::vector<Entry> merged;
    std::string mergedText;
    merged.reserve(entries->size() + fresh.size());
    mergedText.reserve(size);
    // Appends the text to the new buffer and rewrites the entry's offsets, so entries and text
    // stay in the same order.
    auto take = [&](Entry &&e, const char *data, std::size_t length) {
        e.start = qsizetype(mergedText.size());
        mergedText.append(data, length);
        e.end = qsizetype(mergedText.size());
        merged.push_back(std::move(e));
    };
    auto old = entries->begin();
    auto add = fresh.begin();
    while (old != entries->end() || add != fresh.end()) {
        // A two-way merge: when neither entry comes before the other, the fresh one goes first.
        if (add == fresh.end() || (old != entries->end() && before(*old, add->entry))) {
            // The data pointer and length are computed from *old before take() overwrites its
            // start.
            take(std::move(*old), text->data() + old->start, std::size_t(old->end - old->start));
            ++old;
        } else {
            take(std::move(add->entry), add->text.constData(), std::size_t(add->text.size()));
            ++add;
        }
    }
    *entries = std::move(merged);
    *text = std::move(mergedText);
}

bool ArticleSearchIndex::readRows(Database &db, bool withoutSpecials, const QString &keyCondition,
                                  const QVariantList &values, std::vector<Fresh> *out,
                                  bool inListOrder, QString *error, const std::atomic<bool> *cancel)
{
    const auto fail = [error](const QString &text) {
        *error = text;
        return false;
    };
    const std::optional<TableInfo> table = db.tableInfo(u"bank1"_s);
    if (!table)
        return fail(db.lastError());
    const Dialect &d = db.dialect();

    // A record of just the fields the facts are made of (an old table may lack some).
    auto layout = std::make_shared<TableInfo>();
    layout->name = table->name;
    for (const QString &name : ArticleFacts::sourceFields()) {
        if (const FieldInfo *f = table->field(name))
            layout->fields.append(*f);
    }
    // Artikel is required because it gives both the order and the null flag.
    const FieldInfo *artikel = table->field(u"Artikel");
    if (!artikel)
        return fail(QCoreApplication::translate("Database", "Die Tabelle %1 hat kein Feld %2.")
                        .arg(table->name, u"Artikel"_s));

    const QString key = d.keyExpression(*table);
    // Column 0 is the key, column 1 the null flag of Artikel, and the layout's fields follow from
    // column 2 on, hence rows.value(i + 2, ...).
    QString sql = u"SELECT "_s + key + u", CASE WHEN "_s + d.quote(artikel->name)
        + u" IS NULL THEN 1 ELSE 0 END"_s;
    for (const FieldInfo &f : std::as_const(layout->fields))
        sql += u", "_s + d.quote(f.name);
    sql += u" FROM "_s + d.quote(table->name);
    if (!keyCondition.isEmpty())
        sql += u" WHERE "_s + key + keyCondition;
    if (inListOrder)
        sql += u" ORDER BY "_s + d.orderNoCase(d.quote(artikel->name)) + u", "_s + key;

    const int n = int(layout->fields.size());
    const std::shared_ptr<const TableInfo> shared = layout;
    const ArticleFacts::Positions at = ArticleFacts::Positions::of(*layout);
    const int artikelAt = layout->indexOf(u"Artikel");
    // One record is refilled for every row before add() builds the facts from it.
    Record r(shared);
    auto add = [&](qint64 nr, bool isNull) {
        Fresh f;
        f.entry.key = nr;
        f.entry.artikelNull = isNull;
        f.entry.order = nocaseKey(r.value(artikelAt).toString());
        f.entry.facts = ArticleFacts::from(r, at, withoutSpecials);
        // The text goes into the buffer; the entry keeps the rest.
        f.text = f.entry.facts.text.toUtf8();
        f.entry.facts.text = QString();
        out->push_back(std::move(f));
    };

    ForwardQuery rows(db, sql, values);
    if (!rows.isValid())
        return fail(rows.lastError());
    while (rows.next()) {
        // Checked once per row with a relaxed load; a cancelled read reports the error
        // "cancelled".
        if (cancel && cancel->load(std::memory_order_relaxed))
            return fail(u"cancelled"_s);
        for (int i = 0; i < n; ++i)
            r.setValue(i, rows.value(i + 2, shared->fields.at(i)));
        add(rows.integer(0), rows.integer(1) != 0);
    }
    // next() returning false may also mean an error, which lastError() tells apart.
    if (!rows.lastError().isEmpty())
        return fail(rows.lastError());
    return true;
}

} // namespace korvo::core

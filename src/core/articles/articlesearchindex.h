#pragma once

#include "core/articles/articlefilter.h"
#include "core/data/changetracker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvo::core {

class Database;

// The facts the article filter reads (normalised search texts, barcode, markers, stock,
// technical data) of every article, kept in memory in the order of the article list
// (index Artikl: by Artikel without regard to case, then Nr). A search then walks a few
// megabytes of memory instead of reading the table: 100,000 articles in milliseconds.
// The normalised texts lie one after the other in one UTF-8 buffer, which a text search
// scans in one pass.
//
// Brought up to date before each use. Where the engine can (ChangeTracker), the Nr of
// every article inserted, changed or deleted through this connection is noted and only
// those are read again. A change committed by another connection (another workstation)
// is found in the database's lasting article log (SQLite, articlelog) or the server's
// change log; without one the index reads the whole table again.
//
// On SQLite an index read whole is also saved in a cache file (cacheFolder()), named after
// the database's identity, so that the next process starts from it and reads just the
// articles logged since.
class ArticleSearchIndex final
{
public:
    explicit ArticleSearchIndex(Database &db);
    ~ArticleSearchIndex();
    ArticleSearchIndex(const ArticleSearchIndex &) = delete;
    ArticleSearchIndex &operator=(const ArticleSearchIndex &) = delete;

    // Whether the index gives the order of a cursor on bank1 ordered by Artikl (the
    // engine's own text order is reproduced where the dialect allows it).
    bool matchesArtiklOrder() const;

    // Starts reading the whole index on a connection of its own in the background (SQLite),
    // so that the first search finds it ready; update() takes it, waiting for it if need
    // be, and then reads what this connection changed meanwhile. Nothing happens when the
    // index is valid or already being read.
    void prepareInBackground(bool withoutSpecials);

    // Brings the index up to date for the normalisation of withoutSpecials. False
    // (lastError) when the table cannot be read; the index is then empty.
    bool update(bool withoutSpecials);
    // The Nr of every article the filter accepts, in Artikl order (after update()).
    std::optional<QList<qint64>> keys(const ArticleFilter &filter);
    // The Nr of every article, in Artikl order (after update()).
    QList<qint64> allKeys() const;
    // The same as keys(filter) after update(), for one text search without other criteria:
    // only the articles an SQL condition finds (every hit meets it: the term in a searched
    // field with spaces and specials taken out) are read, not the whole index; for a
    // process that searches once. With a usable cache file the candidates come from the
    // file instead, the table is not searched. nullopt (lastError) when the table cannot
    // be read.
    std::optional<QList<qint64>> keysOfOneSearch(const ArticleFilter &filter);

    // Where every index keeps its cache file (korvo's cache folder); empty, the default:
    // none is read or written. Set once at start-up.
    static void setCacheFolder(const QString &folder);
    static QString cacheFolder();
    // The cache file of the database with this identity.
    static QString cacheFile(const QString &databaseId);

    int size() const { return int(m_entries.size()); }
    // How often the whole table was read, and how often a cache file was taken (for tests
    // and benchmarks).
    int rebuildCount() const { return m_rebuilds; }
    int cacheLoadCount() const { return m_cacheLoads; }
    QString lastError() const { return m_lastError; }
    // Forgets the index; the next update() reads it again (from the cache file if usable).
    void invalidate();

private:
    // Beyond this many changed articles reading the whole table is as quick.
    static constexpr qsizetype kMaxIncremental = 5000;

    struct Entry
    {
        qint64 key = 0;
        bool artikelNull = true; // SQLite sorts null before any text
        QByteArray order;        // Artikel as UTF-8 with ASCII letters folded to lower case
        ArticleFacts facts;      // without text: that lies in m_text
        qsizetype start = 0;     // the searched fields in m_text
        qsizetype end = 0;
    };
    // An entry read from the table, with its text not yet in the buffer.
    struct Fresh
    {
        Entry entry;
        QByteArray text;
    };
    static bool before(const Entry &a, const Entry &b);

    // Marks the entries that filter.textMatches() accepts, found by scanning the buffer.
    void markTextHits(const ArticleFilter &filter, std::vector<char> *hit) const;
    // The entry's facts with their text, as the filter reads them.
    ArticleFacts factsWithText(const Entry &e) const;
    // Merges entries with fresh ones (both in order) into a new buffer.
    static void mergeInto(std::vector<Entry> *entries, std::string *text, std::vector<Fresh> fresh);

    // What the background reading gives, and what a cache file holds.
    struct Prepared
    {
        std::vector<Entry> entries;
        std::string text;
        bool withoutSpecials = false;
        bool ok = false;
        // The article log as far as the entries follow it; logId -1: no log.
        QString databaseId;
        qint64 logId = -1;
        bool fromCache = false; // the table was not read whole
    };
    // Reads the whole table on db, the log's position first; saves the cache file when the
    // database keeps a log.
    static bool readAll(Database &db, bool withoutSpecials, Prepared *out, QString *error,
                        const std::atomic<bool> *cancel = nullptr);
    // The cache file brought up to the log's current state: false when there is no usable
    // file (none, damaged, of another database, older than the kept log).
    static bool readCache(Database &db, bool withoutSpecials, Prepared *out);
    // The file's contents checked against its own sizes and the database; nullopt when
    // anything does not fit.
    static std::optional<Prepared> parseCache(QByteArrayView file, const QString &databaseId,
                                              bool withoutSpecials);
    static bool saveCache(const Prepared &p);
    // keysOfOneSearch() from the cache file: only the articles whose text holds the first
    // term or whose barcode it is, and those logged since, become entries. nullopt when
    // there is no usable file.
    std::optional<QList<qint64>> keysFromCache(const ArticleFilter &filter);
    // The rows of the keys (none for a key deleted), read on db.
    static bool readKeys(Database &db, bool withoutSpecials, const QList<qint64> &keys,
                         std::vector<Fresh> *fresh, QString *error);
    // Replaces the entries of the keys by their rows read anew on db (gone if deleted).
    static bool reread(Database &db, bool withoutSpecials, const QList<qint64> &keys,
                       std::vector<Entry> *entries, std::string *text, QString *error);
    // Installs what was read or loaded as the index.
    void take(Prepared &&p);
    // Takes the cache file (SQLite); the tracker starts before the log is read.
    bool takeCache(bool withoutSpecials);
    // The articles logged since the index was read, when this connection's tracker lost
    // track (another connection committed); nullopt when the log cannot tell.
    std::optional<QList<qint64>> changesFromLog();
    // Takes a finished or running background reading; true when it became the index.
    bool takePrepared(bool withoutSpecials);

    bool rebuild();
    bool applyChanges(const QList<qint64> &changed);
    // inListOrder: read in the order of the article list (the engine walks the index Artikl),
    // so that merging need not sort.
    static bool readRows(Database &db, bool withoutSpecials, const QString &where,
                         const QVariantList &values, std::vector<Fresh> *out, bool inListOrder,
                         QString *error, const std::atomic<bool> *cancel = nullptr);
    bool fail(const QString &text);

    Database &m_db;
    std::vector<Entry> m_entries;
    std::string m_text;
    bool m_valid = false;
    bool m_withoutSpecials = false;
    ChangeTracker m_changes;
    QString m_databaseId;
    qint64 m_logId = -1;
    int m_rebuilds = 0;
    int m_cacheLoads = 0;
    QString m_lastError;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    std::future<Prepared> m_background; // last member: waited for before the others go
};

} // namespace korvo::core

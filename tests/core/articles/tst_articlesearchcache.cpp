/*
 * Checks that the article search index is saved as a file in a cache folder by one Process and
 * taken up by the next, and that changes made by other connections reach it through the article
 * log rather than through a fresh table read. Each test gets a fresh temporary cache folder and a
 * six-article SQLite table from init(), and cleanup() tears both down. Process bundles one
 * connection, cursor and search, so several independent runs can share one database file.
 * rebuildCount and cacheLoadCount tell whether a run read the table or the file, and results are
 * compared with those of a run that read the table.
 */
#include "support/databasefixture.h"

#include "core/articles/articlesearch.h"
#include "core/articles/articlesearchindex.h"
#include "core/data/articlelog.h"
#include "core/shell/config.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// One run of the program on the database: its own connection, article list and search.
struct Process
{
    explicit Process(const QString &location, bool singleSearch = false)
    {
        // ok is false if either the database or the article cursor fails to open, and the && skips
        // articles.open() when the database did not open; callers QVERIFY ok before searching.
        ok = db.open(location, Database::OpenMode::ExistingOnly) && articles.open();
        search.setSingleSearch(singleSearch);
    }
    // The keys the search lists, in list order; {-1} when it failed.
    QList<qint64> find(const QString &first, const QString &second = {})
    {
        // Anything other than a plain text search, or a result that is not ok, collapses to {-1},
        // which the tests compare against to detect a failed search.
        if (search.textSearch(first, second) != ArticleSearch::Terms::Search
            || !search.result().ok()) {
            return {-1};
        }
        return search.result().keys;
    }
    // 0 means this run never read the table into its index, which is what the test comments call
    // taking up the cache.
    int rebuilds() { return search.index().rebuildCount(); }

    Database db;
    Cursor articles{db, u"bank1.db"_s};
    Config config;
    Session session;
    ScriptedUserInterface ui;
    // Members are built in declaration order, so db exists before the cursor opens on it, and the
    // cursor, config, session and ui exist before search takes them; reordering these fields would
    // hand search unconstructed objects.
    ArticleSearch search{articles, config, session, ui};
    bool ok = false;
};

// The terms hit article names ("m8", "lager"), the barcode of Anker and texts in Bemerkung and
// Lagerplatz ("regal"), so name, barcode and other searched fields are all exercised.
const QStringList kTerms = {u"m8"_s, u"4000000012345"_s, u"lager"_s, u"regal"_s};

} // namespace

// The search index saved in the cache folder by one process and taken up by the next,
// brought up to date through the database's article log.
class TestArticleSearchCache : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so nothing lands in the user's real
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A new temporary folder per test means no test starts with another test's cache file;
        // setCacheFolder points the index at it.
        m_cache = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cache->isValid());
        ArticleSearchIndex::setCacheFolder(m_cache->path());
        m_table = std::make_unique<korvo::test::ArticleTable>();
        QVERIFY(m_table->isOk());
        if (m_table->db().dialect().engine() != Dialect::Engine::Sqlite)
            QSKIP("the article log and the cache file are kept on SQLite");
        // The fifth article carries Auftrag 'xxx', which the "excluded and back" row moves to
        // another article; the sixth has no name, only a Bemerkung that "lager" matches.
        const QList<QVariantMap> articles = {
            {{u"Artikel"_s, u"Schraube M8"_s}, {u"Bemerkung"_s, u"Regal 5"_s}, {u"Bestand"_s, 3}},
            {{u"Artikel"_s, u"Mutter M8"_s}, {u"Lagerplatz"_s, u"Regal 1"_s}},
            {{u"Artikel"_s, u"Lager 6204"_s}, {u"HFirma"_s, u"SKF"_s}},
            {{u"Artikel"_s, u"Anker"_s}, {u"Barcode"_s, u"4000000012345"_s}},
            {{u"Artikel"_s, u"Öse M8"_s}, {u"Auftrag"_s, u"xxx"_s}},
            {{u"Bemerkung"_s, u"ohne Namen, Lager B"_s}},
        };
        for (const QVariantMap &a : articles)
            QVERIFY(m_table->add(a) > 0);
    }
    void cleanup()
    {
        // The table goes first, then the static cache folder is cleared before the temporary
        // folder is deleted, so no later index points at a removed path.
        m_table.reset();
        ArticleSearchIndex::setCacheFolder(QString());
        m_cache.reset();
    }

    // A second process finds the file the first one saved and reads no table, for the
    // whole index and for a process that searches once.
    void cache_nextProcessReadsNoTable()
    {
        QList<QList<qint64>> expected;
        {
            // first lives in its own scope, so the file count and the next processes are checked
            // only after it is destroyed.
            Process first(m_table->location());
            QVERIFY(first.ok);
            for (const QString &term : kTerms)
                expected.append(first.find(term));
            QCOMPARE(first.rebuilds(), 1);
        }
        QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files).size(), 1);
        for (const bool single : {false, true}) {
            // The same database is read once with the whole index and once as a single-search
            // process; both must list what first listed, and neither may rebuild.
            Process next(m_table->location(), single);
            QVERIFY(next.ok);
            for (qsizetype i = 0; i < kTerms.size(); ++i)
                QCOMPARE(next.find(kTerms.at(i)), expected.at(i));
            QCOMPARE(next.rebuilds(), 0);
            QVERIFY(next.search.index().cacheLoadCount() > 0);
            // A process that searches once makes entries of the candidates only.
            QCOMPARE(next.search.index().size(), single ? 0 : 6);
        }
    }

    // What another connection changed after the file was saved is found through the log:
    // by the next process, by a process that searches once and by a process holding the
    // index in memory, none reading the table again; and all list what a full read lists.
    void cache_changesOfAnotherConnectionFoundInTheLog_data()
    {
        // Each row runs its statements on a separate connection after running has built its index;
        // the last row renames an article so that it moves in the list order, which matters
        // because key lists are compared in order.
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("insert") << QStringList{
            u"INSERT INTO bank1 (Artikel, LFirma) VALUES ('Bolzen M8', 'X')"_s};
        QTest::newRow("text changed") << QStringList{
            u"UPDATE bank1 SET Artikel = 'Schraube M10' WHERE Artikel = 'Schraube M8'"_s};
        QTest::newRow("searched field other than the name")
            << QStringList{u"UPDATE bank1 SET Maschine = 'Presse M8' WHERE Artikel = 'Anker'"_s};
        QTest::newRow("barcode changed") << QStringList{
            u"UPDATE bank1 SET Barcode = '4000000012345' WHERE Artikel = 'Lager 6204'"_s,
            u"UPDATE bank1 SET Barcode = NULL WHERE Artikel = 'Anker'"_s};
        QTest::newRow("excluded and back")
            << QStringList{u"UPDATE bank1 SET Auftrag = 'xxx' WHERE Artikel = 'Mutter M8'"_s,
                           u"UPDATE bank1 SET Auftrag = NULL WHERE Artikel = 'Öse M8'"_s};
        QTest::newRow("delete") << QStringList{u"DELETE FROM bank1 WHERE Artikel = 'Mutter M8'"_s};
        QTest::newRow("key changed")
            << QStringList{u"UPDATE bank1 SET Nr = 1000 WHERE Artikel = 'Schraube M8'"_s};
        QTest::newRow("the list order changed") << QStringList{
            u"UPDATE bank1 SET Artikel = 'A Mutter M8' WHERE Artikel = 'Mutter M8'"_s};
    }
    void cache_changesOfAnotherConnectionFoundInTheLog()
    {
        QFETCH(QStringList, statements);
        // running builds its index once from the table and keeps it in memory across the changes.
        Process running(m_table->location());
        QVERIFY(running.ok);
        QVERIFY(running.find(u"m8"_s) != QList<qint64>{-1});
        QCOMPARE(running.rebuilds(), 1);

        korvo::test::RawConnection other(m_table->file());
        QVERIFY(other.exec(statements));

        Process next(m_table->location());
        QVERIFY(next.ok);
        Process once(m_table->location(), true);
        QVERIFY(once.ok);
        QList<QList<qint64>> fromLog;
        // Three lists are appended per term, in the order next, running, once, so term i sits at
        // 3*i, 3*i+1 and 3*i+2; with four terms that is twelve lists.
        for (const QString &term : kTerms)
            fromLog << next.find(term) << running.find(term) << once.find(term);
        // With no cache folder, full can only read the table, which gives the reference lists.
        ArticleSearchIndex::setCacheFolder(QString());
        Process full(m_table->location());
        QVERIFY(full.ok);
        for (qsizetype i = 0; i < kTerms.size(); ++i) {
            const QList<qint64> expected = full.find(kTerms.at(i));
            QCOMPARE(fromLog.at(3 * i), expected);
            QCOMPARE(fromLog.at(3 * i + 1), expected);
            QCOMPARE(fromLog.at(3 * i + 2), expected);
        }
        QCOMPARE(next.rebuilds(), 0);
        // once searches four times and loads the cache file for each search, so the count equals
        // the number of terms.
        QCOMPARE(once.search.index().cacheLoadCount(), kTerms.size());
        // running still counts only its first build, so it took the changes without reading the
        // table again.
        QCOMPARE(running.rebuilds(), 1);
        QCOMPARE(full.rebuilds(), 1);
    }

    // Bookings of stock are logged (the search reads Bestand); a field it does not read,
    // the basket quantity, is not.
    void log_notesOnlyFieldsTheIndexReads()
    {
        korvo::test::RawConnection other(m_table->file());
        const auto entries = [&] {
            // Counts the rows of the log table through the separate connection.
            return other.scalar(u"SELECT count(*) FROM korvo_artikellog"_s).toInt();
        };
        const int before = entries();
        QVERIFY(before >= 6); // the inserts
        QVERIFY(other.exec({u"UPDATE bank1 SET Menge = 4 WHERE Artikel = 'Anker'"_s}));
        // The Menge change adds no log entry.
        QCOMPARE(entries(), before);
        QVERIFY(other.exec({u"UPDATE bank1 SET Bestand = 9 WHERE Artikel = 'Anker'"_s}));
        // The Bestand change adds exactly one entry.
        QCOMPARE(entries(), before + 1);
    }

    // A file that is damaged, of another database or of the other search option is not
    // used: the table is read and the file saved anew, which the next process then takes.
    void cache_unusableFileIsReadAgain_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("empty") << u"empty"_s;
        QTest::newRow("only the header") << u"header"_s;
        QTest::newRow("cut short") << u"truncated"_s;
        QTest::newRow("one byte too many") << u"longer"_s;
        QTest::newRow("byte changed in the records") << u"garbled records"_s;
        QTest::newRow("byte changed in the text") << u"garbled end"_s;
        QTest::newRow("other format version") << u"version"_s;
        QTest::newRow("huge entry count") << u"count"_s;
        QTest::newRow("another database's file") << u"foreign"_s;
    }
    void cache_unusableFileIsReadAgain()
    {
        QFETCH(QString, damage);
        // This temporary Process builds the index from the table, giving the reference list and
        // leaving behind the cache file that is damaged below.
        const QList<qint64> expected = Process(m_table->location()).find(u"m8"_s);
        const std::optional<articlelog::State> log = articlelog::state(m_table->db());
        QVERIFY(log);
        // The file's path is derived from the database identity held in the log state.
        const QString path = ArticleSearchIndex::cacheFile(log->databaseId);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // More than 200 bytes keeps offsets 120 and size-3 inside the file and past the first 64
        // bytes.
        QVERIFY(bytes.size() > 200);

        // Each case changes the bytes in the one way its row names: clearing them, keeping 64,
        // dropping or adding one byte, flipping one bit at offset 120 or three bytes before the
        // end, raising byte 8, or overwriting byte 22.
        if (damage == u"empty"_s) {
            bytes.clear();
        } else if (damage == u"header"_s) {
            bytes.truncate(64);
        } else if (damage == u"truncated"_s) {
            bytes.chop(1);
        } else if (damage == u"longer"_s) {
            bytes.append('\0');
        } else if (damage == u"garbled records"_s) {
            bytes[120] = char(bytes.at(120) ^ 0x10);
        } else if (damage == u"garbled end"_s) {
            bytes[bytes.size() - 3] = char(bytes.at(bytes.size() - 3) ^ 0x01);
        } else if (damage == u"version"_s) {
            bytes[8] = char(bytes.at(8) + 1);
        } else if (damage == u"count"_s) {
            bytes[16 + 6] = char(0x40);
        } else if (damage == u"foreign"_s) {
            // The same articles in another database: its identity differs.
            korvo::test::ArticleTable otherTable;
            QVERIFY(otherTable.isOk());
            for (const QString &name : m_table->names())
                QVERIFY(otherTable.add({{u"Artikel"_s, name}}) > 0);
            // The extra M8 article makes a result read from the foreign file differ from expected,
            // so the comparison would catch its use.
            QVERIFY(otherTable.add({{u"Artikel"_s, u"Nur dort M8"_s}}) > 0);
            // Searching this other database writes its own cache file, whose bytes are read in
            // next.
            QVERIFY(Process(otherTable.location()).find(u"m8"_s) != QList<qint64>{-1});
            const std::optional<articlelog::State> otherLog = articlelog::state(otherTable.db());
            QVERIFY(otherLog && otherLog->databaseId != log->databaseId);
            QFile foreign(ArticleSearchIndex::cacheFile(otherLog->databaseId));
            QVERIFY(foreign.open(QIODevice::ReadOnly));
            bytes = foreign.readAll();
        }
        // Truncate, so that the shorter variants replace the whole file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        Process next(m_table->location());
        QVERIFY(next.ok);
        QCOMPARE(next.find(u"m8"_s), expected);
        // One rebuild shows that the damaged file was refused.
        QCOMPARE(next.rebuilds(), 1);
        Process after(m_table->location());
        QVERIFY(after.ok);
        QCOMPARE(after.find(u"m8"_s), expected);
        // after reads the file that next wrote, without a rebuild.
        QCOMPARE(after.rebuilds(), 0);
    }

    // A file the log can no longer vouch for is not used: entries pruned past it, or a
    // trigger missing while articles changed (the log made anew gives a new identity).
    void cache_logThatCannotVouchForTheFile_data()
    {
        // The rows prune every log entry after an insert, drop the insert trigger before an
        // insert, drop the update trigger before a rename and then reinstall, or delete korvo_meta
        // before an insert.
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("reinstall");
        QTest::newRow("entries pruned past the file")
            << QStringList{u"INSERT INTO bank1 (Artikel) VALUES ('Bolzen M8')"_s,
                           u"DELETE FROM korvo_artikellog"_s}
            << false;
        QTest::newRow("trigger missing")
            << QStringList{u"DROP TRIGGER korvo_artikellog_ins"_s,
                           u"INSERT INTO bank1 (Artikel) VALUES ('Bolzen M8')"_s}
            << false;
        QTest::newRow("trigger missing, log made anew")
            << QStringList{u"DROP TRIGGER korvo_artikellog_upd"_s,
                           u"UPDATE bank1 SET Artikel = 'Mutter M10' WHERE Artikel = 'Mutter M8'"_s}
            << true;
        QTest::newRow("identity gone")
            << QStringList{u"DELETE FROM korvo_meta"_s,
                           u"INSERT INTO bank1 (Artikel) VALUES ('Bolzen M8')"_s}
            << false;
    }
    void cache_logThatCannotVouchForTheFile()
    {
        QFETCH(QStringList, statements);
        QFETCH(bool, reinstall);
        const std::optional<articlelog::State> original = articlelog::state(m_table->db());
        QVERIFY(original);
        // Creates the cache file that the statements then make stale.
        QVERIFY(Process(m_table->location()).find(u"m8"_s) != QList<qint64>{-1});
        {
            // The scope closes the separate connection before the log is reinstalled or read.
            korvo::test::RawConnection other(m_table->file());
            QVERIFY(other.exec(statements));
        }
        if (reinstall) {
            // Reinstalling must give a new identity, because the dropped update trigger has to be
            // made anew.
            QVERIFY(articlelog::install(m_table->db()));
            const std::optional<articlelog::State> now = articlelog::state(m_table->db());
            QVERIFY(now && now->databaseId != original->databaseId);
        }
        // The reference comes from a full read with the cache disabled; the folder is then
        // restored so that next finds the stale file.
        ArticleSearchIndex::setCacheFolder(QString());
        const QList<qint64> expected = Process(m_table->location()).find(u"m8"_s);
        ArticleSearchIndex::setCacheFolder(m_cache->path());
        Process next(m_table->location());
        QVERIFY(next.ok);
        QCOMPARE(next.find(u"m8"_s), expected);
        // next must rebuild rather than take up the file.
        QCOMPARE(next.rebuilds(), 1);
    }

    // Installing again keeps the identity (caches stay valid) unless a trigger had to be
    // made anew.
    void install_keepsTheIdentityOfACompleteLog()
    {
        const std::optional<articlelog::State> before = articlelog::state(m_table->db());
        QVERIFY(before);
        // Installing on a complete log must leave both the identity and the last log id unchanged.
        QVERIFY(articlelog::install(m_table->db()));
        const std::optional<articlelog::State> after = articlelog::state(m_table->db());
        QVERIFY(after);
        QCOMPARE(after->databaseId, before->databaseId);
        QCOMPARE(after->lastId, before->lastId);
    }

private:
    // Held by pointer so that init can make them and cleanup destroy them for each test.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<korvo::test::ArticleTable> m_table;
};

QTEST_GUILESS_MAIN(TestArticleSearchCache)
#include "tst_articlesearchcache.moc"

/*
 * Runs korvo as a child process with --list-articles and search terms, and checks its exit code,
 * standard output bytes and standard error. init() gives each test a fresh home whose bank1 table
 * holds three articles, and a second temporary folder that start() passes to runKorvo along with
 * the home. start() also sets LC_ALL, so number formatting follows the locale each test names.
 * listed() reads the article names back out of the output, whose lines end in carriage returns and
 * whose first line is a header.
 */
#include "core/articles/articlesearchindex.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"

#include "korvoprocess.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// korvo --home DIR --list-articles TERM [TERM2], run as a script would run it.
class TestListArticles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        m_xdg = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid() && m_xdg->isValid());
        Database db;
        QVERIFY(db.open(m_home->path()));
        QVERIFY(db.createInitialTables());
        Cursor c(db, u"bank1"_s);
        QVERIFY(c.open());
        // Three articles: umlauts and an ampersand in a supplier name, a price unit of 100 on the
        // second, and both kinds of quote in the third name; fields a row leaves out are not set.
        const QList<QVariantMap> rows = {
            {{u"Artikel"_s, u"Lager 6204 2RS"_s},
             {u"LFirma"_s, u"Müller & Söhne"_s},
             {u"Bestand"_s, 5},
             {u"Preis"_s, 1.5}},
            {{u"Artikel"_s, u"Kugellager 6204-2RS"_s},
             {u"Bestnr"_s, u"6204-2RS"_s},
             {u"LFirma"_s, u"SKF"_s},
             {u"Bestand"_s, 250},
             {u"PE"_s, 100},
             {u"Preis"_s, 12},
             {u"BE"_s, 2}},
            {{u"Artikel"_s, u"Rohr 1/2\" 'verzinkt'"_s},
             {u"LFirma"_s, u"SKF"_s},
             {u"Bestand"_s, 3},
             {u"BE"_s, 3}},
        };
        // append() starts a row, setValue() fills it field by field and post() writes it; a false
        // from any step fails init() before the test runs.
        for (const QVariantMap &r : rows) {
            QVERIFY(c.append());
            for (auto it = r.cbegin(); it != r.cend(); ++it)
                QVERIFY(c.setValue(it.key(), it.value()));
            QVERIFY(c.post());
        }
    }

    // "lager" matches "Lager 6204 2RS" and, inside the word, "Kugellager 6204-2RS", but not the
    // pipe. The expected amounts fit Bestand × Preis ÷ PE: 250 × 12 ÷ 100 = 30,00, and 5 × 1,50 =
    // 7,50 for the row without PE, with the decimal commas of de_DE.
    void listArticles_writesTheClipboardTextAsUtf8()
    {
        const Result r = run({u"lager"_s}, u"de_DE.UTF-8"_s);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        const QStringList lines = QString::fromUtf8(r.out).split(u'\r');
        // Header, two article lines, then the empty piece after the final carriage return: 4
        // pieces.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).startsWith(u"Bestand \tPE\tArtikel:\tBestellnummer:\t"_s));
        QVERIFY(lines.at(0).endsWith(u"\tPreis\tWert"_s));
        QCOMPARE(lines.at(1),
                 u"250\t m  \tKugellager 6204-2RS\t6204-2RS\t\tSKF\t\t\t\t\t12,00\t30,00\t"_s);
        QCOMPARE(lines.at(2),
                 u"  5\t Stk\tLager 6204 2RS\t\t\tMüller & Söhne\t\t\t\t\t 1,50\t 7,50\t"_s);
        QCOMPARE(lines.at(3), QString());
        QVERIFY(!r.out.contains('\n'));
    }

    // The rows show how terms combine: "*" and an empty term list all three articles in the order
    // Kugellager, Lager, Rohr; two terms must both match one article, since only "Lager 6204 2RS"
    // has both 6204 and the supplier Müller; case does not count; and a term holding both quote
    // kinds arrives as one argument.
    void listArticles_terms_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("articles");
        QTest::newRow("star") << QStringList{u"*"_s} << u"C"_s
                              << QStringList{u"Kugellager 6204-2RS"_s, u"Lager 6204 2RS"_s,
                                             u"Rohr 1/2\" 'verzinkt'"_s};
        QTest::newRow("empty term") << QStringList{QString()} << u"C"_s
                                    << QStringList{u"Kugellager 6204-2RS"_s, u"Lager 6204 2RS"_s,
                                                   u"Rohr 1/2\" 'verzinkt'"_s};
        QTest::newRow("two terms")
            << QStringList{u"6204"_s, u"müller"_s} << u"C"_s << QStringList{u"Lager 6204 2RS"_s};
        QTest::newRow("quotes") << QStringList{u"1/2\" 'verz"_s} << u"C"_s
                                << QStringList{u"Rohr 1/2\" 'verzinkt'"_s};
        // By default the hyphen in "6204-2rs" counts, so "Lager 6204 2RS" with its space is not
        // found.
        QTest::newRow("specials kept by default")
            << QStringList{u"6204-2rs"_s} << u"C"_s << QStringList{u"Kugellager 6204-2RS"_s};
        QTest::newRow("nothing") << QStringList{u"keins"_s} << u"C"_s << QStringList{};
    }
    void listArticles_terms()
    {
        QFETCH(QStringList, terms);
        QFETCH(QString, locale);
        QFETCH(QStringList, articles);
        const Result r = run(terms, locale);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(listed(r), articles);
    }

    void listArticles_followsTheSearchWithoutSpecialsSetting()
    {
        // With special characters ignored, the same term also finds "Lager 6204 2RS"; the C locale
        // gives decimal points instead of commas.
        QVERIFY(searchWithoutSpecials());
        const Result r = run({u"6204-2rs"_s}, u"C"_s);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(listed(r), (QStringList{u"Kugellager 6204-2RS"_s, u"Lager 6204 2RS"_s}));
        QVERIFY(QString::fromUtf8(r.out).contains(u"\t 1.50\t 7.50\t\r"_s));

        // Under this setting a term made only of special characters is refused: exit 2, nothing on
        // standard output, a message on standard error.
        const Result refused = run({u"-/-"_s}, u"C"_s);
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY(!refused.err.isEmpty());
    }

    void listArticles_badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a wrong command line: no term, an option in the place of the term, or a
        // second command after the term.
        QTest::newRow("no term") << QStringList{u"--list-articles"_s};
        QTest::newRow("option as term") << QStringList{u"--list-articles"_s, u"--db-info"_s};
        QTest::newRow("two commands") << QStringList{u"--list-articles"_s, u"x"_s, u"--demo"_s};
    }
    void listArticles_badArguments()
    {
        QFETCH(QStringList, arguments);
        const Result r = start(arguments, u"C"_s);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(!r.err.isEmpty());
    }

    // A NUL inside a name neither ends the output nor reaches it.
    void listArticles_controlCharacterInAField_listsEveryRow()
    {
        {
            Database db;
            QVERIFY(db.open(m_home->path()));
            Cursor c(db, u"bank1"_s);
            QVERIFY(c.open());
            QVERIFY(c.append());
            // A NUL in the name and an ESC in the order number; the expected output shows a space
            // in place of each.
            QVERIFY(c.setValue(u"Artikel"_s, QString(u"Aaa"_s + QChar(0) + u"Null"_s)));
            QVERIFY(c.setValue(u"Bestnr"_s, QString(u"N"_s + QChar(0x1B) + u"1"_s)));
            QVERIFY(c.post());
        }
        const Result r = run({u"*"_s}, u"C.UTF-8"_s);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!r.out.contains('\0'));
        QVERIFY(!r.out.contains('\x1B'));
        const QStringList names = listed(r);
        QCOMPARE(names.size(), 4);
        QVERIFY(names.contains(u"Aaa Null"_s));
        QVERIFY(names.contains(u"Rohr 1/2\" 'verzinkt'"_s));
        QVERIFY(QString::fromUtf8(r.out).contains(u"\tN 1\t"_s));
    }

    // The search index's cache file, saved by an earlier process (and changes made after it
    // was saved), gives the same bytes as the search in the table.
    void listArticles_cacheFileGivesTheSameBytes_data()
    {
        // changeAfterSaving, when not empty, is SQL run on the table after the index was saved:
        // one row renames the pipe to a name "lager" finds, the other changes a listed stock.
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("withoutSpecials");
        QTest::addColumn<QString>("changeAfterSaving");
        QTest::newRow("one term") << QStringList{u"lager"_s} << false << QString();
        QTest::newRow("two terms") << QStringList{u"6204"_s, u"skf"_s} << false << QString();
        QTest::newRow("nothing found") << QStringList{u"gibtsnicht"_s} << false << QString();
        QTest::newRow("without specials") << QStringList{u"6204-2rs"_s} << true << QString();
        QTest::newRow("article renamed since")
            << QStringList{u"lager"_s} << false
            << u"UPDATE bank1 SET Artikel = 'Rohrlager' WHERE Artikel LIKE 'Rohr%'"_s;
        QTest::newRow("stock booked since")
            << QStringList{u"lager"_s} << false
            << u"UPDATE bank1 SET Bestand = 7 WHERE Artikel = 'Lager 6204 2RS'"_s;
    }
    void listArticles_cacheFileGivesTheSameBytes()
    {
        QFETCH(QStringList, terms);
        QFETCH(bool, withoutSpecials);
        QFETCH(QString, changeAfterSaving);
        if (withoutSpecials)
            QVERIFY(searchWithoutSpecials());
        // The index is built and saved under the same temporary folder that start() hands to the
        // child process, and the database is closed before korvo runs.
        const QString cache = m_xdg->path() + u"/cache/korvo"_s;
        {
            Database db;
            QVERIFY(db.open(m_home->path(), Database::OpenMode::ExistingOnly));
            // Set before the index is built and set back to empty right after update() has saved
            // it.
            ArticleSearchIndex::setCacheFolder(cache);
            ArticleSearchIndex index(db);
            QVERIFY(index.update(withoutSpecials));
            ArticleSearchIndex::setCacheFolder(QString());
            if (!changeAfterSaving.isEmpty())
                QVERIFY(db.execChange(changeAfterSaving));
        }
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 1);
        const Result withCache = run(terms, u"de_DE.UTF-8"_s);
        // The second run, with the cache folder gone, searches the table; both runs must give
        // identical bytes on both streams.
        QVERIFY(QDir(cache).removeRecursively());
        const Result without = run(terms, u"de_DE.UTF-8"_s);
        QCOMPARE(withCache.exitCode, 0);
        QCOMPARE(withCache.out, without.out);
        QCOMPARE(withCache.err, without.err);
    }

    void listArticles_withoutArticleTable_fails()
    {
        {
            Database db;
            QVERIFY(db.open(m_home->path()));
            QVERIFY(db.execChange(u"DROP TABLE bank1"_s));
        }
        // With bank1 dropped the run ends with exit 1 and a message naming bank1.db, and writes
        // nothing to standard output.
        const Result r = run({u"*"_s}, u"C"_s);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QString::fromUtf8(r.err).contains(u"Datenbank \"bank1.db\" nicht gefunden!"_s));
    }

private:
    // The settings of the home switched to searching without special characters.
    bool searchWithoutSpecials()
    {
        // Loads the home's settings, changes DrArt and saves them back into the home that korvo is
        // started with; the value is the one these tests expect to turn on search without special
        // characters.
        Config config;
        Language language;
        ConfigStore store(config, language);
        store.load(m_home->path() + u'/', QString());
        config.DrArt = u"FAPFAB1FA001xxJxddddd"_s;
        return store.save();
    }

    using Result = korvo::test::KorvoRun;

    // The article names of the listed lines.
    static QStringList listed(const Result &r)
    {
        // Piece 0 is the header and is skipped; a piece with fewer than three tab-separated cells,
        // such as the empty one after the last carriage return, adds no name. The third cell holds
        // the article name.
        QStringList names;
        const QStringList lines = QString::fromUtf8(r.out).split(u'\r');
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines.at(i).split(u'\t');
            if (cells.size() > 2)
                names.append(cells.at(2));
        }
        return names;
    }

    Result run(const QStringList &terms, const QString &locale)
    {
        return start(QStringList{u"--list-articles"_s} + terms, locale);
    }

    Result start(const QStringList &arguments, const QString &locale)
    {
        return korvo::test::runKorvo(QStringList{u"--home"_s, m_home->path()} + arguments,
                                     m_xdg->path(), {{u"LC_ALL"_s, locale}});
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_xdg;
};

QTEST_GUILESS_MAIN(TestListArticles)
#include "tst_listarticles.moc"

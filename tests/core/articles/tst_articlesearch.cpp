/*
 * Runs ArticleSearch against a real article table from the database fixture: the search index,
 * which must list what the SQL predicate lists and follow changes, the single-search path, term
 * handling in textSearch, run() with a callback standing in for the search dialog, the price
 * checks and the bulk markPrices pass. For every test init builds a fresh table, a default Config,
 * a Session, a scripted UI and an ArticleSearch over the table's cursor, and cleanup destroys the
 * search before the table. Tests then change m_config and the session filter directly and rely on
 * the search seeing those changes on its next call. Expected names come back sorted by article
 * name.
 */
#include "support/databasefixture.h"

#include "core/articles/articlesearch.h"
#include "core/articles/articlesearchindex.h"
#include "core/data/record.h"
#include "core/data/schema.h"
#include "core/shell/config.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// Adds the name to the given extra fields and a default supplier in LFirma unless the extras bring
// their own, so every test article has a supplier.
QVariantMap article(const QString &name, const QVariantMap &more = {})
{
    QVariantMap m = more;
    m.insert(u"Artikel"_s, name);
    if (!m.contains(u"LFirma"_s))
        m.insert(u"LFirma"_s, u"Lieferant"_s);
    return m;
}

} // namespace

class TestArticleSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // A new table for each test, so articles added by one test never show up in another.
        m_table = std::make_unique<korvo::test::ArticleTable>();
        QVERIFY(m_table->isOk());
        // Resetting the config drops DrArt and filter limits that an earlier test set.
        m_config = Config();
        m_session = std::make_unique<Session>();
        m_ui = std::make_unique<ScriptedUserInterface>();
        m_search = std::make_unique<ArticleSearch>(m_table->cursor(), m_config, *m_session, *m_ui);
    }
    void cleanup()
    {
        // The search goes first, so it never outlives the cursor it was built on.
        m_search.reset();
        m_table.reset();
    }

    // The index must list exactly what the predicate lists, in the cursor's own order,
    // including names that differ only in case, umlauts, equal names and no name at all.
    void index_listsLikePredicateInCursorOrder()
    {
        // The names cover cases, umlauts next to their spelled-out forms, accented letters, LIKE's
        // own signs, digits that sort differently as text and as numbers, and duplicates.
        const QStringList names = {
            u"Zange"_s, u"zange"_s,        u"Ölfilter"_s,  u"Öse"_s,          u"oese"_s,
            u"Ärmel"_s, u"_Unterstrich"_s, u"[Klammer]"_s, u"10 Schrauben"_s, u"9 Muttern"_s,
            u"Zange"_s, u"ZANGE"_s,        u"éclair"_s,    u"Eclair"_s};
        for (const QString &n : names)
            QVERIFY(m_table->add(article(n, {{u"Bemerkung"_s, u"Lager A"_s}})) > 0);
        // An article without a name still carries "Lager" in Bemerkung, so the term below must hit
        // it.
        QVERIFY(m_table->add({{u"Bemerkung"_s, u"ohne Namen, Lager B"_s}}) > 0);
        // An empty text that another tool stored (Korvo itself stores null).
        korvo::test::RawConnection raw(m_table->file());
        // Written through a raw connection, so the row really holds an empty string and not null.
        QVERIFY(raw.exec({u"INSERT INTO bank1 (Artikel, Bemerkung) VALUES ('', 'leer Lager')"_s}));

        Cursor &c = m_table->cursor();
        // The cursor's order over the whole table is the reference; the term "LAGER" is in every
        // Bemerkung, so every row must be listed.
        QVERIFY(c.refresh());
        QList<qint64> sqlOrder;
        for (int i = 0; i < c.count(); ++i)
            sqlOrder.append(c.recordAt(i).key());

        m_session->filter().firstTerm = u"LAGER"_s;
        m_session->filter().secondTerm.reset();
        // The same list is checked three ways: the keys listMatches returns, the cursor after the
        // listing, and the cursor filtered by the search's own predicate in SQL.
        const KeyedResult result = m_search->listMatches();
        QVERIFY(result.ok());
        QCOMPARE(result.keys, sqlOrder);
        QList<qint64> indexed;
        for (int i = 0; i < c.count(); ++i)
            indexed.append(c.recordAt(i).key());
        QCOMPARE(indexed, sqlOrder);

        QVERIFY(c.setFilter(m_search->currentFilter().predicate()));
        QList<qint64> predicate;
        for (int i = 0; i < c.count(); ++i)
            predicate.append(c.recordAt(i).key());
        QCOMPARE(predicate, sqlOrder);
    }

    // After one listing fills the index, the test renames, removes and adds through the cursor and
    // changes one row through the same Database. The refreshed list then holds Anker (barcode),
    // Bolzen M8 (name) and Scheibe (Maschine), Schraube M10 no longer matches, the rebuild count
    // is unchanged and the index holds the 4 remaining articles.
    void index_followsChangesOfThisConnectionWithoutRereading()
    {
        const qint64 schraube = m_table->add(article(u"Schraube M8"_s));
        const qint64 mutter = m_table->add(article(u"Mutter M8"_s));
        m_table->add(article(u"Scheibe"_s));
        m_session->filter().firstTerm = u"M8"_s;
        m_session->filter().secondTerm.reset();
        QVERIFY(m_search->listMatches().ok());
        QCOMPARE(m_table->names(), (QStringList{u"Mutter M8"_s, u"Schraube M8"_s}));
        const int rebuilds = m_search->index().rebuildCount();

        Cursor &c = m_table->cursor();
        QVERIFY(c.locate(u"Nr"_s, schraube));
        QVERIFY(c.edit() && c.setValue(u"Artikel", u"Schraube M10"_s) && c.post());
        QVERIFY(c.locate(u"Nr"_s, mutter));
        QVERIFY(c.remove());
        m_table->add(article(u"Bolzen M8"_s));
        m_table->add(article(u"Anker"_s, {{u"Barcode"_s, u"M8"_s}}));
        Database &db = m_table->db();
        QVERIFY(
            db.execChange(u"UPDATE bank1 SET Maschine = 'M8 Presse' WHERE Artikel = 'Scheibe'"_s));

        QVERIFY(c.refresh());
        QCOMPARE(m_table->names(), (QStringList{u"Anker"_s, u"Bolzen M8"_s, u"Scheibe"_s}));
        QCOMPARE(m_search->index().rebuildCount(), rebuilds);
        QCOMPARE(m_search->index().size(), 4);
    }

    // Read in the background on a connection of its own, the index still lists what this
    // connection changed while it was read, in one read of the table.
    void index_preparedInBackground_keepsChangesMadeMeanwhile()
    {
        // The argument of prepareInBackground is used as the tests pass it. After the call Mutter
        // is renamed and Bolzen added, yet the list shows both changes with a single rebuild and 3
        // articles in the index.
        m_table->add(article(u"Schraube M8"_s));
        const qint64 mutter = m_table->add(article(u"Mutter M8"_s));
        m_search->index().prepareInBackground(false);
        Cursor &c = m_table->cursor();
        QVERIFY(c.locate(u"Nr"_s, mutter));
        QVERIFY(c.edit() && c.setValue(u"Artikel", u"Mutter M10"_s) && c.post());
        m_table->add(article(u"Bolzen M8"_s));

        m_session->filter().firstTerm = u"M8"_s;
        m_session->filter().secondTerm.reset();
        QVERIFY(m_search->listMatches().ok());
        QCOMPARE(m_table->names(), (QStringList{u"Bolzen M8"_s, u"Schraube M8"_s}));
        QCOMPARE(m_search->index().rebuildCount(), 1);
        QCOMPARE(m_search->index().size(), 3);
    }

    // Another connection inserts Mutter M8 and renames Schraube M8; after a refresh only Mutter M8
    // is listed.
    void index_rereadsAfterChangesOfAnotherConnection()
    {
        m_table->add(article(u"Schraube M8"_s));
        m_session->filter().firstTerm = u"M8"_s;
        m_session->filter().secondTerm.reset();
        QVERIFY(m_search->listMatches().ok());
        QCOMPARE(m_table->names(), QStringList{u"Schraube M8"_s});
        const int rebuilds = m_search->index().rebuildCount();

        korvo::test::RawConnection other(m_table->file());
        QVERIFY(other.exec(
            {u"INSERT INTO bank1 (Artikel, LFirma) VALUES ('Mutter M8', 'X')"_s,
             u"UPDATE bank1 SET Artikel = 'Schraube M10' WHERE Artikel = 'Schraube M8'"_s}));
        QVERIFY(m_table->cursor().refresh());
        QCOMPARE(m_table->names(), QStringList{u"Mutter M8"_s});
        // The article log (SQLite) or the server's change log names the other workstation's
        // changes: no full reread.
        QCOMPARE(m_search->index().rebuildCount(), rebuilds);
    }

    // With the default config "6204-2RS" misses the stored "6204 2RS"; once DrArt is set to the
    // value the rows below call specials, the same search finds it.
    void index_followsTheOptionWithoutSpecials()
    {
        m_table->add(article(u"Lager 6204 2RS"_s));
        QCOMPARE(m_search->textSearch(u"6204-2RS"_s, QString()), ArticleSearch::Terms::Search);
        QVERIFY(m_table->names().isEmpty());
        m_config.DrArt = u"FAPFAB1FA001xxJxddddd"_s;
        QCOMPARE(m_search->textSearch(u"6204-2RS"_s, QString()), ArticleSearch::Terms::Search);
        QCOMPARE(m_table->names(), QStringList{u"Lager 6204 2RS"_s});
    }

    // A process that searches once reads just the candidate articles: the same list as the
    // whole index gives, also where the stored text differs from the term in spaces,
    // specials, the case of umlauts and other letters, holds LIKE's own signs, or where only
    // the barcode or only the second field matches.
    void singleSearch_listsLikeTheIndex_data()
    {
        QTest::addColumn<QString>("drArt");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Two DrArt settings: the one named specials leaves special characters out of the match,
        // as the rows below show, while plain keeps them.
        const QString specials = u"FAPFAB1FA001xxJxddddd"_s, plain = u"FAPFAB1FA001xxxxddddd"_s;
        QTest::newRow("spaces in the stored text") << plain << u"m8x30"_s << QString();
        QTest::newRow("umlaut in other case") << plain << u"öl"_s << QString();
        QTest::newRow("other letter, other case") << plain << u"ÉCLAIR"_s << QString();
        QTest::newRow("specials kept") << plain << u"6204-2rs"_s << QString();
        QTest::newRow("specials left out") << specials << u"6204-2rs"_s << QString();
        QTest::newRow("specials left out, stored without") << specials << u"62042RS"_s << QString();
        QTest::newRow("percent sign") << plain << u"50%"_s << QString();
        QTest::newRow("underscore") << plain << u"a_b"_s << QString();
        QTest::newRow("backslash") << plain << u"back\\sl"_s << QString();
        QTest::newRow("barcode only") << plain << u"4000000012345"_s << QString();
        QTest::newRow("barcode part is no hit") << plain << u"400000001234"_s << QString();
        QTest::newRow("two terms") << plain << u"lager"_s << u"skf"_s;
        QTest::newRow("second term in another field") << plain << u"m8"_s << u"regal"_s;
        QTest::newRow("excluded article") << plain << u"gesperrt"_s << QString();
        QTest::newRow("nothing") << plain << u"gibtsnicht"_s << QString();
    }
    void singleSearch_listsLikeTheIndex()
    {
        QFETCH(QString, drArt);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Each term has a near miss beside its hit: "Rabatt 500" next to "50%", "aXb" next to
        // "a_b", a barcode that only a full term may match, and an article whose Auftrag "xxx" the
        // rows call excluded.
        const QList<QVariantMap> articles = {
            article(u"Schraube M 8 x 30"_s, {{u"Bemerkung"_s, u"Regal 5"_s}}),
            article(u"Mutter m8X30"_s),
            article(u"Ölfilter"_s),
            article(u"Motoröl 5W30"_s),
            article(u"öse"_s, {{u"Bestnr"_s, u"ÖL-12"_s}}),
            article(u"éclair"_s),
            article(u"Eclair"_s),
            article(u"Lager 6204-2RS"_s, {{u"HFirma"_s, u"SKF"_s}}),
            article(u"Lager 62042RS"_s, {{u"LFirma"_s, u"Lager & Antrieb KG"_s}}),
            article(u"Rabatt 50% ab"_s),
            article(u"Rabatt 500 ab"_s),
            article(u"a_b teil"_s),
            article(u"aXb teil"_s),
            article(u"back\\slash"_s),
            article(u"Anker"_s, {{u"Barcode"_s, u"4000000012345"_s}}),
            article(u"Anker M8 gesperrt"_s, {{u"Auftrag"_s, u"xxx"_s}}),
            article(u"Kabel"_s, {{u"Maschine"_s, u"Presse M8"_s}, {u"Lagerplatz"_s, u"Regal 1"_s}}),
        };
        for (const QVariantMap &a : articles)
            QVERIFY(m_table->add(a) > 0);
        m_config.DrArt = drArt;

        // The index search runs first and its list becomes the reference; a second ArticleSearch
        // in single-search mode then runs on the same cursor, config and session and must give the
        // same names without filling its own index.
        QVERIFY(m_search->textSearch(first, second) == ArticleSearch::Terms::Search);
        const QStringList byIndex = m_table->names();
        ArticleSearch single(m_table->cursor(), m_config, *m_session, *m_ui);
        single.setSingleSearch(true);
        QVERIFY(single.textSearch(first, second) == ArticleSearch::Terms::Search);
        QCOMPARE(m_table->names(), byIndex);
        QCOMPARE(single.index().size(), 0); // the whole index was not read
    }

    void textSearch_terms_data()
    {
        QTest::addColumn<QString>("drArt");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("listed");

        const QString specials = u"FAPFAB1FA001xxJxddddd"_s, plain = u"FAPFAB1FA001xxxxddddd"_s;
        const QStringList all = {u"Kugellager 6204-2RS"_s, u"Rohr 1/2\" verzinkt"_s,
                                 u"Schraube M8"_s};
        // Terms results are stored as int so the data rows can carry them.
        const int search = int(ArticleSearch::Terms::Search),
                  listAll = int(ArticleSearch::Terms::All),
                  refused = int(ArticleSearch::Terms::OnlySpecials);
        // "*" or an empty first term lists all and ignores the second term; "%" is matched as a
        // character, not as a wildcard, so nothing is found.
        QTest::newRow("star lists all") << plain << u"*"_s << QString() << listAll << all;
        QTest::newRow("empty lists all") << plain << QString() << u"egal"_s << listAll << all;
        QTest::newRow("name part")
            << plain << u"schraube"_s << QString() << search << QStringList{u"Schraube M8"_s};
        QTest::newRow("quote in term")
            << plain << u"1/2\""_s << QString() << search << QStringList{u"Rohr 1/2\" verzinkt"_s};
        QTest::newRow("two terms")
            << plain << u"rohr"_s << u"zink"_s << search << QStringList{u"Rohr 1/2\" verzinkt"_s};
        QTest::newRow("second term elsewhere")
            << plain << u"schraube"_s << u"zink"_s << search << QStringList{};
        QTest::newRow("SQL wildcard") << plain << u"%"_s << QString() << search << QStringList{};
        // Terms of blanks only, or of specials only while the specials option is on, are refused
        // as OnlySpecials and the whole table is listed; without the option "-" is an ordinary
        // character and finds the ball bearing.
        QTest::newRow("only blanks") << plain << u"   "_s << QString() << refused << all;
        QTest::newRow("only specials with option")
            << specials << u"-/."_s << QString() << refused << all;
        QTest::newRow("specials without option")
            << plain << u"-"_s << QString() << search << QStringList{u"Kugellager 6204-2RS"_s};
        QTest::newRow("second term only specials")
            << specials << u"rohr"_s << u"--"_s << refused << all;
    }
    void textSearch_terms()
    {
        QFETCH(QString, drArt);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, result);
        QFETCH(QStringList, listed);

        m_table->add(article(u"Schraube M8"_s));
        m_table->add(article(u"Kugellager 6204-2RS"_s));
        m_table->add(article(u"Rohr 1/2\" verzinkt"_s));
        m_config.DrArt = drArt;
        QCOMPARE(int(m_search->textSearch(first, second)), result);
        QCOMPARE(m_table->names(), listed);
        // A refused term leaves the search listing every article.
        if (result == int(ArticleSearch::Terms::OnlySpecials))
            QVERIFY(m_search->listsAll());
    }

    // run() calls the lambda in place of the dialog: during it the session is in search mode with
    // an empty first term, and a single hit opens the editor with the cursor on that article.
    void run_oneHitOpensEditorOnIt()
    {
        m_table->add(article(u"Schraube M8"_s));
        m_table->add(article(u"Mutter M8"_s));
        bool asked = false;
        const auto outcome = m_search
                                 ->run([&] {
                                     asked = true;
                                     QCOMPARE(m_session->mode(), korvo::core::Mode::ArticleSearch);
                                     QVERIFY(m_session->filter().firstTerm.isEmpty());
                                     m_search->textSearch(u"mutter"_s, QString());
                                 })
                                 .outcome;
        QVERIFY(asked);
        QCOMPARE(outcome, ArticleSearch::Outcome::Editor);
        QCOMPARE(m_table->cursor().record().text(u"Artikel"), u"Mutter M8"_s);
    }

    // Several hits and no hit both lead to the grid; after the miss the cursor is empty.
    void run_severalHitsOrNoneShowGrid()
    {
        m_table->add(article(u"Schraube M8"_s));
        m_table->add(article(u"Mutter M8"_s));
        QCOMPARE(m_search->run([&] { m_search->textSearch(u"m8"_s, QString()); }).outcome,
                 ArticleSearch::Outcome::Grid);
        QCOMPARE(m_search->run([&] { m_search->textSearch(u"nichts"_s, QString()); }).outcome,
                 ArticleSearch::Outcome::Grid);
        QCOMPARE(m_table->cursor().count(), 0);
    }

    // A cancelled dialog marks the filter as cancelled, clears the first term and turns off
    // issueList.
    void run_cancelledKeepsNothing()
    {
        m_table->add(article(u"Schraube M8"_s));
        m_session->filter().issueList = true;
        QCOMPARE(m_search->run([&] { m_search->cancel(); }).outcome,
                 ArticleSearch::Outcome::Cancelled);
        QVERIFY(m_session->filter().searchCancelled);
        QVERIFY(m_session->filter().firstTerm.isEmpty());
        QVERIFY(!m_session->filter().issueList);
    }

    // Starting from the inventory view of the three articles in stock, the search lists only the
    // two hits and leaves the inventory view.
    void run_fromInventoryView_listsOnlyTheHits()
    {
        m_table->add(article(u"Schraube M8"_s, {{u"Bestand"_s, 10}}));
        m_table->add(article(u"Mutter M8"_s, {{u"Bestand"_s, 4}}));
        m_table->add(article(u"Kugellager"_s, {{u"Bestand"_s, 2}}));
        // The inventory view of every article in stock is showing.
        m_session->filter().inventoryView = true;
        QVERIFY(m_search->listMatches().ok());
        QCOMPARE(m_table->cursor().count(), 3);

        QCOMPARE(m_search->run([&] { m_search->textSearch(u"m8"_s, QString()); }).outcome,
                 ArticleSearch::Outcome::Grid);
        QCOMPARE(m_table->names(), (QStringList{u"Mutter M8"_s, u"Schraube M8"_s}));
        QVERIFY(!m_session->filter().inventoryView);
    }

    // The command hands the hit list its articles as keys in list order, whatever the
    // cursor does afterwards; a failed list carries its error instead.
    void run_returnsTheHitsAsKeys()
    {
        const qint64 schraube = m_table->add(article(u"Schraube M8"_s));
        const qint64 mutter = m_table->add(article(u"Mutter M8"_s));
        const qint64 lager = m_table->add(article(u"Kugellager"_s));

        // The keys come in name order, Mutter before Schraube, not in the order the articles were
        // added.
        const ArticleSearch::Result hits =
            m_search->run([&] { m_search->textSearch(u"m8"_s, QString()); });
        QCOMPARE(hits.outcome, ArticleSearch::Outcome::Grid);
        QVERIFY(hits.list.ok());
        QCOMPARE(hits.list.keys, (QList<qint64>{mutter, schraube}));
        // Moving the cursor does not change the list that was returned.
        QVERIFY(m_table->cursor().last());
        // result() still returns the same keys after the cursor has moved.
        QCOMPARE(hits.list.keys, m_search->result().keys);

        const ArticleSearch::Result one =
            m_search->run([&] { m_search->textSearch(u"kugel"_s, QString()); });
        QCOMPARE(one.outcome, ArticleSearch::Outcome::Editor);
        QCOMPARE(one.list.keys, QList<qint64>{lager});
        QCOMPARE(m_table->cursor().currentKey(), lager);

        const ArticleSearch::Result none =
            m_search->run([&] { m_search->textSearch(u"nichts"_s, QString()); });
        QCOMPARE(none.outcome, ArticleSearch::Outcome::Grid);
        QVERIFY(none.list.ok());
        QVERIFY(none.list.keys.isEmpty());

        // After a cancel the list holds all three articles in name order.
        const ArticleSearch::Result cancelled = m_search->run([&] { m_search->cancel(); });
        QCOMPARE(cancelled.outcome, ArticleSearch::Outcome::Cancelled);
        QCOMPARE(cancelled.list.keys, (QList<qint64>{lager, mutter, schraube}));
    }

    // The table is dropped while the dialog is open: textSearch reports Failed, and run() returns
    // Failed with the same non-empty error that lastError() gives.
    void run_tableGoneDuringTheDialog_returnsTheError()
    {
        m_table->add(article(u"Schraube M8"_s));
        const ArticleSearch::Result result = m_search->run([&] {
            QVERIFY(m_table->db().execChange(u"DROP TABLE bank1"_s));
            QCOMPARE(m_search->textSearch(u"m8"_s, QString()), ArticleSearch::Terms::Failed);
        });
        QCOMPARE(result.outcome, ArticleSearch::Outcome::Failed);
        QVERIFY(result.list.error);
        QVERIFY(!result.list.error->isEmpty());
        QCOMPARE(*result.list.error, m_search->lastError());
    }

    void textSearch_tableGone_reportsFailure()
    {
        m_table->add(article(u"Schraube M8"_s));
        // begin() is called before the table is dropped; textSearch must then report the failure
        // itself, with an error text.
        QVERIFY(m_search->begin());
        QVERIFY(m_table->db().execChange(u"DROP TABLE bank1"_s));
        QCOMPARE(m_search->textSearch(u"m8"_s, QString()), ArticleSearch::Terms::Failed);
        QVERIFY(!m_search->lastError().isEmpty());
    }

    // The cancelled state lasts until a later run() searches again. The second term is kept in
    // upper case, and a search without a second term clears it from the filter.
    void cancelledSearch_endsWithTheNextTerm()
    {
        m_table->add(article(u"Schraube M8"_s));
        QCOMPARE(m_search->run([&] { m_search->cancel(); }).outcome,
                 ArticleSearch::Outcome::Cancelled);
        QVERIFY(m_search->isCancelled());
        QCOMPARE(m_search->run([&] { m_search->textSearch(u"m8"_s, u"schraube"_s); }).outcome,
                 ArticleSearch::Outcome::Editor);
        QVERIFY(!m_search->isCancelled());
        QVERIFY(m_session->filter().secondTerm == u"SCHRAUBE"_s);
        m_search->textSearch(u"m8"_s, QString());
        QVERIFY(!m_session->filter().secondTerm);
    }

    // With the table dropped and the cursor closed before the run, the dialog is never shown and
    // exactly one message names the missing file.
    void run_missingTableFails()
    {
        QVERIFY(m_table->db().execChange(u"DROP TABLE bank1"_s));
        m_table->cursor().close();
        bool asked = false;
        QCOMPARE(m_search->run([&] { asked = true; }).outcome, ArticleSearch::Outcome::Failed);
        QVERIFY(!asked);
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Datenbank \"bank1.db\" nicht gefunden!"_s});
    }

    void run_withoutPriceCheck_listsPriceZeroWithoutDialog()
    {
        m_table->add(article(u"Ohne Preis"_s, {{u"Preis"_s, 0}}));
        m_table->add(article(u"Preis offen"_s));
        m_table->add(article(u"Gesperrt"_s, {{u"Preis"_s, 0}, {u"Auftrag"_s, u"xxx"_s}}));
        m_table->add(article(u"Auch ohne"_s, {{u"Preis"_s, 0}}));
        // This check lists without asking: only articles with price 0 show up, while a null price
        // and an excluded article (Auftrag "xxx") stay out.
        m_session->setDataCheck(korvo::core::DataCheck::ArticlesWithoutPrice);
        bool asked = false;
        QCOMPARE(m_search->run([&] { asked = true; }).outcome, ArticleSearch::Outcome::Grid);
        QVERIFY(!asked);
        QCOMPARE(m_table->names(), (QStringList{u"Auch ohne"_s, u"Ohne Preis"_s}));
    }

    void run_priceCheck_marksAndLists()
    {
        m_table->add(article(u"Teuer"_s, {{u"Preis"_s, 2500}}));
        m_table->add(article(u"Billig"_s, {{u"Preis"_s, 5}, {u"VPE"_s, 100}}));
        m_table->add(article(u"Alt markiert"_s, {{u"Preis"_s, 1}, {u"Auftrag"_s, u"a1x2y3"_s}}));
        m_table->add(article(u"Gesperrt"_s, {{u"Preis"_s, 5000}, {u"Auftrag"_s, u"xxx"_s}}));
        // Progress reports the count done and the total: here the total is the 4 articles,
        // starting at 1 and ending at 4. Teuer and the article named as marked before are listed,
        // while Billig and the excluded Gesperrt are not.
        m_session->setDataCheck(korvo::core::DataCheck::ArticlePricePlausibility);
        QList<int> progress;
        int total = 0;
        QCOMPARE(m_search
                     ->run({},
                           [&](int done, int of) {
                               progress.append(done);
                               total = of;
                           })
                     .outcome,
                 ArticleSearch::Outcome::Grid);
        QCOMPARE(total, 4);
        // The bar opens at the first article and ends full.
        QCOMPARE(progress.first(), 1);
        QCOMPARE(progress.last(), 4);
        QCOMPARE(m_table->names(), (QStringList{u"Alt markiert"_s, u"Teuer"_s}));
        // The excluded article keeps its marker.
        korvo::test::RawConnection raw(m_table->file());
        QCOMPARE(raw.scalar(u"SELECT Auftrag FROM bank1 WHERE Artikel = 'Gesperrt'"_s).toString(),
                 u"xxx"_s);
    }

    // needsPriceCheck is called with FilterM 2000 and Filter100 50. A price counts as price ×
    // Menge, with Menge 0 or null taken as 1, divided by 100 when PE is 100, and is marked only
    // above FilterM: 2000.01 yes, 2000 no, 1000 × 3 = 3000 yes, 250000 / 100 = 2500 yes, 150000 /
    // 100 = 1500 no. With VPE at least 50 a piece price of 10 is marked and 9 is not; Auftrag "xx"
    // or "xxx" keeps an article unmarked, a delivery time does not, and a null price never marks.
    void needsPriceCheck_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<bool>("marked");
        // FilterM 2000, Filter100 50.
        QTest::newRow("total over FilterM") << QVariantMap{{u"Preis"_s, 2000.01}} << true;
        QTest::newRow("total equal FilterM") << QVariantMap{{u"Preis"_s, 2000}} << false;
        QTest::newRow("quantity counts")
            << QVariantMap{{u"Preis"_s, 1000}, {u"Menge"_s, 3}} << true;
        QTest::newRow("Menge 0 counts as 1")
            << QVariantMap{{u"Preis"_s, 1500}, {u"Menge"_s, 0}} << false;
        QTest::newRow("Menge null counts as 1")
            << QVariantMap{{u"Preis"_s, 2001}, {u"Menge"_s, QVariant()}} << true;
        QTest::newRow("per 100") << QVariantMap{{u"Preis"_s, 150000}, {u"PE"_s, 100}} << false;
        QTest::newRow("per 100 over") << QVariantMap{{u"Preis"_s, 250000}, {u"PE"_s, 100}} << true;
        QTest::newRow("PE 0 as per piece") << QVariantMap{{u"Preis"_s, 2500}, {u"PE"_s, 0}} << true;
        QTest::newRow("VPE rule") << QVariantMap{{u"Preis"_s, 10}, {u"VPE"_s, 50}} << true;
        QTest::newRow("VPE rule price 9") << QVariantMap{{u"Preis"_s, 9}, {u"VPE"_s, 50}} << false;
        QTest::newRow("VPE below Filter100")
            << QVariantMap{{u"Preis"_s, 10}, {u"VPE"_s, 49}} << false;
        QTest::newRow("VPE rule per 100")
            << QVariantMap{{u"Preis"_s, 10}, {u"VPE"_s, 50}, {u"PE"_s, 100}} << false;
        QTest::newRow("xx in VPE rule")
            << QVariantMap{{u"Preis"_s, 10}, {u"VPE"_s, 50}, {u"Auftrag"_s, u"xx"_s}} << false;
        QTest::newRow("xx over FilterM")
            << QVariantMap{{u"Preis"_s, 3000}, {u"Auftrag"_s, u"xx"_s}} << false;
        QTest::newRow("xxx over FilterM")
            << QVariantMap{{u"Preis"_s, 3000}, {u"Auftrag"_s, u"xxx"_s}} << false;
        QTest::newRow("delivery time over FilterM")
            << QVariantMap{{u"Preis"_s, 3000}, {u"Auftrag"_s, u"12"_s}} << true;
        QTest::newRow("null price") << QVariantMap{{u"VPE"_s, 500}} << false;
    }
    void needsPriceCheck()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(bool, marked);
        const qint64 nr = m_table->add(article(u"Test"_s, fields));
        QVERIFY(nr > 0);
        QVERIFY(m_table->cursor().locate(u"Nr"_s, nr));
        // The static rule is called with the limits passed directly, so the config plays no part
        // here.
        QCOMPARE(ArticleSearch::needsPriceCheck(m_table->cursor().record(), 2000, 50), marked);
    }

    // The pass marks in SQL what the rule picks article by article, also for values another
    // tool stored in a form Korvo would not write (fractions in whole-number fields, a price
    // as text with a decimal comma, empty texts, negative and huge numbers) and for prices
    // at the limits, where rounding to ten-thousandths decides.
    void markPrices_marksWhatTheRulePicks()
    {
        // The config gets the same limits that the rule gets below, so the SQL pass and the rule
        // can be compared article by article.
        m_config.FilterM = 2000;
        m_config.Filter100 = 50;
        // Each row gives Artikel, Preis, Menge, PE, VPE and Auftrag in the column order of the
        // INSERT below.
        QStringList rows{
            u"('a', 2000, 1, 1, 1, NULL)"_s, u"('b', 2000.00004, NULL, 1, 1, NULL)"_s,
            u"('c', 2000.00005, 0, 1, 1, '')"_s, u"('d', 1000, 2.5, 1, 1, NULL)"_s,
            u"('e', 1000, 2.4, NULL, 1, NULL)"_s, u"('f', 2500, 1, -3, 1, 'n')"_s,
            u"('g', 2500, 1, 0, 1, 'xx ')"_s, u"('h', 9.00005, 1, 1, 50, NULL)"_s,
            u"('i', 9.00004, 1, 1, 50, '12')"_s, u"('j', 9.5, 1, 1, 49.5, NULL)"_s,
            u"('k', 9.5, 1, 2, 500, NULL)"_s, u"('o', 0, 9, 1, 100, NULL)"_s,
            u"('p', -5000, 1, 1, 1, NULL)"_s,
            u"('q', 0.0001, 9223372036854775807, 1, 1, NULL)"_s,
            u"('r', 100000000, 2000000000, 1, 1, 'a1x2y3')"_s,
            u"('s', 200000, 1, 100, 1, 'XX')"_s, u"('t', 2000.01, 1, 1.4, 1, NULL)"_s,
            u"('u', 4000.02, 1, 1.5, 1, NULL)"_s, u"('v', NULL, 100, 1, 100, NULL)"_s,
            u"('w', 2001, '1', '1', '60', NULL)"_s};
        // Prices as text only SQLite's loose typing holds; the server refuses them on insert.
        if (!korvo::test::onServer())
            rows << u"('l', '2000,5', 1, 1, 1, NULL)"_s << u"('m', '', 5, 1, 100, NULL)"_s
                 << u"('n', ' 9,5 ', 1, 1, 50, NULL)"_s
                 << u"('y', 1500, 'zwei', 1, 1, NULL)"_s;
        korvo::test::RawConnection raw(m_table->file());
        QVERIFY(raw.exec({u"INSERT INTO bank1 (Artikel, Preis, Menge, PE, VPE, Auftrag) VALUES "_s
                          + rows.join(u", "_s)}));
        Cursor &c = m_table->cursor();
        QVERIFY(c.refresh());
        // The expected marks come from the rule applied to each record as the cursor reads it, so
        // no single row's outcome is written into the test.
        QHash<qint64, bool> expected;
        int expectedCount = 0;
        qint64 lastNewlyMarked = -1;
        for (int i = 0; i < c.count(); ++i) {
            const Record r = c.recordAt(i);
            expected.insert(r.key(), ArticleSearch::needsPriceCheck(r, 2000, 50));
            // An article marked before keeps its mark and is not counted.
            if (expected.value(r.key()) && r.text(u"Auftrag") != ArticleFacts::kPriceCheckMark) {
                ++expectedCount;
                lastNewlyMarked = r.key();
            }
        }
        // At least six articles must be marked and at least six left unmarked, so a pass that
        // marks everything or nothing cannot agree by chance.
        QVERIFY(expectedCount > 5 && expectedCount < c.count() - 5);

        // markPrices returns the number of newly marked articles, or no value on failure, with the
        // reason in lastError.
        const std::optional<int> markedCount = m_search->markPrices();
        QVERIFY2(markedCount, qPrintable(m_search->lastError()));
        QCOMPARE(*markedCount, expectedCount);
        // The cursor shows the marks at once and stands on the last article newly marked in
        // list order.
        QCOMPARE(c.record().key(), lastNewlyMarked);
        QCOMPARE(c.record().text(u"Auftrag"), QString(ArticleFacts::kPriceCheckMark));
        // Before any refresh the cursor's first row already shows the mark exactly when the rule
        // asks for one.
        QCOMPARE(c.recordAt(0).text(u"Auftrag") == ArticleFacts::kPriceCheckMark,
                 expected.value(c.recordAt(0).key()));
        // After a refresh every row is compared with the rule, and the first mismatch names the
        // article.
        QVERIFY(c.refresh());
        for (int i = 0; i < c.count(); ++i) {
            const Record r = c.recordAt(i);
            const bool marked = r.text(u"Auftrag") == ArticleFacts::kPriceCheckMark;
            if (marked != expected.value(r.key()))
                QFAIL(qPrintable(u"%1: marked %2, the rule says %3"_s.arg(
                    r.text(u"Artikel"), marked ? u"yes"_s : u"no"_s,
                    expected.value(r.key()) ? u"yes"_s : u"no"_s)));
        }
        // A second pass finds nothing new to mark.
        QCOMPARE(m_search->markPrices(), std::optional<int>(0));
    }

    // A trigger (SQLite) or a check constraint (server) refuses the update of the second article,
    // so the pass fails partway through.
    void markPrices_failureWritesNothing()
    {
        m_table->add(article(u"Teuer A"_s, {{u"Preis"_s, 2500}}));
        m_table->add(article(u"Teuer B"_s, {{u"Preis"_s, 2600}}));
        // The second mark fails: every mark is rolled back.
        QVERIFY(m_table->db().exec(
            korvo::test::onServer()
                ? u"ALTER TABLE bank1 ADD CONSTRAINT gesperrt "
                  "CHECK (Artikel <> 'Teuer B' OR Auftrag IS NULL)"_s
                : u"CREATE TRIGGER refuse BEFORE UPDATE ON bank1 WHEN new.Artikel = 'Teuer B' "
                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"_s));
        QVERIFY(!m_search->markPrices());
        QVERIFY(m_search->lastError().contains(u"gesperrt"_s));
        korvo::test::RawConnection raw(m_table->file());
        // The first article was marked before the failure and must be unmarked again, both in the
        // file and in the cursor's row.
        QCOMPARE(raw.scalar(u"SELECT count(*) FROM bank1 WHERE Auftrag IS NOT NULL"_s).toInt(), 0);
        QCOMPARE(m_table->cursor().recordAt(0).text(u"Auftrag"), QString());
    }

private:
    // Owns the test database that the cursor and the search work on.
    std::unique_ptr<korvo::test::ArticleTable> m_table;
    // m_config, m_session and m_ui are handed to m_search at construction; tests change the config
    // and session afterwards and expect the search to follow.
    Config m_config;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ScriptedUserInterface> m_ui;
    std::unique_ptr<ArticleSearch> m_search;
};

QTEST_GUILESS_MAIN(TestArticleSearch)
#include "tst_articlesearch.moc"

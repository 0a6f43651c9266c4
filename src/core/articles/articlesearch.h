#pragma once

#include "core/articles/articlefilter.h"
#include "core/articles/articlesearchindex.h"
#include "core/data/keyedresult.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace korvo::core {

class Config;
class Cursor;
class Session;
class UserInterface;

// The article lists of the main window: the searches that set the session's filter state
// (text search with its second term, technical-data search, the article data checks), the
// plausibility marking pass that prepares the price check, and the steps of the "Artikel
// suchen" command.
//
// Each list is returned as a KeyedResult (the article keys in list order, or the error)
// for the hit list to own. The article cursor lists the same set, so that the editor can
// stand on an article and step through the hits, and the clipboard copies them.
//
// Lists come from the search index when the cursor is in its normal order (Artikl) on
// SQLite, else from the filter predicate; both list the same articles.
class ArticleSearch final
{
public:
    // Progress of the marking pass: articles done, of total.
    using Progress = std::function<void(int done, int total)>;

    ArticleSearch(Cursor &articles, const Config &config, Session &session, UserInterface &ui);
    ~ArticleSearch();
    ArticleSearch(const ArticleSearch &) = delete;
    ArticleSearch &operator=(const ArticleSearch &) = delete;

    Cursor &articles() { return m_articles; }
    Session &session() { return m_session; }
    ArticleSearchIndex &index() { return *m_index; }

    // The process searches once (a batch command): a text search then reads just the
    // articles that may hold its terms instead of the whole search index. Same lists.
    void setSingleSearch(bool single) { m_singleSearch = single; }

    // The filter of the session's current state and settings.
    ArticleFilter currentFilter() const;
    // The articles of the session's current state (read now: change it and call again for
    // another list); the cursor lists them too. The error (also in lastError()) when the
    // table cannot be read.
    KeyedResult listMatches();
    // All articles. (Through the index too where it serves: the engine would sort the
    // whole table for the cursor's order.)
    KeyedResult listAll();
    // The last list: the last search's articles, or every article.
    const KeyedResult &result() const { return m_result; }
    // What the cursor lists now: the last list with the articles added or deleted since.
    KeyedResult currentList();
    // The last list is every article.
    bool listsAll() const { return m_listsAll; }
    QString lastError() const { return m_lastError; }

    // --- the search dialog ---------------------------------------------------------------

    enum class Terms {
        Search,       // first / second term set, the matches listed
        All,          // first term empty or "*": every article listed
        OnlySpecials, // a term normalises to nothing: nothing changed, say so
        Failed,       // the list could not be read: lastError()
    };
    // Text search: the terms are the normalized search texts of first and second (none for
    // an empty second term); the matches are listed, or every article for an empty first
    // term or "*". A term of only blanks (or, with "Suche ohne Sonderzeichen", special
    // characters) would find nothing at all: refused with OnlySpecials and nothing changed.
    // The list is result().
    Terms textSearch(const QString &first, const QString &second);
    // The text that explains OnlySpecials.
    static QString onlySpecialsMessage();
    // Technical-data search: the wanted values of Data1..Data5, technical search on, the
    // matches listed (result()).
    bool technicalSearch(const std::array<QString, 5> &values);
    // The dialog was cancelled: the first term is emptied and the search marked cancelled.
    void cancel();
    bool isCancelled() const;

    // --- "Artikel suchen" ----------------------------------------------------------------

    // The start: issue list, technical search and inventory view off, every article listed,
    // the article table opened, Mode::ArticleSearch, first term emptied. A missing table or a
    // list that cannot be read is reported to the user; false then.
    bool begin();
    // The article data checks show no dialog.
    bool skipsDialog() const;
    // The data check instead of the dialog: for the price check the marking pass, then the
    // matches listed.
    bool runDataCheck(const Progress &progress = {});

    enum class Outcome {
        Cancelled,
        Editor,
        Grid,
        Failed
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        // The articles to show: the hits (Editor, Grid), every article (Cancelled: the
        // command listed them before the dialog), or the error (Failed).
        KeyedResult list;
    };
    // The end: after the dialog (or the data check): cancelled, one hit (the cursor stands
    // on it: open the editor), or the grid.
    Result outcome();
    // The whole command; dialog() shows the search dialog modally. A failure has been shown
    // to the user when this returns.
    Result run(const std::function<void()> &dialog, const Progress &progress = {});

    // --- the plausibility marking pass ---------------------------------------------------

    // The rule for one article: its total Preis x q / PE (q = Menge, 1 when null or 0)
    // exceeds FilterM, or VPE >= Filter100, PE = 1 and Preis > 9. A null price is never
    // marked; a PE below 1 counts as 1 (price per piece). Articles whose Auftrag carries a
    // marker that other steps rely on ("xx" temporary order record, "xxx" excluded, "n"
    // held back) are never marked: the mark would wipe it.
    static bool needsPriceCheck(const Record &article, int filterM, int filter100);
    // Writes ArticleFacts::kPriceCheckMark into Auftrag of every article of the table the
    // rule picks: the rule as one SQL statement in a transaction; progress at the start and
    // at the end. The last article newly marked becomes the cursor's current one. The number
    // of articles newly marked (those marked before keep their mark and are not counted),
    // or nullopt (lastError) when it failed; nothing is then written.
    std::optional<int> markPrices(const Progress &progress = {});

private:
    bool fail(const QString &text);
    // Lists the articles of filter, or every article without one.
    KeyedResult list(const std::optional<ArticleFilter> &filter);

    Cursor &m_articles;
    const Config &m_config;
    Session &m_session;
    UserInterface &m_ui;
    bool usesIndex() const;

    std::shared_ptr<ArticleSearchIndex> m_index;
    KeyedResult m_result;
    bool m_listsAll = true;
    QString m_lastError;
    bool m_singleSearch = false;
};

} // namespace korvo::core

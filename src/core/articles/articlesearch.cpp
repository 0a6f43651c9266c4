#include "core/articles/articlesearch.h"

#include "core/articles/searchtext.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "core/data/transaction.h"
#include "core/shell/config.h"
#include "core/shell/opening.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

ArticleSearch::ArticleSearch(Cursor &articles, const Config &config, Session &session,
                             UserInterface &ui)
    : m_articles(articles)
    , m_config(config)
    , m_session(session)
    , m_ui(ui)
    , m_index(std::make_shared<ArticleSearchIndex>(articles.database()))
{ }

ArticleSearch::~ArticleSearch() = default;

bool ArticleSearch::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

ArticleFilter ArticleSearch::currentFilter() const
{
    return ArticleFilter(m_session, m_config);
}

bool ArticleSearch::usesIndex() const
{
    return m_articles.order() == Cursor::Order::Artikl && m_index->matchesArtiklOrder();
}

KeyedResult ArticleSearch::list(const std::optional<ArticleFilter> &filter)
{
    m_listsAll = !filter;
    bool ok = false;
    if (usesIndex()) {
        const bool withoutSpecials =
            filter ? filter->withoutSpecials() : m_config.optionFlags().searchWithoutSpecials;
        // The source holds the index, so the cursor may outlive this object; the cursor asks
        // it again whenever it reads its set again (after an edit, a refresh).
        ok = m_articles.setKeySource([index = m_index, filter, withoutSpecials](
                                         QString *error) -> std::optional<QList<qint64>> {
            if (!index->update(withoutSpecials)) {
                if (error)
                    *error = index->lastError();
                return std::nullopt;
            }
            if (!filter)
                return index->allKeys();
            std::optional<QList<qint64>> keys = index->keys(*filter);
            if (!keys && error)
                *error = index->lastError();
            return keys;
        });
    } else {
        ok = filter ? m_articles.setFilter(filter->predicate()) : m_articles.clearFilter();
    }
    if (!ok) {
        fail(m_articles.lastError());
        m_result = KeyedResult::failure(m_lastError);
    } else {
        // A closed cursor reads its set when it opens: begin() takes the list then.
        m_result = KeyedResult{m_articles.keys(), std::nullopt};
    }
    return m_result;
}

KeyedResult ArticleSearch::listMatches()
{
    return list(currentFilter());
}

KeyedResult ArticleSearch::listAll()
{
    return list(std::nullopt);
}

KeyedResult ArticleSearch::currentList()
{
    if (!m_articles.isOpen())
        return KeyedResult::failure(m_articles.lastError());
    return KeyedResult{m_articles.keys(), std::nullopt};
}

ArticleSearch::Terms ArticleSearch::textSearch(const QString &first, const QString &second)
{
    const bool withoutSpecials = m_config.optionFlags().searchWithoutSpecials;
    const QString term1 = normalizedSearchText(first, withoutSpecials);
    const QString term2 = normalizedSearchText(second, withoutSpecials);
    const bool all = first.isEmpty() || first == "*"_L1;
    if (!all && (term1.isEmpty() || (!second.isEmpty() && term2.isEmpty())))
        return Terms::OnlySpecials;

    FilterState &state = m_session.filter();
    state.technicalSearch = false;
    state.setFirstTerm(term1);
    state.secondTerm = second.isEmpty() ? std::nullopt : std::optional<QString>(term2);
    if (all)
        return listAll().ok() ? Terms::All : Terms::Failed;
    return listMatches().ok() ? Terms::Search : Terms::Failed;
}

QString ArticleSearch::onlySpecialsMessage()
{
    return QCoreApplication::translate(
        "korvo::core::ArticleSearch",
        "Der Suchbegriff besteht nur aus Leerzeichen oder Sonderzeichen, die bei der Suche "
        "nicht beachtet werden. Bitte einen anderen Suchbegriff eingeben.");
}

bool ArticleSearch::technicalSearch(const std::array<QString, 5> &values)
{
    FilterState &state = m_session.filter();
    state.technicalSearch = true;
    state.technicalValues = values;
    return listMatches().ok();
}

void ArticleSearch::cancel()
{
    FilterState &state = m_session.filter();
    state.firstTerm.clear();
    state.searchCancelled = true;
}

bool ArticleSearch::isCancelled() const
{
    return m_session.filter().searchCancelled;
}

bool ArticleSearch::begin()
{
    FilterState &state = m_session.filter();
    state.issueList = false;
    state.technicalSearch = false;
    // Started from the inventory view, the hit list would also hold every article of the
    // inventory terms, and its rows would not open.
    state.inventoryView = false;
    // The first list of a run reads the search index: the busy cursor meanwhile.
    m_ui.setBusy(true);
    const bool listed = listAll().ok();
    const bool open = m_articles.isOpen() || m_articles.open();
    m_ui.setBusy(false);
    // Opening once more reports the missing table to the user.
    if (!open && !openArticleTable(m_articles, m_ui))
        return fail(m_articles.lastError());
    m_session.setMode(Mode::ArticleSearch);
    state.setFirstTerm(QString());
    if (listed)
        m_result = currentList();
    if (!listed) {
        // The table opened but its list could not be read.
        m_ui.showWarning(m_lastError);
        return false;
    }
    return true;
}

bool ArticleSearch::skipsDialog() const
{
    return m_session.dataCheck() == DataCheck::ArticlesWithoutPrice
        || m_session.dataCheck() == DataCheck::ArticlePricePlausibility;
}

bool ArticleSearch::runDataCheck(const Progress &progress)
{
    if (m_session.dataCheck() == DataCheck::ArticlePricePlausibility && !markPrices(progress))
        return false;
    return listMatches().ok();
}

ArticleSearch::Result ArticleSearch::outcome()
{
    if (isCancelled())
        return {Outcome::Cancelled, m_result};
    if (!m_result.ok() || !m_articles.isOpen())
        return {Outcome::Failed,
                m_result.ok() ? KeyedResult::failure(m_articles.lastError()) : m_result};
    // One hit: the editor shows the article the cursor stands on.
    if (m_result.keys.size() == 1 && m_articles.moveToKey(m_result.keys.first()))
        return {Outcome::Editor, m_result};
    return {Outcome::Grid, m_result};
}

ArticleSearch::Result ArticleSearch::run(const std::function<void()> &dialog,
                                         const Progress &progress)
{
    m_lastError.clear();
    if (!begin())
        return {Outcome::Failed, KeyedResult::failure(m_lastError)};
    if (skipsDialog()) {
        if (!runDataCheck(progress)) {
            m_ui.showWarning(m_lastError);
            return {Outcome::Failed, KeyedResult::failure(m_lastError)};
        }
    } else if (dialog) {
        dialog();
    }
    return outcome();
}

bool ArticleSearch::needsPriceCheck(const Record &article, int filterM, int filter100)
{
    const QString auftrag = article.text(u"Auftrag");
    if (auftrag == "xx"_L1 || auftrag == "xxx"_L1 || auftrag == "n"_L1)
        return false;
    if (article.isNull(u"Preis"))
        return false;
    const Money preis = article.money(u"Preis");
    qint64 q = article.integer(u"Menge");
    if (q == 0)
        q = 1;
    qint64 pe = article.integer(u"PE");
    if (pe < 1)
        pe = 1;
    // Preis x q / PE > FilterM, compared exactly in ten-thousandths.
    const __int128 total = __int128(preis.units()) * q;
    if (total > __int128(filterM) * 10000 * pe)
        return true;
    return article.integer(u"VPE") >= filter100 && pe == 1 && preis > Money::fromUnits(9 * 10000);
}

std::optional<int> ArticleSearch::markPrices(const Progress &progress)
{
    if (!openArticleTable(m_articles, m_ui)) {
        fail(m_articles.lastError());
        return std::nullopt;
    }
    if (!listAll().ok())
        return std::nullopt;
    Database &db = m_articles.database();
    Transaction transaction(db);
    if (!transaction.isActive()) {
        fail(db.lastError());
        return std::nullopt;
    }
    const QString mark(ArticleFacts::kPriceCheckMark);
    const int total = m_articles.count();
    int marked = 0;
    bool ok = true;
    for (int i = 0; i < total && ok; ++i) {
        const Record article = m_articles.recordAt(i);
        if (needsPriceCheck(article, m_config.FilterM, m_config.Filter100)) {
            ++marked;
            if (article.text(u"Auftrag") != mark) {
                ok = m_articles.moveTo(i) && m_articles.edit()
                    && m_articles.setValue(u"Auftrag", mark) && m_articles.post();
            }
        }
        if (progress)
            progress(i + 1, total);
    }
    if (!ok || !transaction.commit()) {
        fail(m_articles.lastError().isEmpty() ? db.lastError() : m_articles.lastError());
        m_articles.cancel();
        transaction.rollback();
        // The cursor may still hold the marks that were rolled back.
        m_articles.refresh();
        return std::nullopt;
    }
    return marked;
}

} // namespace korvo::core

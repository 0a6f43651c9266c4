#include "core/articles/articlesearch.h"

#include "core/articles/pricecheck.h"
#include "core/articles/searchtext.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/forwardquery.h"
#include "core/data/record.h"
#include "core/data/transaction.h"
#include "core/shell/config.h"
#include "core/shell/opening.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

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
    // Every article comes straight from the table in the same order (the engine walks the
    // index Artikl): the search index is read when a search first needs it.
    if (filter && usesIndex()) {
        const bool withoutSpecials = filter->withoutSpecials();
        const bool oneSearch = m_singleSearch && !filter->state().technicalSearch
            && !filter->othersOn() && !filter->state().firstTerm.isEmpty();
        // The source holds the index, so the cursor may outlive this object; the cursor asks
        // it again whenever it reads its set again (after an edit, a refresh).
        ok = m_articles.setKeySource([index = m_index, filter, withoutSpecials,
                                      oneSearch](QString *error) -> std::optional<QList<qint64>> {
            if (oneSearch) {
                std::optional<QList<qint64>> keys = index->keysOfOneSearch(*filter);
                if (!keys && error)
                    *error = index->lastError();
                return keys;
            }
            if (!index->update(withoutSpecials)) {
                if (error)
                    *error = index->lastError();
                return std::nullopt;
            }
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
    // Opening the table may take a moment: the busy cursor meanwhile.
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
    if (keepsOrderMarker(article.text(u"Auftrag")) || article.isNull(u"Preis"))
        return false;
    return priceNeedsCheck(article.money(u"Preis").units(), article.integer(u"Menge"),
                           article.integer(u"PE"), article.integer(u"VPE"), filterM, filter100);
}

namespace {

// needsPriceCheck() as an SQL condition on bank1; the values bound are FilterM in
// ten-thousandths and Filter100.
QString priceCheckCondition(const Dialect &d)
{
    const QString units = d.moneyUnits(d.quote(u"Preis"_s));
    const QString menge = d.integerValue(d.quote(u"Menge"_s));
    const QString pe = d.integerValue(d.quote(u"PE"_s));
    const QString quantity = u"(CASE WHEN "_s + menge + u" = 0 THEN 1 ELSE "_s + menge + u" END)"_s;
    const QString perUnits = u"(CASE WHEN "_s + pe + u" < 1 THEN 1 ELSE "_s + pe + u" END)"_s;
    return units + u" IS NOT NULL AND COALESCE("_s + d.quote(u"Auftrag"_s)
        + u", '') NOT IN ('xx', 'xxx', 'n') AND ("_s + units + u" * "_s + quantity + u" > ? * "_s
        + perUnits + u" OR ("_s + d.integerValue(d.quote(u"VPE"_s)) + u" >= ? AND "_s + perUnits
        + u" = 1 AND "_s + units + u" > 90000))"_s;
}

} // namespace

std::optional<int> ArticleSearch::markPrices(const Progress &progress)
{
    if (!openArticleTable(m_articles, m_ui)) {
        fail(m_articles.lastError());
        return std::nullopt;
    }
    if (m_articles.state() != Cursor::State::Browse && !m_articles.post()) {
        fail(m_articles.lastError());
        return std::nullopt;
    }
    Database &db = m_articles.database();
    const Dialect &d = db.dialect();
    const QString table = d.quote(m_articles.layout().name);
    const QString auftrag = d.quote(u"Auftrag"_s);
    QString condition = priceCheckCondition(d);
    QVariantList limits = {qint64(m_config.FilterM) * 10000, m_config.Filter100};
    // On SQLite the rule runs as a function over the row's values; the SQL form decides
    // only the values the function leaves open.
    if (addPriceCheckFunction(db)) {
        condition = u"COALESCE(korvo_price_check("_s + d.quote(u"Preis"_s) + u", "_s
            + d.quote(u"Menge"_s) + u", "_s + d.quote(u"PE"_s) + u", "_s + d.quote(u"VPE"_s)
            + u", "_s + auftrag + u", ?, ?), "_s + condition + u')';
        limits = QVariantList{m_config.FilterM, m_config.Filter100} + limits;
    }
    const QString mark(ArticleFacts::kPriceCheckMark);
    const int total = m_articles.count();
    if (progress)
        progress(std::min(1, total), total);

    // Set-based: one statement marks the articles not yet marked and returns their keys.
    auto failed = [&](Transaction &transaction) -> std::optional<int> {
        fail(db.lastError());
        transaction.rollback();
        return std::nullopt;
    };
    Transaction transaction(db);
    if (!transaction.isActive())
        return failed(transaction);
    const QString key = d.keyExpression(m_articles.layout());
    QList<qint64> markedKeys;
    {
        ForwardQuery marking(db,
                             u"UPDATE "_s + table + u" SET "_s + auftrag + u" = ? WHERE ("_s
                                 + auftrag + u" IS NULL OR "_s + auftrag + u" <> ?) AND "_s
                                 + condition + u" RETURNING "_s + key,
                             QVariantList{mark, mark} + limits);
        while (marking.isValid() && marking.next())
            markedKeys.append(marking.integer(0));
        if (!marking.isValid() || !marking.lastError().isEmpty()) {
            db.setLastError(marking.lastError());
            return failed(transaction);
        }
    }
    if (!transaction.commit())
        return failed(transaction);
    const QSet<qint64> changed(markedKeys.cbegin(), markedKeys.cend());
    // The cursor reads the marks. A set of every article in the order of name, key or
    // supplier stays as it is; a filter or another order may depend on Auftrag.
    const Cursor::Order order = m_articles.order();
    const bool setKept = !m_articles.isFiltered()
        && (order == Cursor::Order::Artikl || order == Cursor::Order::Key
            || order == Cursor::Order::LFirma);
    bool read = true;
    if (!changed.isEmpty()) {
        if (setKept)
            m_articles.rereadRecords();
        else
            read = m_articles.refresh();
    }
    // As with marking one by one, the last article marked in list order is the current one.
    if (!changed.isEmpty() && read) {
        const QList<qint64> keys = m_articles.keys();
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            if (changed.contains(keys.at(i))) {
                m_articles.moveTo(int(i));
                break;
            }
        }
    }
    if (progress)
        progress(total, total);
    return int(markedKeys.size());
}

} // namespace korvo::core

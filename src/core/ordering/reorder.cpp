#include "core/ordering/reorder.h"

#include "core/data/concurrentchange.h"
#include "core/data/database.h"
#include "core/data/statements.h"
#include "core/data/transaction.h"
#include "core/ordering/orderingmessages.h"

using namespace Qt::StringLiterals;

namespace korvo::core::reorder {

namespace {

// Appended to a SELECT on bank1: locks the rows it returns until the transaction ends. Only
// the server locks rows; a SQLite transaction holds the whole database.
QString lockRows(const Database &db)
{
    return db.dialect().engine() == Dialect::Engine::Postgres ? u" FOR UPDATE"_s : QString();
}

// The rule's conditions on the basket fields alone.
const QString basketCondition = u"COALESCE(Nmenge, 0) > 0 AND COALESCE(Menge, 0) < Nmenge"_s;

// The rule's conditions on bank1 columns, with onOrder standing for the quantity still on
// order. Null counts as 0, as the article editor shows it.
QString ruleCondition(const QString &onOrder)
{
    return basketCondition
        + u" AND COALESCE(Bestand, 0) + %1 < COALESCE(Mindest, 0)"_s.arg(onOrder);
}

} // namespace

std::optional<qint64> proposedQuantity(const ArticleLevels &l)
{
    if (l.stock + l.onOrder < l.minimum && l.reorderQuantity > 0
        && l.basketQuantity < l.reorderQuantity)
        return l.reorderQuantity;
    return std::nullopt;
}

qint64 quantityOnOrder(Database &db, const QString &articleName, const QVariant &partNumber)
{
    if (!db.tableExists(u"rstand"_s))
        return 0;
    return Statements(db).openQuantity(articleName, partNumber).value_or(0);
}

std::optional<bool> applyToArticle(Database &db, qint64 nr)
{
    // The row is locked before the quantity on order is read: an order that holds it
    // commits first, and its backlog lines are then counted.
    auto q = db.exec(u"SELECT Artikel, Bestnr FROM bank1 WHERE Nr = ?"_s + lockRows(db), {nr});
    if (!q)
        return std::nullopt;
    if (!q->next())
        return false;
    const qint64 onOrder = quantityOnOrder(db, q->value(0).toString(), q->value(1));
    q.reset();
    // One conditional UPDATE, so that a change by another workstation between reading and
    // writing cannot lower a basket quantity.
    auto changed =
        db.execChange(u"UPDATE bank1 SET Menge = Nmenge, Besteller = ? WHERE Nr = ? AND "_s
                          + ruleCondition(u"?"_s),
                      {messages::spareRemovalRequester(), nr, onOrder});
    if (!changed)
        return std::nullopt;
    return *changed > 0;
}

namespace {

// Keys per statement: well below the bound-value limits of both engines.
constexpr qsizetype keysPerStatement = 400;

// The articles for which the rule holds, as a condition on bank1.
QString articlesProposed(bool withBacklog)
{
    if (!withBacklog)
        return ruleCondition(u"0"_s);
    // The quantities on order are summed once per article and supplier number, and each
    // article takes its own number's sum plus that of the lines without a number; the join
    // keeps the pass linear where a correlated sum would rescan the backlog.
    return basketCondition
        + u" AND Nr IN (SELECT b.Nr FROM bank1 b LEFT JOIN ("
          "SELECT Artikel, Bestnr, SUM(Menge - COALESCE(LMenge, 0)) AS onorder FROM rstand"
          " GROUP BY Artikel, Bestnr) r"
          " ON r.Artikel = b.Artikel AND (r.Bestnr = b.Bestnr OR r.Bestnr IS NULL)"
          " WHERE COALESCE(b.Nmenge, 0) > 0 AND COALESCE(b.Menge, 0) < b.Nmenge"
          " GROUP BY b.Nr, b.Bestand, b.Mindest"
          " HAVING COALESCE(b.Bestand, 0) + COALESCE(SUM(r.onorder), 0)"
          " < COALESCE(b.Mindest, 0))"_s;
}

// The same for a few articles named by key: the quantity on order of each from its own
// backlog lines (through the index on Artikel).
QString listedArticlesProposed(bool withBacklog)
{
    if (!withBacklog)
        return ruleCondition(u"0"_s);
    return ruleCondition(
        u"COALESCE((SELECT SUM(r.Menge - COALESCE(r.LMenge, 0)) FROM rstand r"
        " WHERE r.Artikel = bank1.Artikel AND (r.Bestnr = bank1.Bestnr OR r.Bestnr IS NULL)), 0)"_s);
}

QString keyList(qsizetype n)
{
    return QStringList(n, u"?"_s).join(u", "_s);
}

// The pass in one transaction (the caller's); the number of articles that entered.
std::optional<int> proposeAll(Database &db)
{
    const bool withBacklog = db.tableExists(u"rstand"_s);
    const QString update = u"UPDATE bank1 SET Menge = Nmenge, Besteller = ? WHERE "_s;
    const QString lock = lockRows(db);
    if (lock.isEmpty()) {
        // The engine locks the whole database for the transaction: nobody changes a row
        // between the evaluation and the write.
        return db.execChange(update + articlesProposed(withBacklog),
                             {messages::spareRemovalRequester()});
    }
    // A statement on a server sees the data as it was when it began; a row it has to wait
    // for (an order being booked) is checked again afterwards only on its own fields, not
    // on the backlog lines the order added. So the articles are locked first, and the rule
    // is then evaluated anew, by statements that begin after every booking on them has
    // committed. In key order, as every pass locks them, so two passes do not deadlock.
    auto candidates = db.exec(u"SELECT Nr FROM bank1 WHERE "_s + articlesProposed(withBacklog)
                              + u" ORDER BY Nr"_s + lock);
    if (!candidates)
        return std::nullopt;
    QList<qint64> keys;
    while (candidates->next())
        keys.append(candidates->value(0).toLongLong());
    candidates.reset();
    int entered = 0;
    for (qsizetype start = 0; start < keys.size(); start += keysPerStatement) {
        const QList<qint64> part = keys.mid(start, keysPerStatement);
        QVariantList values = {messages::spareRemovalRequester()};
        for (qint64 k : part)
            values.append(k);
        const auto changed = db.execChange(update + u"Nr IN (%1) AND "_s.arg(keyList(part.size()))
                                               + listedArticlesProposed(withBacklog),
                                           values);
        if (!changed)
            return std::nullopt;
        entered += *changed;
    }
    return entered;
}

} // namespace

std::optional<int> applyToAll(Database &db)
{
    std::optional<int> entered;
    // A deadlock with another workstation's booking runs the pass again from the start.
    if (!runWithRetry(db, [&] {
            entered = proposeAll(db);
            return entered.has_value();
        }))
        return std::nullopt;
    return entered;
}

} // namespace korvo::core::reorder

#include "core/ordering/reorder.h"

#include "core/data/database.h"
#include "core/data/statements.h"
#include "core/data/transaction.h"
#include "core/ordering/orderingmessages.h"

using namespace Qt::StringLiterals;

namespace korvo::core::reorder {

namespace {

// The rule's conditions on bank1 columns, with onOrder standing for the quantity still on
// order. Null counts as 0, as the article editor shows it.
QString ruleCondition(const QString &onOrder)
{
    return u"COALESCE(Nmenge, 0) > 0 AND COALESCE(Menge, 0) < Nmenge"
           " AND COALESCE(Bestand, 0) + %1 < COALESCE(Mindest, 0)"_s.arg(onOrder);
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
    auto q = db.exec(u"SELECT Artikel, Bestnr FROM bank1 WHERE Nr = ?"_s, {nr});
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

std::optional<int> applyToAll(Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    QString sql;
    if (db.tableExists(u"rstand"_s)) {
        // The quantities on order are summed once per article and supplier number, and each
        // article takes its own number's sum plus that of the lines without a number; the
        // join keeps the pass linear where a correlated sum would rescan the backlog.
        sql = u"UPDATE bank1 SET Menge = Nmenge, Besteller = ? WHERE Nr IN ("
              "SELECT b.Nr FROM bank1 b LEFT JOIN ("
              "SELECT Artikel, Bestnr, SUM(Menge - COALESCE(LMenge, 0)) AS onorder FROM rstand"
              " GROUP BY Artikel, Bestnr) r"
              " ON r.Artikel = b.Artikel AND (r.Bestnr = b.Bestnr OR r.Bestnr IS NULL)"
              " WHERE COALESCE(b.Nmenge, 0) > 0 AND COALESCE(b.Menge, 0) < b.Nmenge"
              " GROUP BY b.Nr, b.Bestand, b.Mindest"
              " HAVING COALESCE(b.Bestand, 0) + COALESCE(SUM(r.onorder), 0)"
              " < COALESCE(b.Mindest, 0))"_s;
    } else {
        sql = u"UPDATE bank1 SET Menge = Nmenge, Besteller = ? WHERE "_s + ruleCondition(u"0"_s);
    }
    auto changed = db.execChange(sql, {messages::spareRemovalRequester()});
    if (!changed || !transaction.commit())
        return std::nullopt;
    return *changed;
}

} // namespace korvo::core::reorder

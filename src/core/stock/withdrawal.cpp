#include "core/stock/withdrawal.h"

#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/ordering/reorder.h"
#include "core/stock/quantity.h"
#include "core/stock/stockmessages.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core::withdrawal {

namespace {

WithdrawalResult outcome(WithdrawalResult::Outcome o, const QString &message = {})
{
    WithdrawalResult r;
    r.outcome = o;
    r.message = message;
    return r;
}

} // namespace

bool canStart(qint64 stock)
{
    return stock > 0;
}

WithdrawalResult withdraw(Database &db, qint64 nr, const QString &quantityText,
                          const std::function<bool(WithdrawalStep)> &continueAt)
{
    using Outcome = WithdrawalResult::Outcome;
    if (quantityText.isEmpty())
        return outcome(Outcome::Unchanged);
    const auto q = quantity::parse(quantityText);
    if (!q)
        return outcome(Outcome::Refused, messages::withdrawalTooLarge());

    Transaction transaction(db);
    if (!transaction.isActive())
        return outcome(Outcome::Failed, db.lastError());
    // Relative and conditional, so that two workstations withdrawing at once neither lose
    // one another's withdrawal nor take the stock below 0 together.
    const auto changed =
        db.execChange(u"UPDATE bank1 SET Bestand = COALESCE(Bestand, 0) - ? WHERE Nr = ?"
                      " AND COALESCE(Bestand, 0) >= ? AND COALESCE(Nmenge, 0) >= 0"_s,
                      {*q, nr, *q});
    if (!changed)
        return outcome(Outcome::Failed, db.lastError());
    if (*changed == 0) {
        auto exists = db.exec(u"SELECT 1 FROM bank1 WHERE Nr = ?"_s, {nr});
        if (!exists)
            return outcome(Outcome::Failed, db.lastError());
        if (!exists->next())
            return outcome(Outcome::ArticleMissing, messages::articleMissing());
        return outcome(Outcome::Refused, messages::withdrawalTooLarge());
    }
    if (continueAt && !continueAt(WithdrawalStep::StockLowered))
        return outcome(Outcome::Failed, u"interrupted"_s);

    const auto entered = reorder::applyToArticle(db, nr);
    if (!entered)
        return outcome(Outcome::Failed, db.lastError());
    auto stock = db.exec(u"SELECT Bestand FROM bank1 WHERE Nr = ?"_s, {nr});
    if (!stock || !stock->next())
        return outcome(Outcome::Failed, db.lastError());
    WithdrawalResult r;
    r.outcome = Outcome::Withdrawn;
    r.quantity = *q;
    r.stock = stock->value(0).toLongLong();
    r.enteredBasket = *entered;
    stock.reset();
    if (!transaction.commit())
        return outcome(Outcome::Failed, db.lastError());
    return r;
}

} // namespace korvo::core::withdrawal

/*
 * Books a withdrawal or return on one article inside a single transaction: parse the quantity,
 * write the editor's pending fields, lower the stock by a guarded relative update, apply the
 * reorder rule, then read back the stock and commit. When the guard changes no row, a follow-up
 * read tells a missing article from a refused quantity. Every early return leaves the transaction
 * uncommitted.
 */
#include "core/stock/withdrawal.h"

#include "core/data/database.h"
#include "core/data/tableinfo.h"
#include "core/data/transaction.h"
#include "core/ordering/reorder.h"
#include "core/stock/quantity.h"
#include "core/stock/stockmessages.h"

#include <QSqlQuery>

#include <limits>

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

// Writes the fields typed in the editor into the article, inside the caller's transaction.
bool writeEditorChanges(Database &db, qint64 nr, const EditorChanges &changes, QString *error)
{
    if (changes.isEmpty())
        return true;
    const std::optional<TableInfo> table = db.tableInfo(u"bank1"_s);
    if (!table) {
        *error = db.lastError();
        return false;
    }
    QStringList sets;
    QVariantList values;
    // Every name must be a bank1 field other than its key; one unknown name rejects the whole set
    // before anything is written.
    for (const auto &[name, value] : changes) {
        const int i = table->indexOf(name);
        // The key is the table's own.
        if (i < 0 || i == table->keyField) {
            *error = messages::fieldUnknown(name);
            return false;
        }
        // Field names come from the table info and are quoted by the dialect, while the values go
        // in as parameters.
        sets.append(db.dialect().quote(table->fields.at(i).name) + u" = ?"_s);
        values.append(FieldInfo::toStorage(value));
    }
    values.append(nr);
    if (!db.execChange(u"UPDATE bank1 SET "_s + sets.join(u", "_s) + u" WHERE Nr = ?"_s, values)) {
        *error = db.lastError();
        return false;
    }
    return true;
}

} // namespace

bool canStart(qint64 stock)
{
    return stock > 0;
}

WithdrawalResult withdraw(Database &db, qint64 nr, const QString &quantityText,
                          const EditorChanges &editorChanges,
                          const std::function<bool(WithdrawalStep)> &continueAt)
{
    using Outcome = WithdrawalResult::Outcome;
    // Only the exact empty string counts as no booking; blanks alone reach parse and are refused.
    if (quantityText.isEmpty())
        return outcome(Outcome::Unchanged);
    const auto q = quantity::parse(quantityText);
    if (!q)
        return outcome(Outcome::Refused, messages::withdrawalTooLarge());

    Transaction transaction(db);
    if (!transaction.isActive())
        return outcome(Outcome::Failed, db.lastError());
    QString error;
    if (!writeEditorChanges(db, nr, editorChanges, &error))
        return outcome(Outcome::Failed, error);
    // Relative and conditional, so that two workstations withdrawing at once neither lose
    // one another's withdrawal nor take the stock below 0 together. A return is bounded
    // from the quantity (|q| < 2^31), so the test itself cannot overflow.
    const qint64 highestBefore = *q < 0 ? kHighestStock + *q : std::numeric_limits<qint64>::max();
    const auto changed =
        db.execChange(u"UPDATE bank1 SET Bestand = COALESCE(Bestand, 0) - ? WHERE Nr = ?"
                      " AND COALESCE(Bestand, 0) >= ? AND COALESCE(Bestand, 0) <= ?"
                      " AND COALESCE(Nmenge, 0) >= 0"_s,
                      {*q, nr, *q, highestBefore});
    if (!changed)
        return outcome(Outcome::Failed, db.lastError());
    // Zero rows changed means the guard refused or the article is gone; the follow-up read decides
    // which.
    if (*changed == 0) {
        auto exists = db.exec(u"SELECT Bestand, Nmenge FROM bank1 WHERE Nr = ?"_s, {nr});
        if (!exists)
            return outcome(Outcome::Failed, db.lastError());
        if (!exists->next())
            return outcome(Outcome::ArticleMissing, messages::articleMissing());
        // Too large is reported for a return only when the stock exceeded the bound and Nmenge was
        // not negative; every other refusal, a negative Nmenge included, gets the
        // withdrawal-too-large text.
        const bool returnTooLarge = *q < 0 && exists->value(0).toLongLong() > highestBefore
            && exists->value(1).toLongLong() >= 0;
        return outcome(Outcome::Refused,
                       returnTooLarge ? messages::returnTooLarge(kHighestStock)
                                      : messages::withdrawalTooLarge());
    }
    if (continueAt && !continueAt(WithdrawalStep::StockLowered))
        return outcome(Outcome::Failed, u"interrupted"_s);

    const auto entered = reorder::applyToArticle(db, nr);
    if (!entered)
        return outcome(Outcome::Failed, db.lastError());
    // Read after the reorder rule and inside the same transaction, so the value includes this
    // booking.
    auto stock = db.exec(u"SELECT Bestand FROM bank1 WHERE Nr = ?"_s, {nr});
    if (!stock || !stock->next())
        return outcome(Outcome::Failed, db.lastError());
    WithdrawalResult r;
    r.outcome = Outcome::Withdrawn;
    r.quantity = *q;
    r.stock = stock->value(0).toLongLong();
    r.enteredBasket = *entered;
    // The result set is released first so that no query is still open on the connection when the
    // transaction commits.
    stock.reset();
    if (!transaction.commit())
        return outcome(Outcome::Failed, db.lastError());
    return r;
}

} // namespace korvo::core::withdrawal

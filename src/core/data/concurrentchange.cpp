/*
 * Runs a change in its own transaction and repeats it when the engine reports a conflict, and adds
 * a delta to an integer field with a single UPDATE that returns the stored result. runWithRetry
 * relies on Database to report how deep the open transactions are and what kind of error came
 * last. addToField reads the table's layout so that the column and the key expression are quoted
 * through the dialect.
 */
#include "core/data/concurrentchange.h"

#include "core/data/database.h"
#include "core/data/transaction.h"

#include <QCoreApplication>
#include <QThread>

#include <random>

using namespace Qt::StringLiterals;

namespace korvo::core {

bool runWithRetry(Database &db, const std::function<bool()> &change, int attempts)
{
    // Checked once before the loop: inside a caller's transaction the failed change cannot be
    // repeated on its own, so the first failure returns false.
    const bool nested = db.transactionDepth() > 0;
    // Seeded per call so that processes running at the same time pick different pauses.
    std::minstd_rand jitter(std::random_device{}());
    // Pause before attempt n+1 is 10·n ms plus 0 to 19 ms: after attempt 1 it is 10 to 29 ms,
    // after attempt 3 it is 30 to 49 ms.
    for (int attempt = 1;; ++attempt) {
        {
            // The block ends t's lifetime before the error checks and the pause.
            Transaction t(db);
            // change runs only in an active transaction, and commit only after change returns
            // true; a false from change falls through to the same error checks as a failed commit.
            if (t.isActive() && change() && t.commit())
                return true;
        }
        // SQLite's lock that outlasted the busy timeout is not over a moment later.
        if (nested || !db.lastErrorIsConflict() || db.lastErrorIsLocked() || attempt >= attempts)
            return false;
        // The other transaction finishes meanwhile; a little chance keeps two workstations
        // from meeting again at the same moment.
        QThread::msleep(10UL * attempt + jitter() % 20);
    }
}

std::optional<qint64> addToField(Database &db, const QString &table, const QString &field,
                                 qint64 key, qint64 delta)
{
    const auto info = db.tableInfo(table);
    if (!info)
        return std::nullopt;
    const FieldInfo *f = info->field(field);
    // The key expression is needed in the WHERE, so a table with a negative keyField is refused
    // with the same message as a missing or non-integer field.
    if (!f || f->kind != FieldKind::Integer || info->keyField < 0) {
        db.setLastError(QCoreApplication::translate("Database", "Die Tabelle %1 hat kein Feld %2.")
                            .arg(info->name, field));
        return std::nullopt;
    }
    const Dialect &d = db.dialect();
    const QString column = d.quote(f->name);
    // coalesce counts null as 0 (null plus a delta of 5 gives 5); RETURNING yields the value after
    // this statement, including other workstations' additions committed before it.
    auto q = db.exec(u"UPDATE "_s + d.quote(info->name) + u" SET "_s + column + u" = coalesce("_s
                         + column + u", 0) + ? WHERE "_s + d.keyExpression(*info)
                         + u" = ? RETURNING "_s + column,
                     {delta, key});
    if (!q)
        return std::nullopt;
    // No returned row means no record has this key.
    if (!q->next()) {
        db.setLastError(
            QCoreApplication::translate("Database", "Der Datensatz %1 existiert nicht.").arg(key));
        return std::nullopt;
    }
    return q->value(0).toLongLong();
}

} // namespace korvo::core

/*
 * Ends an article's loan. The panel's date texts are read leniently, and only when both are filled
 * and readable is a historie row inserted and the article's loan fields cleared, inside one
 * transaction.
 */
#include "core/stock/loan.h"

#include "core/data/database.h"
#include "core/data/fieldinfo.h"
#include "core/data/transaction.h"
#include "core/stock/stockmessages.h"

using namespace Qt::StringLiterals;

namespace korvo::core::loan {

// The field format is tried first, and the short d.M.yy form only when that fails, so "5.3.24"
// becomes 5 March 2024 after the century shift.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = FieldInfo::parseDate(t);
    if (!d.isValid()) {
        d = QDate::fromString(t, u"d.M.yy"_s);
        // Qt reads two-digit years as 19xx.
        if (d.isValid())
            d = d.addYears(100);
    }
    return d;
}

LoanResult end(Database &db, qint64 nr, const LoanEntry &entry)
{
    LoanResult r;
    // A single blank is what an emptied date field leaves.
    if (entry.issuedText.trimmed().isEmpty() || entry.returnedText.trimmed().isEmpty()) {
        r.outcome = LoanResult::Outcome::Open;
        return r;
    }
    r.issued = parseDate(entry.issuedText);
    r.returned = parseDate(entry.returnedText);
    if (!r.issued.isValid() || !r.returned.isValid()) {
        r.outcome = LoanResult::Outcome::UnreadableDate;
        return r;
    }
    if (!db.tableExists(u"historie"_s)) {
        r.outcome = LoanResult::Outcome::HistoryMissing;
        r.message = messages::historyMissing();
        return r;
    }
    Transaction transaction(db);
    // An empty person is stored as NULL, and a longer name is cut to 50 characters.
    const QVariant person = entry.person.isEmpty() ? QVariant() : QVariant(entry.person.left(50));
    // The first failing step skips the rest, and the result carries the database's last error.
    if (!transaction.isActive()
        || !db.execChange(
            u"INSERT INTO historie (DSnr, Startdatum, Enddatum, Name)"
            " VALUES (?, ?, ?, ?)"_s,
            {nr, r.issued.toString(Qt::ISODate), r.returned.toString(Qt::ISODate), person})
        || !db.execChange(u"UPDATE bank1 SET ALwer = NULL, Startdatum = NULL, Enddatum = NULL"
                          " WHERE Nr = ?"_s,
                          {nr})
        || !transaction.commit()) {
        r.outcome = LoanResult::Outcome::Failed;
        r.message = db.lastError();
        return r;
    }
    r.outcome = LoanResult::Outcome::Recorded;
    return r;
}

} // namespace korvo::core::loan

#pragma once

#include <QDate>
#include <QString>

namespace korvo::core {

class Database;

// The loan fields of an article as the issue panel holds them (its texts, with any changes
// not yet saved).
struct LoanEntry
{
    QString issuedText;   // Startdatum
    QString returnedText; // Enddatum
    QString person;       // ALwer
};

struct LoanResult
{
    enum class Outcome {
        Open,           // a date is empty: the article is not back yet, nothing to record
        UnreadableDate, // a date cannot be read: nothing written
        HistoryMissing, // historie is missing: message, the loan kept
        Recorded,       // the history record is written and the loan fields are empty
        Failed,         // a statement failed; nothing changed
    };
    Outcome outcome = Outcome::Failed;
    QDate issued;
    QDate returned;
    QString message; // the text to show, when there is one
};

namespace loan {

// A date as the issue panel's fields show and take it: "dd.MM.yyyy", "d.M.yyyy", two-digit
// years of this century, or ISO. Invalid otherwise.
QDate parseDate(const QString &text);

// Opening or closing the issue panel of the article with that Nr: when both dates are
// filled, the loan ends into historie (DSnr = Nr, Startdatum, Enddatum, Name = the person)
// and the article's ALwer, Startdatum and Enddatum are cleared, in one transaction.
LoanResult end(Database &db, qint64 nr, const LoanEntry &entry);

} // namespace loan
} // namespace korvo::core

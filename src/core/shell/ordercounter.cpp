/*
 * Reads the order counter from the lines of its file and finds order numbers already in use, so
 * that a caller can keep new numbers above them. read accepts only a first line of plain ASCII
 * digits; highestLegible salvages the largest number from text that read rejects. numberOf takes
 * the counter out of one stored order number, and highestInDatabase applies it to every backlog
 * and archive table. Each of them turns a value that is negative or does not fit an int into
 * nothing or 0 through toCounter.
 */
#include "core/shell/ordercounter.h"

#include "core/data/database.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core::ordercounter {

namespace {

// Fails when the digits do not fit an int (toInt clears ok) or the value is negative.
std::optional<int> toCounter(QStringView digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<int> read(const QStringList &lines)
{
    // An empty file gives nothing rather than 0.
    if (lines.isEmpty())
        return std::nullopt;
    const QString first = lines.constFirst().trimmed();
    for (const QChar c : first) {
        // isDigit alone would accept digits of other scripts; the code-point check leaves only
        // '0'..'9'. "1.234" fails on the dot.
        if (!c.isDigit() || c.unicode() > 0x7F)
            return std::nullopt;
    }
    // A first line of only whitespace trims to empty and gives nothing.
    return first.isEmpty() ? std::nullopt : toCounter(first);
}

int highestLegible(const QStringList &lines)
{
    int highest = 0;
    for (const QString &line : lines) {
        QString allDigits;
        qsizetype start = -1;
        // Runs one step past the end so that a run of digits reaching the end of the line is
        // closed at i == size.
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const bool digit = i < line.size() && line.at(i) >= u'0' && line.at(i) <= u'9';
            if (digit) {
                allDigits.append(line.at(i));
                if (start < 0)
                    start = i;
            } else if (start >= 0) {
                // Each run is scored alone: "12x345" gives 12 and 345; a run too long for an int
                // scores 0.
                highest = std::max(highest,
                                   toCounter(QStringView(line).mid(start, i - start)).value_or(0));
                start = -1;
            }
        }
        // The line's digits joined also count: "1.234" gives runs 1 and 234, but joined 1234,
        // which wins.
        highest = std::max(highest, toCounter(allDigits).value_or(0));
    }
    return highest;
}

std::optional<int> numberOf(const QString &orderNumber, const QString &prefix)
{
    if (!orderNumber.startsWith(prefix))
        return std::nullopt;
    qsizetype end = orderNumber.size();
    // Trailing whitespace is dropped, never past the prefix: "EL/990  " gives 990.
    while (end > prefix.size() && orderNumber.at(end - 1).isSpace())
        --end;
    const qsizetype start = prefix.size();
    if (start == end)
        return std::nullopt;
    for (qsizetype i = start; i < end; ++i) {
        // Any other character after the prefix, an inner space or a sign included, rejects the
        // number: "EL/99a" gives nothing.
        if (orderNumber.at(i) < u'0' || orderNumber.at(i) > u'9')
            return std::nullopt;
    }
    return toCounter(QStringView(orderNumber).mid(start, end - start));
}

int highestInDatabase(Database &db, const QString &prefix)
{
    // Static, so the pattern is built once; it matches rstand, or arv followed by exactly four
    // digits, in any case.
    static const QRegularExpression orderTable(u"^(rstand|arv\\d{4})$"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const QString &table : db.tables()) {
        if (!orderTable.match(table).hasMatch())
            continue;
        // DISTINCT reads each stored order number once; the table name has matched the pattern
        // above.
        auto q = db.exec(u"SELECT DISTINCT Auftrag FROM %1"_s.arg(table));
        // A table that cannot be queried is skipped; the others still count.
        if (!q)
            continue;
        while (q->next())
            highest = std::max(highest, numberOf(q->value(0).toString(), prefix).value_or(0));
    }
    return highest;
}

} // namespace korvo::core::ordercounter

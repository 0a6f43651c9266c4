/*
 * Converts a grid's column layout to and from its n#widths#order#flags text and checks that a
 * layout holds together. parse() reads the count first, then each list with readNumbers against
 * that count and a per-list maximum, and passes the assembled state to isValid(). Digit and range
 * checks therefore happen while reading, and the permutation check happens afterwards. toText()
 * writes the same four parts with joinNumbers and turns each visibility flag into 1 or 0.
 */
#include "core/shell/columnstate.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// A non-negative decimal number written with digits only (no sign, no blanks inside).
std::optional<int> readNumber(QStringView item, int maximum)
{
    // At most nine digits, so toInt() cannot overflow int: 999999999 still fits, and any longer
    // number is refused rather than wrapped.
    const QStringView t = item.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    // Only digits pass, so text such as "-1" or "+1", which toInt() would accept, gives nullopt
    // here.
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int value = t.toInt();
    if (value > maximum)
        return std::nullopt;
    return value;
}

std::optional<QList<int>> readNumbers(QStringView part, int n, int maximum)
{
    QList<int> values;
    // Splitting a blank part still yields one empty item, not zero, so n = 0 needs its own branch:
    // "0###" parses to an empty state.
    if (n == 0)
        return part.trimmed().isEmpty() ? std::optional(values) : std::nullopt;
    const QList<QStringView> items = part.split(u',');
    // A count that differs from n refuses the whole part, e.g. "20,128" for n = 3; a trailing
    // comma adds an empty item, which readNumber rejects.
    if (items.size() != n)
        return std::nullopt;
    values.reserve(n);
    for (QStringView item : items) {
        const std::optional<int> v = readNumber(item, maximum);
        if (!v)
            return std::nullopt;
        values.append(*v);
    }
    return values;
}

QString joinNumbers(const QList<int> &values)
{
    QString text;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(values.at(i));
    }
    return text;
}

} // namespace

ColumnState ColumnState::fromWidths(const QList<int> &widths)
{
    ColumnState s;
    s.widths = widths;
    for (int i = 0; i < widths.size(); ++i) {
        s.order.append(i);
        s.visible.append(true);
    }
    return s;
}

bool ColumnState::isValid() const
{
    const int n = count();
    if (order.size() != n || visible.size() != n)
        return false;
    // seen marks the columns already placed. A repeat such as 0,0,2 fails on the second 0, and n
    // entries without a repeat cover every column from 0 to n-1.
    QList<bool> seen(n, false);
    for (int i = 0; i < n; ++i) {
        // Widths are checked here as well as in parse(), because a state built directly never
        // passes through readNumbers.
        if (widths.at(i) < 0 || widths.at(i) > kMaxWidth)
            return false;
        const int column = order.at(i);
        if (column < 0 || column >= n || seen.at(column))
            return false;
        seen[column] = true;
    }
    return true;
}

QString ColumnState::toText() const
{
    QList<int> flags;
    flags.reserve(visible.size());
    for (bool shown : visible)
        flags.append(shown ? 1 : 0);
    return QString::number(count()) + u'#' + joinNumbers(widths) + u'#' + joinNumbers(order) + u'#'
        + joinNumbers(flags);
}

std::optional<ColumnState> ColumnState::parse(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).trimmed().split(u'#');
    if (parts.size() != 4)
        return std::nullopt;
    // A grid of more columns than this is not one of Korvo's.
    const std::optional<int> n = readNumber(parts.at(0), 1000);
    if (!n)
        return std::nullopt;

    const auto widths = readNumbers(parts.at(1), *n, kMaxWidth);
    // Order entries are column indices, so they are capped at n-1; for n = 0 the cap is never
    // used, because readNumbers takes its blank branch.
    const auto order = readNumbers(parts.at(2), *n, *n > 0 ? *n - 1 : 0);
    const auto flags = readNumbers(parts.at(3), *n, 1);
    if (!widths || !order || !flags)
        return std::nullopt;

    ColumnState s;
    s.widths = *widths;
    s.order = *order;
    for (int f : *flags)
        s.visible.append(f == 1);
    // Each value is already in range, but a repeated column still passes readNumbers, e.g.
    // 3#20,128,64#0,0,2#1,1,0; isValid() refuses it.
    if (!s.isValid())
        return std::nullopt;
    return s;
}

} // namespace korvo::core

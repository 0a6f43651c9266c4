#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korvo::core {

// The column layout of a grid as Korvo stores it in grid<N>.ini ([GRID] SETTINGS):
//
//     n#widths#order#flags      e.g.  3#20,128,64#0,1,2#1,1,0
//
// n columns (hidden ones included); their widths in pixels in column order; the columns
// in the order they are shown (entry v is the column shown at place v, so "0,1,...,n-1"
// for a grid that was never rearranged); and "1" shown / "0" hidden per column.
//
// A hidden column keeps the width it had when shown, so showing it again restores it.
struct ColumnState
{
    QList<int> widths;
    QList<int> order;
    QList<bool> visible;

    // Widths above this are refused as damage, not taken as a layout.
    static constexpr int kMaxWidth = 32767;

    // n columns in their own order, all shown, with the given widths.
    static ColumnState fromWidths(const QList<int> &widths);

    int count() const { return int(widths.size()); }
    // Three lists of the same length, widths in 0..kMaxWidth, order a permutation of
    // 0..n-1. parse() only gives valid states.
    bool isValid() const;
    // Valid and made for a grid of columnCount columns. A layout saved for another
    // column set does not fit and must not be applied.
    bool fits(int columnCount) const { return isValid() && count() == columnCount; }

    QString toText() const;
    // nullopt for anything that is not a complete, consistent layout text (empty text,
    // missing parts, a count that disagrees with the lists, non-numbers, a repeated or
    // missing column in the order, a flag other than 0 or 1). Blanks around items are
    // tolerated.
    static std::optional<ColumnState> parse(const QString &text);

    friend bool operator==(const ColumnState &, const ColumnState &) = default;
};

} // namespace korvo::core

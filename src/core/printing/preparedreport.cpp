#include "core/printing/preparedreport.h"

#include <tuple>

namespace korvo::core {

// Finds the next text item containing a string by listing every item's position once, choosing
// where `from` falls in that list and scanning round it.
PreparedReport::Hit PreparedReport::find(const QString &text, const Hit &from) const
{
    if (text.isEmpty() || pages.isEmpty())
        return {};
    // Walk every item once, starting at `from`, wrapping round.
    QList<Hit> order;
    for (int p = 0; p < pages.size(); ++p) {
        const PreparedPage &page = pages.at(p);
        for (int b = 0; b < page.bands.size(); ++b) {
            for (int i = 0; i < page.bands.at(b).items.size(); ++i)
                order.append({p, b, i});
        }
    }
    // The start is the first item at or after `from`: the default Hit (all -1) gives the first
    // item, and a `from` past the last item leaves start at 0, so the search begins again at the
    // front.
    int start = 0;
    for (int k = 0; k < order.size(); ++k) {
        const Hit &h = order.at(k);
        if (std::tie(h.page, h.band, h.item) >= std::tie(from.page, from.band, from.item)) {
            start = k;
            break;
        }
    }
    for (int n = 0; n < order.size(); ++n) {
        // The modulo wraps round so each item is tested exactly once; the item at `from` is tested
        // first, so a hit there is returned again.
        const Hit &h = order.at((start + n) % order.size());
        const PreparedItem &item = pages.at(h.page).bands.at(h.band).items.at(h.item);
        // The whole text is searched, not its broken lines, so a match across a line break is
        // found.
        if (item.kind == PreparedItem::Kind::Text && item.text.contains(text, Qt::CaseInsensitive))
            return h;
    }
    return {};
}

} // namespace korvo::core

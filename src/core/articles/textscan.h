#pragma once

#include <cstddef>
#include <cstring>

namespace korvo::core {

// The search texts of many articles lie one after another in one buffer; entry i ends at
// endOf(i), ascending. Calls found(i) once for each entry whose text holds term, in order:
// one pass over the buffer that goes on after the end of each entry found.
template <typename EndOf, typename Found>
void forEachEntryHolding(const char *text, std::size_t size, const char *term,
                         std::size_t termSize, std::size_t count, EndOf endOf, Found found)
{
    if (termSize == 0 || count == 0)
        return;
    std::size_t from = 0;
    while (from < size) {
        const void *hit = memmem(text + from, size - from, term, termSize);
        if (!hit)
            return;
        const std::size_t at = std::size_t(static_cast<const char *>(hit) - text);
        // The entry holding the match: the first that ends after it.
        std::size_t low = 0, high = count;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (std::size_t(endOf(mid)) > at)
                high = mid;
            else
                low = mid + 1;
        }
        if (low == count)
            return;
        found(low);
        from = std::size_t(endOf(low));
    }
}

} // namespace korvo::core

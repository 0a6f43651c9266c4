/*
 * Lists the records of a KeyedResult by row and reads them through the cursor only by key. It
 * caches them by key in blocks. setResult replaces the keys and empties the cache, and at() fills
 * the cache on a miss.
 */
#include "core/data/keyedresult.h"

#include "core/data/cursor.h"

#include <algorithm>

namespace korvo::core {

namespace {

// One screen and some: a grid asks row after row, a block answers them all.
constexpr int kBlockSize = 100;
// When the cache has grown past this, it is emptied whole rather than trimmed.
constexpr int kCacheLimit = 4096;

} // namespace

KeyedRecords::KeyedRecords(Cursor &table)
    : m_table(table)
{ }

void KeyedRecords::setResult(KeyedResult result)
{
    m_result = std::move(result);
    m_cache.clear();
}

qint64 KeyedRecords::keyAt(int row) const
{
    return row >= 0 && row < count() ? m_result.keys.at(row) : -1;
}

int KeyedRecords::rowOf(qint64 key) const
{
    // A linear search over the listed keys.
    return key < 0 ? -1 : int(m_result.keys.indexOf(key));
}

Record KeyedRecords::at(int row)
{
    const qint64 key = keyAt(row);
    if (key < 0)
        return Record();
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    // Checked before the read, so the cache may go past the limit by up to one block.
    if (m_cache.size() > kCacheLimit)
        m_cache.clear();
    QList<qint64> block;
    const int end = std::min(count(), row + kBlockSize);
    // The asked row is always read, plus following rows not yet cached, up to 100 rows in all. Row
    // 250 of 300 reads rows 250 to 299.
    for (int i = row; i < end; ++i) {
        const qint64 k = m_result.keys.at(i);
        if (i == row || !m_cache.contains(k))
            block.append(k);
    }
    m_table.readKeys(block, [this](const Record &r) {
        m_cache.insert(r.key(), r);
        return true;
    });
    it = m_cache.constFind(key);
    // A key the read did not return, such as a deleted record, gives an invalid Record.
    return it != m_cache.constEnd() ? *it : Record();
}

} // namespace korvo::core

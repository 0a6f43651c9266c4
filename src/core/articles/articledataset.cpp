/*
 * Exposes the article cursor to the report engine as rows and fields. refresh() takes the field
 * names from the cursor's layout and the row count from the cursor, and makes the current row
 * follow the cursor. value() reads the current row from the cursor's edit buffer and every other
 * row by position, so counts and fields are only as fresh as the last refresh().
 */
#include "core/articles/articledataset.h"

#include "core/data/cursor.h"
#include "core/data/record.h"

#include <algorithm>

namespace korvo::core {

ArticleDataSet::ArticleDataSet(const QString &name, Cursor &articles)
    : ReportDataSet(name)
    , m_articles(articles)
{
    // Refreshed at once, without error text, so the count and fields are set before first use.
    refresh(nullptr);
}

bool ArticleDataSet::refresh(QString *error)
{
    if (!m_articles.isOpen()) {
        if (error)
            *error = m_articles.lastError();
        m_count = 0;
        return false;
    }
    const QStringList fields = m_articles.layout().fieldNames();
    // fieldsChanged is signalled only when the names differ from the last refresh.
    if (fields != m_fields) {
        m_fields = fields;
        fieldsChanged();
    }
    m_count = m_articles.count();
    // An article being entered is not in the set yet; it prints as one more row.
    const bool inserting = m_articles.state() == Cursor::State::Insert;
    if (inserting)
        ++m_count;
    // A negative cursor position is clamped to row 0. Example: with 10 articles while inserting,
    // m_count becomes 11 and the current row is 10.
    setCurrentRow(inserting ? m_count - 1 : std::max(m_articles.position(), 0));
    return true;
}

QVariant ArticleDataSet::value(int row, int field) const
{
    // Out-of-range rows or fields give an invalid QVariant.
    if (row < 0 || row >= m_count || field < 0 || field >= m_fields.size())
        return {};
    const bool current = m_articles.state() == Cursor::State::Insert ? row == m_count - 1
                                                                     : row == m_articles.position();
    if (current)
        return m_articles.record().value(field);
    // While inserting, rows 0 to m_count-2 are the stored articles, read by position.
    return m_articles.recordAt(row).value(field);
}

} // namespace korvo::core

/*
 * Keeps the address list's filter state and turns it into a predicate on the address cursor.
 * chooseCategory and chooseLetter change the state and switch it on, and accepts tests one record.
 * applyTo installs a snapshot of the filter on the cursor, or removes the filter when it is off.
 */
#include "core/addresses/addressfilter.h"

#include "core/data/cursor.h"
#include "core/data/record.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

void AddressFilter::chooseCategory(AddressCategory category)
{
    m_category = category;
    m_categoryValue = categoryInfo(category).filterValue;
    // A category choice drops the letter, while a letter choice keeps the category.
    m_initialLetter.clear();
    m_on = true;
}

void AddressFilter::chooseLetter(QChar letter)
{
    // Upper-cased because accepts compares against the upper-cased name: 'm' becomes "M" and
    // matches "Meier".
    m_initialLetter = QString(letter).toUpper();
    m_on = true;
}

bool AddressFilter::accepts(const Record &address) const
{
    if (!m_initialLetter.isEmpty()
        && !address.text(u"Lieferant").toUpper().startsWith(m_initialLetter))
        return false;
    // An empty category value means no restriction by category.
    if (m_category == AddressCategory::All || m_categoryValue.isEmpty())
        return true;
    // An address with no Zuordnung passes only the category whose value is "x".
    if (address.isNull(u"Zuordnung"))
        return m_categoryValue == "x"_L1;
    return address.text(u"Zuordnung") == m_categoryValue;
}

bool AddressFilter::applyTo(Cursor &addresses) const
{
    if (!m_on)
        return addresses.clearFilter();
    // The cursor keeps its own copy: later changes take effect with the next applyTo().
    const AddressFilter copy = *this;
    return addresses.setFilter([copy](const Record &r) { return copy.accepts(r); });
}

} // namespace korvo::core

#pragma once

#include "core/addresses/addresscategory.h"

#include <QString>

namespace korvo::core {

class Cursor;
class Record;

// The address list's filter: a category and an initial letter. Both
// are kept for the whole run; the filter is switched on by a category choice or a letter
// and off by "*" (which keeps both for the next filter action) or by the supplier lookup
// of an article.
class AddressFilter final
{
public:
    // A category from the filter list: the letter is cleared, the filter switched on.
    void chooseCategory(AddressCategory category);
    // A letter button "A".."Z": keeps the category, switches the filter on.
    void chooseLetter(QChar letter);
    // "*": every address; category and letter stay remembered.
    void switchOff() { m_on = false; }

    bool isOn() const { return m_on; }
    AddressCategory category() const { return m_category; }
    // The Zuordnung value of the category ("x": none).
    QString categoryValue() const { return m_categoryValue; }
    QString initialLetter() const { return m_initialLetter; }

    // Whether an address passes, with the filter on: its name in capitals starts with
    // the initial letter (when set), and the category is "Alle", or matches Zuordnung ("x" stands
    // for an address without category).
    bool accepts(const Record &address) const;

    // Puts the filter on the address cursor, or takes it off when the filter is off.
    // False when the cursor cannot be read again.
    bool applyTo(Cursor &addresses) const;

private:
    AddressCategory m_category = AddressCategory::All;
    QString m_categoryValue;
    QString m_initialLetter;
    bool m_on = false;
};

} // namespace korvo::core

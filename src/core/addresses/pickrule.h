#pragma once

#include "core/shell/mode.h"
#include "core/shell/page.h"

#include <QString>

namespace korvo::core {

class UserInterface;

// What a click or Enter in the address list does.
struct PickDecision
{
    bool showAddressPage = false;    // the address book on its own: show the address
    bool cancelAddressEdit = false;  // a pending edit of the address is dropped
    bool writeName = false;          // the caller's field receives the company name
    Page returnPage = Page::Desktop; // page to show afterwards; Desktop: the idle desktop
};

// The pick rule. The address book on its own: the address page of the picked address.
// Otherwise the caller's page is shown again, and when the address has a name it goes into
// the caller's field: the order page and the query page take it as it is; the article
// editor asks "Soll die Eingabe überschrieben werden ?" (caption question) first when its
// supplier field already holds text (callerText).
PickDecision decidePick(Mode mode, PickerReturn returnTo, const QString &companyName,
                        const QString &callerText, const QString &question, UserInterface &ui);

} // namespace korvo::core

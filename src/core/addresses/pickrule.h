#pragma once

#include <QString>

namespace korvo::core {

class UserInterface;

// What a click or Enter in the address list does.
struct PickDecision
{
    bool showAddressPage = false;   // the address book on its own: show the address
    bool cancelAddressEdit = false; // a pending edit of the address is dropped
    bool writeName = false;         // the caller's field receives the company name
    int returnPage = -1;            // page to show afterwards (Rsprung); -1: none
};

// The pick rule. modus 7: the address page of the picked address. Otherwise the page
// Rsprung is shown again, and when the address has a name it goes into the caller's
// field: the order page (6) and the query page (7) take it as it is; the article editor
// (3) asks "Soll die Eingabe überschrieben werden ?" (caption frage) first when
// its supplier field already holds text (callerText).
PickDecision decidePick(int modus, int rsprung, const QString &lieferant, const QString &callerText,
                        const QString &frage, UserInterface &ui);

} // namespace korvo::core

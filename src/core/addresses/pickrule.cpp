#include "core/addresses/pickrule.h"

#include "core/addresses/addressmessages.h"
#include "core/shell/userinterface.h"

namespace korvo::core {

PickDecision decidePick(int modus, int rsprung, const QString &lieferant, const QString &callerText,
                        const QString &frage, UserInterface &ui)
{
    PickDecision d;
    if (modus == 7) {
        d.showAddressPage = true;
        d.cancelAddressEdit = true;
        return d;
    }
    d.returnPage = rsprung;
    if (lieferant.isEmpty())
        return d;
    switch (rsprung) {
    case 6:
    case 7:
        d.writeName = true;
        break;
    case 3:
        d.cancelAddressEdit = true;
        d.writeName = callerText.isEmpty()
                      || ui.askYesNo(frage, messages::overwriteEntryQuestion());
        break;
    default:
        break;
    }
    return d;
}

} // namespace korvo::core

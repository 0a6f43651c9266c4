/*
 * Decides what a pick in the address list should cause without doing any of it: the caller carries
 * out the PickDecision flags. Only the article editor case talks to the user.
 */
#include "core/addresses/pickrule.h"

#include "core/addresses/addressmessages.h"
#include "core/shell/userinterface.h"

namespace korvo::core {

PickDecision decidePick(Mode mode, PickerReturn returnTo, const QString &companyName,
                        const QString &callerText, const QString &question, UserInterface &ui)
{
    PickDecision d;
    if (mode == Mode::AddressBook) {
        d.showAddressPage = true;
        d.cancelAddressEdit = true;
        return d;
    }
    d.returnPage = returnPage(returnTo);
    // An address without a name still sends the user back to the caller's page, with writeName
    // left false.
    if (companyName.isEmpty())
        return d;
    switch (returnTo) {
    case PickerReturn::OrderSupplier:
    case PickerReturn::QuerySupplier:
        d.writeName = true;
        break;
    case PickerReturn::ArticleEditorSupplier:
        d.cancelAddressEdit = true;
        // The question is asked only when the caller's field already holds text.
        d.writeName =
            callerText.isEmpty() || ui.askYesNo(question, messages::overwriteEntryQuestion());
        break;
    case PickerReturn::None:
        break;
    }
    return d;
}

} // namespace korvo::core

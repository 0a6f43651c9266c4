/*
 * Positions the address cursor on an article's supplier and supplies the not-found text. The
 * filter is switched off and reapplied first, so the search covers every address and not only
 * those of the last category or letter.
 */
#include "core/addresses/supplierlookup.h"

#include "core/addresses/addressfilter.h"
#include "core/data/cursor.h"
#include "core/shell/opening.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

SupplierLookup locateSupplier(Cursor &addresses, AddressFilter &filter, UserInterface &ui,
                              const QString &lfirma)
{
    filter.switchOff();
    // A cursor that cannot be read again is closed by applyTo; openAddressTable then reports it.
    filter.applyTo(addresses);
    if (!openAddressTable(addresses, ui))
        return SupplierLookup::TableMissing;
    // Checked after opening, so a missing table is reported even for an empty name.
    if (lfirma.trimmed().isEmpty())
        return SupplierLookup::NotFound;
    return addresses.locatePrefix(u"Lieferant"_s, lfirma) ? SupplierLookup::Found
                                                          : SupplierLookup::NotFound;
}

QString supplierNotFoundText()
{
    return QCoreApplication::translate("Addresses",
                                       "Firma in der Adress-Datenbank nicht enthalten");
}

} // namespace korvo::core

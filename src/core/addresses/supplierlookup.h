#pragma once

#include <QString>

namespace korvo::core {

class AddressFilter;
class Cursor;
class UserInterface;

enum class SupplierLookup {
    Found,
    NotFound,
    TableMissing
};

// The address of an article's supplier ("Lieferant:" in the article editor): switches the
// address filter off, opens the address table if needed (a missing one is reported) and positions it on the first address whose Lieferant begins with lfirma,
// without regard to case. A list of several suppliers ("A, B") is looked up as one text.
// An empty or blank lfirma finds nothing rather than an arbitrary first address.
SupplierLookup locateSupplier(Cursor &addresses, AddressFilter &filter, UserInterface &ui,
                              const QString &lfirma);

// "Firma in der Adress-Datenbank nicht enthalten", in the active language.
QString supplierNotFoundText();

} // namespace korvo::core

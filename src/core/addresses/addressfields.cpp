/*
 * Fills AddressCaptions with the address page's captions, each looked up in the "Addresses"
 * translation context when current() runs, so the result follows the language active at that
 * moment. QT_TRANSLATE_NOOP only marks the German source texts for extraction, and the lambda does
 * the lookup.
 */
#include "core/addresses/addressfields.h"

#include <QCoreApplication>

namespace korvo::core {

AddressCaptions AddressCaptions::current()
{
    const auto t = [](const char *text) { return QCoreApplication::translate("Addresses", text); };
    AddressCaptions c;
    c.company = t(QT_TRANSLATE_NOOP("Addresses", "Firma:"));
    c.street = t(QT_TRANSLATE_NOOP("Addresses", "Strasse:"));
    c.postcodeTown = t(QT_TRANSLATE_NOOP("Addresses", "Plz, Ort:"));
    c.phone = t(QT_TRANSLATE_NOOP("Addresses", "Telefon:"));
    c.fax = t(QT_TRANSLATE_NOOP("Addresses", "Fax:"));
    c.email = t(QT_TRANSLATE_NOOP("Addresses", "Email:"));
    c.customerNumber = t(QT_TRANSLATE_NOOP("Addresses", "Kundennummer:"));
    c.contactPerson = t(QT_TRANSLATE_NOOP("Addresses", "Ansprechpartner:"));
    c.mobile = t(QT_TRANSLATE_NOOP("Addresses", "Mobil:"));
    c.homepage = t(QT_TRANSLATE_NOOP("Addresses", "Homepage:"));
    c.supplierNumber = t(QT_TRANSLATE_NOOP("Addresses", "Lieferantennr:"));
    c.notes = t(QT_TRANSLATE_NOOP("Addresses", "Notizen"));
    return c;
}

} // namespace korvo::core

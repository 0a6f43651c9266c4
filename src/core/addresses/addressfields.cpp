#include "core/addresses/addressfields.h"

#include <QCoreApplication>

namespace korvo::core {

AddressCaptions AddressCaptions::current()
{
    const auto t = [](const char *text) { return QCoreApplication::translate("Addresses", text); };
    AddressCaptions c;
    c.firma = t(QT_TRANSLATE_NOOP("Addresses", "Firma:"));
    c.strasse = t(QT_TRANSLATE_NOOP("Addresses", "Strasse:"));
    c.plzOrt = t(QT_TRANSLATE_NOOP("Addresses", "Plz, Ort:"));
    c.telefon = t(QT_TRANSLATE_NOOP("Addresses", "Telefon:"));
    c.fax = t(QT_TRANSLATE_NOOP("Addresses", "Fax:"));
    c.email = t(QT_TRANSLATE_NOOP("Addresses", "Email:"));
    c.kundennummer = t(QT_TRANSLATE_NOOP("Addresses", "Kundennummer:"));
    c.ansprechpartner = t(QT_TRANSLATE_NOOP("Addresses", "Ansprechpartner:"));
    c.mobil = t(QT_TRANSLATE_NOOP("Addresses", "Mobil:"));
    c.homepage = t(QT_TRANSLATE_NOOP("Addresses", "Homepage:"));
    c.lieferantennr = t(QT_TRANSLATE_NOOP("Addresses", "Lieferantennr:"));
    c.notizen = t(QT_TRANSLATE_NOOP("Addresses", "Notizen"));
    return c;
}

} // namespace korvo::core

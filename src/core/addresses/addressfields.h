#pragma once

#include <QString>

namespace korvo::core {

// The captions of the address page's fields in the active language. The export of the
// address book takes its header from the same captions.
struct AddressCaptions
{
    QString company;        // "Firma:" (Lieferant)
    QString street;         // "Strasse:"
    QString postcodeTown;   // "Plz, Ort:" (PLZ and Ort)
    QString phone;          // "Telefon:" (Tel)
    QString fax;            // "Fax:"
    QString email;          // "Email:"
    QString customerNumber; // "Kundennummer:" (Kundennr)
    QString contactPerson;  // "Ansprechpartner:" (Ansprechp)
    QString mobile;         // "Mobil:"
    QString homepage;       // "Homepage:"
    QString supplierNumber; // "Lieferantennr:" (LieferantNr)
    QString notes;          // "Notizen" (Memo)

    static AddressCaptions current();
};

} // namespace korvo::core

#pragma once

#include <QString>

namespace korvo::core {

// The captions of the address page's fields in the active language. The export of the
// address book takes its header from the same captions.
struct AddressCaptions
{
    QString firma;          // "Firma:" (Lieferant)
    QString strasse;        // "Strasse:"
    QString plzOrt;         // "Plz, Ort:" (PLZ and Ort)
    QString telefon;        // "Telefon:" (Tel)
    QString fax;            // "Fax:"
    QString email;          // "Email:"
    QString kundennummer;   // "Kundennummer:" (Kundennr)
    QString ansprechpartner; // "Ansprechpartner:" (Ansprechp)
    QString mobil;          // "Mobil:"
    QString homepage;       // "Homepage:"
    QString lieferantennr;  // "Lieferantennr:" (LieferantNr)
    QString notizen;        // "Notizen" (Memo)

    static AddressCaptions current();
};

} // namespace korvo::core

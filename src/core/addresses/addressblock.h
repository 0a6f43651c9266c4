#pragma once

#include <QString>

namespace korvo::core {

class Record;

// "Kopieren" on the address page: the address as a text block for a letter, lines ended
// by a carriage return (code 13, no line feed):
//
//     Lieferant
//     Ansprechp
//     Strasse
//     (empty line)
//     PLZ Ort
//     (empty line)
//     Email
//
// Each field is cut to 50 characters; an empty field leaves out its part together with
// its line ends.
QString addressBlock(const Record &address);

} // namespace korvo::core

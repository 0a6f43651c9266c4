#pragma once

#include "core/addresses/addressfields.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Cursor;
class Record;
class UserInterface;

// "Adressdatei exportieren": the address book as tab-separated text for a spreadsheet or a
// mail merge. Lines end with a carriage return (code 13).
//
// Header: "Firma:", "Strasse:", the two words of "Plz, Ort:", "Kundennummer:" (the
// captions of the address page), each followed by a tab. Lines: Lieferant, Strasse, PLZ,
// Ort, Kundennr, LieferantNr, each followed by a tab. LieferantNr has no caption.
namespace addressexport {

// The caption "Plz, Ort:" split into its two words: at the first blank, comma, slash or
// semicolon; further separators are dropped. "Plz" and "Ort:" when it has no separator.
QStringList splitPostcodeAndTown(const QString &caption);

QString header(const AddressCaptions &captions);
// One address. A tab or line break inside a value becomes a blank, so that every
// address stays one line of six columns.
QString line(const Record &address);

// The text of every address of the cursor's set (its order and filter). nullopt when the
// table cannot be read.
std::optional<QString> text(Cursor &addresses, const AddressCaptions &captions);

// The command: opens the address table if it is closed (a missing table is
// reported), shows the busy cursor meanwhile, and closes the table again afterwards when
// closeAfterwards is set (the command was given while no address page was shown).
std::optional<QString> run(Cursor &addresses, UserInterface &ui, const AddressCaptions &captions,
                           bool closeAfterwards);

} // namespace addressexport

} // namespace korvo::core

#pragma once

#include <QString>

namespace korvo::core {

// The default print output of an order (DrArt position 7).
enum class PrintOutput {
    Standard,
    FormPrint,
    CustomerSpecific
};

// The option flags kept as characters in the bank6.cfg line DrArt. Each flag is declared
// once (optionflags.cpp) with its position and characters; reading and writing go through
// that declaration, and characters no flag owns stay as they were.
struct OptionFlags
{
    bool boldOrderFont = true;                          // 1: 'F'
    bool printPrices = true;                            // 3: 'P' ("Preis drucken")
    bool printAddress = true;                           // 4: 'F' ("Adresse drucken")
    bool printOrderNumber = true;                       // 5: 'A' ("Auftragnr drucken")
    bool printOrderer = true;                           // 6: 'B' ("Besteller drucken")
    PrintOutput defaultOutput = PrintOutput::FormPrint; // 7: '0', '1', '2'
    bool emailOrderKeepsOrderOpen = false;              // 10: '1' ("führt keine Bestellung aus")
    bool demandNoteKeepsOrderOpen = true;               // 12: '1'
    bool printTotalPrice = false;                       // 13: 'G' ("Ges.Preis drucken")
    bool readFormImage = false;                         // 14: 'J' ("Formularbild einlesen")
    bool searchWithoutSpecials = false;                 // 15: 'J' ("Suche ohne Sonderzeichen")
    bool maintenanceMayOrder = false;                   // 16: 'J' ("Instandhaltung darf bestellen")

    // The flags a DrArt text holds; a position the text does not reach reads as "off".
    static OptionFlags fromText(const QString &drArt);
    // Writes the flags into drArt, padding a short text with 'x'; other positions are kept.
    void writeTo(QString &drArt) const;
};

} // namespace korvo::core

#pragma once

#include "core/deliveries/receipt.h"

#include <QString>

#include <optional>

namespace korvo::core {

class Database;

// What the receipt window shows of a backlog line and of the article it names.
struct ReceiptDetails
{
    BacklogLine line;
    // From the line; empty when null.
    QString manufacturer;            // HFirma
    QString requester;               // Besteller
    QString costCentre;              // KST
    QString commission;              // Komm
    QString lineStoragePlace;        // Lagerplatz as it was ordered
    std::optional<int> quantityUnit; // BE; none: pieces

    // From the article in bank1, found as the booking finds it; all empty without one.
    bool articleFound = false;
    QString articleName;        // Artikel
    QString articlePartNumber;  // Bestnr
    QString articleRemark;      // Bemerkung
    QString articleStoragePlace; // Lagerplatz
    QString articleMachine;     // Maschine
    QString articleIdent;       // Identnummer
};

namespace receipt {

// The line with that record key and its article; nothing when the line is not in rstand.
std::optional<ReceiptDetails> readDetails(Database &db, qint64 key);

} // namespace receipt
} // namespace korvo::core

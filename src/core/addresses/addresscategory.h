#pragma once

#include <QList>
#include <QString>

namespace korvo::core {

// The categories of an address (field Zuordnung) and the entries of the address list's
// category filter.
enum class AddressCategory {
    All,              // every address
    Suppliers,        // "H"
    ServicePartners,  // "S"
    Customers,        // "K"
    ServiceProviders, // "D"
    Unassigned,       // Zuordnung null, filter value "x"
};

struct AddressCategoryInfo
{
    AddressCategory category;
    QString filterValue; // value of Zuordnung: "", "H", "S", "K", "D", "x"
    const char *entry;   // entry of the filter list
    const char *heading; // page heading after the choice
    const char *caption; // caption on the address page; nullptr: no radio button
};

// The six filter entries in list order.
const QList<AddressCategoryInfo> &addressCategories();
const AddressCategoryInfo &categoryInfo(AddressCategory category);

// Texts in the active language.
QString categoryEntry(AddressCategory category);
QString categoryHeading(AddressCategory category);
QString categoryCaption(AddressCategory category);

// The categories an address can be given on its page (H, S, K, D), in that order.
QList<AddressCategory> assignableCategories();
// The category stored as letter ("H" ...); Unassigned for null or an unknown letter.
AddressCategory categoryOfLetter(const QString &letter);

} // namespace korvo::core

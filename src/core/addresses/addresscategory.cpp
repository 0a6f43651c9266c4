/*
 * Keeps a single static table of address categories, in filter-list order, with each category's
 * Zuordnung value and its three untranslated texts. Lookups scan that table. The text functions
 * translate the stored source strings at the moment they are called, in the context "Addresses",
 * so they always follow the active language.
 */
#include "core/addresses/addresscategory.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Must equal the context passed to QT_TRANSLATE_NOOP in the table; otherwise translate finds no
// entry and returns the German source text.
constexpr const char *kContext = "Addresses";

} // namespace

const QList<AddressCategoryInfo> &addressCategories()
{
    // The table is built once, on the first call. QT_TRANSLATE_NOOP only marks the strings for
    // extraction, so the table holds the untranslated source texts.
    static const QList<AddressCategoryInfo> list = {
        {AddressCategory::All, QString(), QT_TRANSLATE_NOOP("Addresses", "Alle"),
         QT_TRANSLATE_NOOP("Addresses", "   Alle Adressen"), nullptr},
        {AddressCategory::Suppliers, u"H"_s, QT_TRANSLATE_NOOP("Addresses", "Lieferanten"),
         QT_TRANSLATE_NOOP("Addresses", "   Lieferanten Adressen"),
         QT_TRANSLATE_NOOP("Addresses", "Lieferant")},
        {AddressCategory::ServicePartners, u"S"_s, QT_TRANSLATE_NOOP("Addresses", "Servicepartner"),
         QT_TRANSLATE_NOOP("Addresses", "   Servicepartner Adressen"),
         QT_TRANSLATE_NOOP("Addresses", "Servicepartner")},
        {AddressCategory::Customers, u"K"_s, QT_TRANSLATE_NOOP("Addresses", "Kunden"),
         QT_TRANSLATE_NOOP("Addresses", "   Kunden Adressen"),
         QT_TRANSLATE_NOOP("Addresses", "Kunde")},
        {AddressCategory::ServiceProviders, u"D"_s, QT_TRANSLATE_NOOP("Addresses", "Dienstleister"),
         QT_TRANSLATE_NOOP("Addresses", "   Dienstleister Adressen"),
         QT_TRANSLATE_NOOP("Addresses", "Dienstleister")},
        {AddressCategory::Unassigned, u"x"_s, QT_TRANSLATE_NOOP("Addresses", "Nicht zugeordnete"),
         QT_TRANSLATE_NOOP("Addresses", "   Nicht zugeordnete Adressen"), nullptr},
    };
    return list;
}

const AddressCategoryInfo &categoryInfo(AddressCategory category)
{
    for (const AddressCategoryInfo &info : addressCategories()) {
        if (info.category == category)
            return info;
    }
    // A category value missing from the table falls back to All, the first entry.
    return addressCategories().constFirst();
}

QString categoryEntry(AddressCategory category)
{
    return QCoreApplication::translate(kContext, categoryInfo(category).entry);
}

QString categoryHeading(AddressCategory category)
{
    return QCoreApplication::translate(kContext, categoryInfo(category).heading);
}

QString categoryCaption(AddressCategory category)
{
    const char *caption = categoryInfo(category).caption;
    // All and Unassigned have no caption, so for them the result is an empty string.
    return caption ? QCoreApplication::translate(kContext, caption) : QString();
}

QList<AddressCategory> assignableCategories()
{
    return {AddressCategory::Suppliers, AddressCategory::ServicePartners,
            AddressCategory::Customers, AddressCategory::ServiceProviders};
}

AddressCategory categoryOfLetter(const QString &letter)
{
    // Only the four assignable categories are searched, so "x" and an empty letter give
    // Unassigned, never All; the comparison is case-sensitive, so "K" gives Customers and "k"
    // gives Unassigned.
    for (AddressCategory c : assignableCategories()) {
        if (categoryInfo(c).filterValue == letter)
            return c;
    }
    return AddressCategory::Unassigned;
}

} // namespace korvo::core

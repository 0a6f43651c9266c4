#pragma once

#include "core/printing/pagesetup.h"
#include "core/printing/reportband.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvo::core {

// A report template as loaded from a .fr3 file: the page, the default font and the bands
// in file order. Group headers before a master data band and group footers after it belong
// to that band (outermost group first in the headers, innermost first in the footers).
struct ReportTemplate
{
    QString title;
    QString description;
    PageSetup page;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;
    QStringList variables; // user variables the template expects (informative)
    QList<ReportBand> bands;

    // The object with this name in any band (names compare exactly), or nullptr.
    ReportObject *findObject(const QString &name);
    const ReportObject *findObject(const QString &name) const;
    // Index of the band holding the named object, or -1.
    int bandOfObject(const QString &name) const;
    int findBand(const QString &name) const;
    // A name not used by any band or object: prefix followed by the lowest free number.
    QString uniqueName(const QString &prefix) const;
    // Where a new band of the type goes so that the file order stays the printing order.
    int insertPosition(ReportBand::Type type) const;

    // A new empty template: A4 portrait, 10 mm margins, default font Arial.
    static ReportTemplate blank();

    bool operator==(const ReportTemplate &other) const = default;
};

} // namespace korvo::core

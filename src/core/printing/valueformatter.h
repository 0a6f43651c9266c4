#pragma once

#include "core/printing/reportobject.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace korvo::core {

// Turns a value into the text a report object prints, by the object's format: plain,
// number with decimals, currency ("1.234,50 €"), date, time or date and time.
class ValueFormatter final
{
public:
    // The locale reports use: the system's, but German when the system has none (C/POSIX),
    // since Korvo's documents are German business letters.
    static QLocale reportLocale();

    static QString format(const QVariant &value, const ReportObject &object, const QLocale &locale);
    // A number rounded half away from zero to `decimals` places, with group separators.
    static QString number(double value, int decimals, const QLocale &locale);
    static QString plain(const QVariant &value, const QLocale &locale);
};

} // namespace korvo::core

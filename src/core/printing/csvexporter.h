#pragma once

#include "core/printing/preparedreport.h"

#include <QByteArray>
#include <QString>

namespace korvo::core {

// Exports the data rows of a prepared report as CSV: one line for the column header (its
// first printing) and one per master row, the cells being the row's texts from left to
// right; ";" as separator, quotes only where a cell needs them, CR LF, Windows-1252.
class CsvExporter final
{
public:
    static QByteArray toBytes(const PreparedReport &report);
    static bool write(const PreparedReport &report, const QString &fileName,
                      QString *error = nullptr);
};

} // namespace korvo::core

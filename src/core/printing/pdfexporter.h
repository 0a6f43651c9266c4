#pragma once

#include "core/printing/preparedreport.h"

#include <QString>

namespace korvo::core {

// Writes prepared pages as a PDF file with real (searchable, extractable) text and vector
// lines and barcodes. The file is written completely or not at all.
class PdfExporter final
{
public:
    static bool write(const PreparedReport &report, const QString &fileName, QString *error = nullptr);
};

} // namespace korvo::core

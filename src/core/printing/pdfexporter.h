#pragma once

#include "core/printing/preparedreport.h"

#include <QString>

class QIODevice;

namespace korvo::core {

// Writes prepared pages as a PDF file with real (searchable, extractable) text and vector
// lines and barcodes. The file is written completely or not at all.
class PdfExporter final
{
public:
    static bool write(const PreparedReport &report, const QString &fileName,
                      QString *error = nullptr);
    // The PDF into an open device (a buffer for standard output).
    static bool write(const PreparedReport &report, QIODevice &device, QString *error = nullptr);
};

} // namespace korvo::core

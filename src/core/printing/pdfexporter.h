#pragma once

#include "core/printing/preparedreport.h"

#include <QString>

#include <functional>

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

    // Pages written as they are made, for a report too long to keep whole: `produce` hands
    // each page to the sink it gets and returns false with *error when it cannot go on.
    using PageSink = std::function<void(const PreparedPage &page)>;
    using Producer = std::function<bool(const PageSink &sink, QString *error)>;
    static bool write(const QString &title, const Producer &produce, const QString &fileName,
                      QString *error = nullptr);
    static bool write(const QString &title, const Producer &produce, QIODevice &device,
                      QString *error = nullptr);
};

} // namespace korvo::core

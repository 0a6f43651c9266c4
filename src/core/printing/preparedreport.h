#pragma once

#include "core/printing/preparedpage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvo::core {

// The result of preparing a report: its pages, ready for the preview, the printer, PDF
// and CSV, and the problems met on the way (each reported once).
struct PreparedReport
{
    QString title;
    QList<PreparedPage> pages;
    QStringList warnings;

    int pageCount() const { return int(pages.size()); }

    struct Hit
    {
        int page = -1;
        int band = -1;
        int item = -1;
    };
    // The next text item at or after `from` (in page, band, item order) that contains
    // `text` without regard to case; wraps around to the start. page -1 when none.
    Hit find(const QString &text, const Hit &from) const;
};

} // namespace korvo::core

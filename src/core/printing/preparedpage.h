#pragma once

#include "core/printing/prepareditem.h"
#include "core/printing/reportband.h"

#include <QList>
#include <QRectF>

namespace korvo::core {

// A band as printed once: for master data one per row.
struct PreparedBand
{
    ReportBand::Type type = ReportBand::Type::MasterData;
    QString name;
    QString dataSet;
    int row = -1; // data set row of a master band
    QRectF rect;
    QList<PreparedItem> items;
};

// One printed sheet; width and height as printed (landscape already swapped).
struct PreparedPage
{
    int width = 2100;
    int height = 2970;
    QList<PreparedBand> bands;

    // Texts of the page in printing order, one entry per text line (for search and tests).
    QStringList texts() const;
};

} // namespace korvo::core

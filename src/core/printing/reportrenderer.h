#pragma once

#include "core/printing/preparedpage.h"

class QPainter;

namespace korvo::core {

// Paints prepared pages. The painter's coordinates must be tenths of a millimetre from the
// sheet's top-left corner (scale the painter by device dots per 0.1 mm); fonts are sized
// for the painter's device so text keeps its size on screen, paper and PDF alike.
class ReportRenderer final
{
public:
    static void paintPage(QPainter &painter, const PreparedPage &page);
    static void paintItem(QPainter &painter, const PreparedItem &item);
    // Scales the painter so that one unit is a tenth of a millimetre on its device.
    static void setupPainter(QPainter &painter);
};

} // namespace korvo::core

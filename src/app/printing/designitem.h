#pragma once

#include "core/printing/prepareditem.h"
#include "core/printing/reporttemplate.h"

namespace korvo::app {

// How the designer draws an object: as the report would print it, with its text as
// written (expressions in brackets), a sample for barcodes whose data come from fields,
// and a placeholder for pictures that are not at hand. Coordinates start at the object's
// own top-left corner (the start point for lines).
class DesignItem final
{
public:
    static core::PreparedItem make(const core::ReportObject &object,
                                   const core::ReportTemplate &reportTemplate);
    // The object's area in its band: lines as the rectangle their two ends span.
    static QRectF bounds(const core::ReportObject &object);
};

} // namespace korvo::app

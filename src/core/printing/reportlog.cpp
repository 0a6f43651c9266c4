/*
 * Defines the report engine's log category, named korvo.report.
 */
#include "core/printing/reportlog.h"

namespace korvo::core {

Q_LOGGING_CATEGORY(lcReport, "korvo.report")

} // namespace korvo::core

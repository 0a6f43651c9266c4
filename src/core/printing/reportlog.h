#pragma once

#include <QLoggingCategory>

namespace korvo::core {

// Log category of the report engine: unreadable templates, unknown fields, missing
// pictures, barcodes that cannot be encoded.
Q_DECLARE_LOGGING_CATEGORY(lcReport)

} // namespace korvo::core

#include "core/printing/printingmessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

// Returns the report-not-found message, translated in the "Main" context, with the name filled in.
QString reportNotFound(const QString &name)
{
    return QCoreApplication::translate("Main", "Report %1 nicht gefunden !", "reportNotFound")
        .arg(name);
}

} // namespace korvo::core::messages

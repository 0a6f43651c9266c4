#pragma once

#include <QString>

// Texts of the report engine.
namespace korvo::core::messages {

QString reportNotFound(const QString &name); // "Report %1 nicht gefunden !"

} // namespace korvo::core::messages

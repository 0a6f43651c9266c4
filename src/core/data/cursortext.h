#pragma once

#include <QCoreApplication>
#include <QString>

namespace korvo::core::cursortext {

// The record layer's texts, translated in the context "Database" (shared by the cursor's files).
inline QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

} // namespace korvo::core::cursortext

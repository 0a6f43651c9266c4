#pragma once

#include "core/shell/notice.h"

#include <QString>

namespace korvo::core {

// Texts of the notification pop-up.
namespace rolluptext {

// The line composed for a notice (simple HTML).
QString compose(const Notice &notice);

// The whole pop-up text: the information icon (iconSource, an image address the rich-text
// label can load), "Korvo" in red followed by " Info" in bold, two line breaks, then the
// composed line and two more line breaks.
QString html(const QString &iconSource, const Notice &notice);

} // namespace rolluptext
} // namespace korvo::core

#pragma once

#include <QString>

namespace korvo::core {

// Texts of the notification pop-up (RollupInfo).
namespace rolluptext {

// The line composed for a Meldung value (simple HTML); empty for an unknown value.
QString compose(int meldung, const QString &varText1, const QString &varText2);

// The whole pop-up text: the information icon (iconSource, an image address the rich-text
// label can load), "Korvo" in red followed by " Info" in bold, two line breaks, then the
// composed line and two more line breaks.
QString html(const QString &iconSource, int meldung, const QString &varText1,
             const QString &varText2);

} // namespace rolluptext
} // namespace korvo::core

#include "core/shell/scaling.h"

#include <algorithm>
#include <optional>

namespace korvo::core {

namespace {

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

ScreenScaling computeScaling(int screenWidth, int screenHeight, const QString &entry6,
                             const QString &entry7)
{
    ScreenScaling s;

    // A screen the platform cannot measure is taken as the design size.
    if (screenWidth <= 0 || screenHeight <= 0) {
        screenWidth = 800;
        screenHeight = 600;
    }
    s.Formfaktor = std::min(screenWidth / 800.0, screenHeight / 600.0);
    // Truncated, with a small allowance so that 1.8 * 100 gives 180 and not 179.
    s.FF1 = static_cast<int>(s.Formfaktor * 100.0 + 1e-9);

    s.C = std::clamp(wholeNumber(entry6).value_or(175), 100, 180);
    s.entry6 = QString::number(s.C);
    if (s.C < s.FF1)
        s.FF1 = s.C;

    if (const auto g = wholeNumber(entry7)) {
        // A negative increase would shrink the fonts to nothing; the fonts never go below
        // their design sizes.
        s.G = std::clamp(*g, 0, 2);
    } else {
        s.G = s.FF1 >= 153 ? 2 : (s.FF1 >= 133 ? 1 : 0);
    }
    s.entry7 = QString::number(s.G);

    s.Sgr1 = 8 + s.G;
    s.Sgr2 = 10 + s.G;
    s.Sgr3 = 12 + s.G;
    return s;
}

} // namespace korvo::core

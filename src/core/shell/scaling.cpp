#include "core/shell/scaling.h"

#include <algorithm>

namespace korvo::core {

ScreenScaling computeScaling(int screenWidth, int screenHeight, std::optional<int> maxScaling,
                             std::optional<int> fontIncrease)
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

    s.C = std::clamp(maxScaling.value_or(175), 100, 180);
    if (s.C < s.FF1)
        s.FF1 = s.C;

    if (fontIncrease) {
        // A negative increase would shrink the fonts to nothing; the fonts never go below
        // their design sizes.
        s.G = std::clamp(*fontIncrease, 0, 2);
    } else {
        s.G = s.FF1 >= 153 ? 2 : (s.FF1 >= 133 ? 1 : 0);
    }

    s.Sgr1 = 8 + s.G;
    s.Sgr2 = 10 + s.G;
    s.Sgr3 = 12 + s.G;
    return s;
}

} // namespace korvo::core

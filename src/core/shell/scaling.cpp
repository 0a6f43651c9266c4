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
    s.formFactor = std::min(screenWidth / 800.0, screenHeight / 600.0);
    // Truncated, with a small allowance so that 1.8 * 100 gives 180 and not 179.
    s.scalePercent = static_cast<int>(s.formFactor * 100.0 + 1e-9);

    s.maxScaling = std::clamp(maxScaling.value_or(175), 100, 180);
    if (s.maxScaling < s.scalePercent)
        s.scalePercent = s.maxScaling;

    if (fontIncrease) {
        // A negative increase would shrink the fonts to nothing; the fonts never go below
        // their design sizes.
        s.fontIncrease = std::clamp(*fontIncrease, 0, 2);
    } else {
        s.fontIncrease = s.scalePercent >= 153 ? 2 : (s.scalePercent >= 133 ? 1 : 0);
    }

    s.fontSizeSmall = 8 + s.fontIncrease;
    s.fontSizeMedium = 10 + s.fontIncrease;
    s.fontSizeLarge = 12 + s.fontIncrease;
    return s;
}

} // namespace korvo::core

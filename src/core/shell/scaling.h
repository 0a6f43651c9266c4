#pragma once

#include <optional>

namespace korvo::core {

// The screen scaling of the desktop program and the three font sizes that follow from it.
struct ScreenScaling
{
    double formFactor = 1.0; // screen size relative to 800 x 600
    int scalePercent = 100;  // scale percentage applied to the windows
    int maxScaling = 175;    // maximum scaling in effect, written back to the local settings
    int fontIncrease = 0;    // written back to the local settings
    int fontSizeSmall = 8;
    int fontSizeMedium = 10;
    int fontSizeLarge = 12;
};

// Works out the scaling for a screen of the given size from the local settings: the
// maximum scaling (none: 175; limited to 100..180) and the font increase (none: from the
// scaling; 0..2).
ScreenScaling computeScaling(int screenWidth, int screenHeight, std::optional<int> maxScaling,
                             std::optional<int> fontIncrease);

} // namespace korvo::core

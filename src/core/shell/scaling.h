#pragma once

#include <QString>

namespace korvo::core {

// The screen scaling of the desktop program and the three font sizes that follow from it.
struct ScreenScaling
{
    double Formfaktor = 1.0;  // screen size relative to 800 x 600
    int FF1 = 100;            // scale percentage applied to the windows
    int C = 175;              // maximum scaling in effect (local settings entry 6)
    int G = 0;                // font increase (local settings entry 7)
    int Sgr1 = 8;
    int Sgr2 = 10;
    int Sgr3 = 12;
    // Entries 6 and 7 as they are written back into the local settings.
    QString entry6;
    QString entry7;
};

// Works out the scaling for a screen of the given size from the local settings entries 6
// (maximum scaling, empty = 175, limited to 100..180) and 7 (font increase, empty = from
// the scaling, at most 2). An entry that is not a whole number counts as empty.
ScreenScaling computeScaling(int screenWidth, int screenHeight, const QString &entry6,
                             const QString &entry7);

} // namespace korvo::core

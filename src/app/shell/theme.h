#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

class QApplication;

namespace korvo::core {
class Session;
}

namespace korvo::app {

// Korvo's look: Fusion with a calm palette, fonts after the session's three font sizes, and the bundled
// symbolic icons drawn in the colour of the place where they appear.
namespace theme {

inline const QColor kSidebar{0x1f, 0x2a, 0x36};
inline const QColor kSidebarHover{0x2b, 0x3a, 0x4b};
inline const QColor kSidebarText{0xe3, 0xe9, 0xef};
inline const QColor kSidebarMuted{0x8a, 0x9b, 0xad};
// A pressed button and the separator line of the side bar.
inline const QColor kSidebarStrong{0x34, 0x47, 0x5c};
inline const QColor kAccent{0x2f, 0x7d, 0xc4};
inline const QColor kWindow{0xf3, 0xf5, 0xf7};
inline const QColor kText{0x1f, 0x2a, 0x36};
inline const QColor kBorder{0xd5, 0xdb, 0xe1};

// Style, palette and the application font (the medium font size) for the run.
void applyApplicationLook(QApplication &app, const core::Session &session);

// A bundled icon (":/korvo/icons/<name>.svg") drawn in color, with a dimmed disabled
// state; at most size pixels, or up to 48 when size is 0. Each size is drawn when it is
// first painted, so making icons costs nothing at start.
QIcon icon(const QString &name, const QColor &color, int size = 0);

// The same, with room right of the symbol so that a button's text does not touch it.
// Buttons show it at navIconSize(size).
QIcon navIcon(const QString &name, const QColor &color, int size);
QSize navIconSize(int symbolSize);

// Scales a design size in pixels (for an 800 x 600 screen) by the session's scale percentage.
int scaled(int pixels, const core::Session &session);

} // namespace theme
} // namespace korvo::app

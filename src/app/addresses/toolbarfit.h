#pragma once

class QToolBar;

namespace korvo::app {

// Keeps every button of a tool bar in view instead of behind the overflow arrow: when the
// buttons with their texts beside the icons are wider than the bar, the texts go under
// the icons, then the texts are shown alone, and when that is still too wide the icons
// alone (their hints still name them). Buttons without an icon, or shown as icons alone
// at the first call, stay as they are.
//
// The first call sets this up for the bar, which is fitted again whenever it is resized
// or shown; every call fits it at once (after the buttons' fonts were changed).
void fitToolBarButtons(QToolBar &bar);

} // namespace korvo::app

#pragma once

#include "app/cli/commandline.h"

namespace korvo::app {

// Runs a command of the command line that opens no window; returns the exit code.
// Command::Report paints pages and needs a QGuiApplication; the others a QCoreApplication.
int runBatch(const CommandLine &cl);

// Whether the command needs a QGuiApplication (fonts and painting).
bool needsGuiApplication(const CommandLine &cl);
// Before the QGuiApplication of a command without a window: with no display and no
// platform chosen, the offscreen platform, so that scheduled runs work on a server.
void useOffscreenPlatformWithoutDisplay();

} // namespace korvo::app

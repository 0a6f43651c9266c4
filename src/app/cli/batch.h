#pragma once

#include "app/cli/commandline.h"

namespace korvo::app {

// Runs a command of the command line that opens no window; returns the exit code.
int runBatch(const CommandLine &cl);

} // namespace korvo::app

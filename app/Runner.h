// Runner — builds the world for the options and runs the frame loop until the game quits
// or the asked game time has passed.
#pragma once

#include "app/CommandLine.h"

namespace app {

// The process exit status: 0 normally, 1 when the start scene does not load.
int run(const Options& options);
const char* versionText();

}  // namespace app

// Where this copy of the game and this user's files are.
#pragma once

#include "Desktop/App.h"
#include "Desktop/CommandLine.h"

namespace desktop {

// Both throw StartupError.
AppOptions LocateFiles(const CommandLine& line);
// The default file need not exist; one named on the command line must.
void LoadServiceSettings(const CommandLine& line);

}  // namespace desktop

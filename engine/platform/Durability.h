// Durability — makes what was just written to the data folder last.
//
// A desktop's files last once written, so this does nothing there. A web page's data folder
// lives in memory and is copied to the browser's IndexedDB when told; copies asked for while
// one runs are folded into one more after it. The page also copies it when it is hidden.
#pragma once

namespace engine {

// Called after every commit of the preference store and every file the game writes.
void keepDataFolder();

}  // namespace engine

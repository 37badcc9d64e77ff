// DataFolder — where the game keeps its preferences and the files it writes.
//
// `--data DIR` sets it explicitly; otherwise it is $XDG_DATA_HOME/tovendale, or
// $HOME/.local/share/tovendale when XDG_DATA_HOME is unset or not absolute.
// Used from the main thread.
#pragma once

#include <filesystem>

namespace engine {

// The data folder as an absolute path; created on first use when missing.
std::filesystem::path dataFolder();
// Uses `folder` from now on (made absolute, created when missing); an empty path goes back to the default.
void setDataFolder(std::filesystem::path folder);

}  // namespace engine

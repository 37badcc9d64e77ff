/*
 * Finds the data folder, creates it and remembers it. The first dataFolder() call picks the
 * default from the environment and passes it through prepared(); later calls return the stored
 * path until setDataFolder() replaces or clears it.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& chosenFolder() {
  static std::optional<fs::path> folder;
  return folder;
}

// Unset, empty and relative values all give an empty path, so the caller moves on to its next
// choice.
fs::path absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  fs::path path(value);
  return path.is_absolute() ? path : fs::path();
}

fs::path defaultFolder() {
  if (fs::path xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "tovendale";
  if (fs::path home = absoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "tovendale";
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  logError("data", "neither XDG_DATA_HOME nor HOME is set; keeping data in " + (here / "tovendale-data").string());
  return here / "tovendale-data";
}

fs::path prepared(fs::path folder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(folder, ec);
  if (!ec) folder = absolute.lexically_normal();
  // Normalising keeps a trailing slash: \"/a/b/\" becomes \"/a/b\" here, while \"/\" has no
  // relative part and stays.
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  fs::create_directories(folder, ec);
  // A failure is only logged; the path is still returned, and writes into it will report their own
  // errors.
  if (ec) logError("data", "cannot create data folder " + folder.string() + ": " + ec.message());
  return folder;
}

}  // namespace

fs::path dataFolder() {
  auto& folder = chosenFolder();
  if (!folder) folder = prepared(defaultFolder());
  return *folder;
}

void setDataFolder(fs::path folder) {
  if (folder.empty()) {
    // The next dataFolder() call reads the environment again.
    chosenFolder().reset();
    return;
  }
  chosenFolder() = prepared(std::move(folder));
}

}  // namespace engine

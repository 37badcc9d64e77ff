#include "engine/core/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<ContentFile> readJsonFolder(const fs::path& folder, const std::string& prefix) {
  std::vector<ContentFile> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out.push_back({prefix + "/" + f.filename().string(), text.str()});
  }
  return out;
}

fs::path currentContentDir() {
  if (World::exists()) return World::current().contentDir();
  return fs::path(TOVENDALE_SOURCE_DIR) / "content";
}

}  // namespace engine

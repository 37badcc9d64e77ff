// NamedPaths — the lists of points that path tweens follow, from content/paths/*.json.
// Each file maps names to points in world units (or parent units for "islocal" tweens):
//   { "star_path1": [[-10, 2], [-4, 3.5], [2, 1.5], [10, 3]] }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NamedPaths {
 public:
  // The paths of a content folder, read once (bad files are logged and skipped).
  static NamedPaths& forContent(const std::filesystem::path& contentDir);
  // The paths of the current world's content folder.
  static NamedPaths& current();

  // Adds the paths of one JSON text; `source` names it in messages. Returns paths added.
  size_t addText(std::string_view source, std::string_view jsonText);
  // The points of a path, or nullptr.
  const std::vector<Vec3>* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // Adds every descriptor file of `folder` (perContentFolder calls it once).
  void loadFolder(const std::filesystem::path& folder);

 private:
  std::map<std::string, std::vector<Vec3>, std::less<>> paths_;
};

}  // namespace engine

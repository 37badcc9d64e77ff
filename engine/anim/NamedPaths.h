// NamedPaths — the lists of points that path tweens follow, from content/paths/*.json.
// Each file maps names to points in world units (or parent units for "islocal" tweens):
//   { "star_path1": [[-10, 2], [-4, 3.5], [2, 1.5], [10, 3]] }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentFiles.h"
#include "engine/core/Math.h"

namespace engine {

// Bad files and paths are logged and skipped.
class NamedPaths : public ContentLibrary<NamedPaths> {
 public:
  static constexpr const char* kFolder = "paths";
  static constexpr const char* kLogTag = "anim";

  // Adds the paths of one descriptor; returns the paths added.
  size_t addJson(const std::string& source, const Json& document);
  // The points of a path, or nullptr.
  const std::vector<Vec3>* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::vector<Vec3>, std::less<>> paths_;
};

}  // namespace engine

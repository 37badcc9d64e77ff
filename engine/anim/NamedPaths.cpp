/*
 * Stores lists of points by name. A path is checked as a whole before it is stored, so one bad
 * point leaves it out and an earlier path of that name stays. find returns a pointer into the map,
 * which later additions do not move, but loading the same name again changes the points behind it.
 */
#include "engine/anim/NamedPaths.h"

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

[[maybe_unused]] const bool kPathKindRegistered =
    (assets::registerKind("path", [](std::string_view name) { return NamedPaths::current().find(name) != nullptr; }),
     true);

bool readPoint(const Json& j, Vec3& out) {
  float a[3] = {0, 0, 0};
  if (!detail::readVector(j, a, 2, 3)) return false;
  out = {a[0], a[1], a[2]};
  return true;
}

}  // namespace

size_t NamedPaths::addJson(const std::string& source, const Json& j) {
  if (!j.is_object()) {
    logError("anim", source + ": expected an object of named paths");
    return 0;
  }
  size_t added = 0;
  for (auto& [name, list] : j.items()) {
    std::vector<Vec3> points;
    // An empty list is refused, so a stored path has at least one point.
    bool ok = list.is_array() && !list.empty();
    for (size_t i = 0; ok && i < list.size(); ++i) ok = readPoint(list[i], points.emplace_back());
    if (!ok) {
      logError("anim", source + ": path '" + name + "' must be a list of [x, y] points");
      continue;
    }
    paths_[name] = std::move(points);
    ++added;
  }
  return added;
}

const std::vector<Vec3>* NamedPaths::find(std::string_view name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : &it->second;
}

std::vector<std::string> NamedPaths::names() const {
  std::vector<std::string> out;
  for (auto& [n, p] : paths_) out.push_back(n);
  return out;
}

}  // namespace engine

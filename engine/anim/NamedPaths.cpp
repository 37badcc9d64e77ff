#include "engine/anim/NamedPaths.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {
namespace fs = std::filesystem;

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

NamedPaths& NamedPaths::forContent(const fs::path& contentDir) {
  return perContentFolder<NamedPaths>(contentDir, "paths");
}

NamedPaths& NamedPaths::current() { return forContent(currentContentDir()); }

void NamedPaths::loadFolder(const fs::path& folder) {
  for (const ContentFile& f : readJsonFolder(folder, "paths")) addText(f.name, f.text);
}

size_t NamedPaths::addText(std::string_view source, std::string_view jsonText) {
  Json j;
  try {
    j = Json::parse(jsonText, nullptr, true, true);
  } catch (const std::exception& e) {
    logError("anim", std::string(source) + ": not valid JSON: " + e.what());
    return 0;
  }
  if (!j.is_object()) {
    logError("anim", std::string(source) + ": expected an object of named paths");
    return 0;
  }
  size_t added = 0;
  for (auto& [name, list] : j.items()) {
    std::vector<Vec3> points;
    bool ok = list.is_array() && !list.empty();
    for (size_t i = 0; ok && i < list.size(); ++i) ok = readPoint(list[i], points.emplace_back());
    if (!ok) {
      logError("anim", std::string(source) + ": path '" + name + "' must be a list of [x, y] points");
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

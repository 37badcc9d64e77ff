// Scene files → objects. Internal to the engine core.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

class World;

// A scene file read and expanded (templates merged in), ready to build.
struct SceneData {
  std::string name;
  std::string file;
  Json objects = Json::array();
  std::vector<std::string> errors;
};

// Reads content/scenes/<name>.json and expands its templates; `progress` goes 0..1.
std::shared_ptr<SceneData> readSceneFile(const std::filesystem::path& contentDir, const std::string& name,
                                         std::atomic<float>* progress = nullptr);
// Expands the templates of an in-memory scene ({"objects": [...]}) or object list.
std::shared_ptr<SceneData> expandSceneJson(const std::filesystem::path& contentDir, const Json& scene,
                                           std::string file);
// Reads and expands one template file (content/templates/<name>.json) as an object.
Json readTemplateJson(const std::filesystem::path& contentDir, const std::string& name,
                      std::vector<std::string>& errors);

// The keys of an object entry that are not component types.
bool isReservedKey(std::string_view key);

class SceneBuilder {
 public:
  // `pool` set: build template objects (no world) owned by it.
  SceneBuilder(World& world, std::string file, std::vector<std::unique_ptr<GameObject>>* pool = nullptr);
  // Builds the objects of `list` (an array of object entries) under `parent`.
  std::vector<GameObject*> build(const Json& list, Transform* parent = nullptr);
  std::vector<std::string>& errors() { return errors_; }
  // Every object built, parents before children.
  const std::vector<GameObject*>& built() const { return built_; }

 private:
  class Context;
  GameObject* buildObject(const Json& entry, Transform* parent, Context& ctx);
  void readTransform(GameObject& go, const Json& entry, Context& ctx);
  void readText(const Json& entry, const char* key, std::string& out, Context& ctx);
  void readComponent(GameObject& go, const std::string& type, const Json& fields, Context& ctx);

  World& world_;
  std::string file_;
  std::vector<std::unique_ptr<GameObject>>* pool_;
  std::vector<std::string> errors_;
  std::vector<GameObject*> built_;
  // Origins given so far: two siblings of one name (a template's default name, say) get
  // distinct ones, "Boy" and "Boy#2", so that a remembered layout puts each back on its own.
  std::set<std::string, std::less<>> origins_;
  std::string uniqueOrigin(const GameObject& go);
};

}  // namespace engine

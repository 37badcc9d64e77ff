// The world's scenes: the build list, templates, loading now and in the background.
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <future>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/detail/SceneBuilder.h"
#include "engine/core/detail/WorldParts.h"

namespace engine {
namespace fs = std::filesystem;

// What a load carries until its scene is activated: the future delivers the scene, and ready()
// moves it into data.
struct SceneLoad::State {
  std::string name;
  int index;
  std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>(0);
  std::future<std::shared_ptr<SceneData>> future;
  std::shared_ptr<SceneData> data;
  // Does not wait for a background read that is still running. A deferred read reports deferred,
  // not timeout, so get() does the whole read here on the caller's thread. get() also empties the
  // future, so later calls rely on data.
  bool ready() {
    if (!data && future.valid() && future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
      data = future.get();
    return data != nullptr;
  }
};

float SceneLoad::progress() const {
  if (activated_) return 1.0f;
  // Stays below 0.9 until the scene is in: a counter at 1.0 still gives 0.9 * 0.99 = 0.891, a
  // ready scene gives 0.9, and 1.0 is left for activation.
  return 0.9f * (state_->ready() ? 1.0f : std::min(state_->progress->load(), 0.99f));
}

std::vector<std::string> detail::readBuildList(const fs::path& dir) {
  // A content folder without scenes (a test's sprites-only folder) has an empty build list.
  if (!fs::exists(dir / "scenes" / "index.json")) return {};
  std::string error;
  auto j = readContentJson(dir / "scenes" / "index.json", "scenes/index.json", error);
  if (!j) {
    logError("scene", error);
    return {};
  }
  // The list may be the file's top level or sit under "scenes" in an object.
  const Json& list = j->is_object() ? (*j)["scenes"] : *j;
  std::vector<std::string> out;
  for (const Json& n : list) {
    // A null entry keeps the index of a place that is not built yet.
    if (n.is_null() || n.is_string()) out.push_back(n.is_null() ? std::string() : n.get<std::string>());
    else logError("scene", "scenes/index.json: entry " + std::to_string(out.size()) + " must be a scene name or null");
  }
  return out;
}

// Looks only at templates already built. An exact key wins, even when its build failed and left
// null; otherwise the root's own name decides, and a name shared by two roots gives null rather
// than an arbitrary one.
GameObject* World::loadedTemplate(std::string_view name) const {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  GameObject* found = nullptr;
  for (const auto& [key, root] : templates_) {
    if (!root || root->name != name) continue;
    if (found) return nullptr;
    found = root;
  }
  return found;
}

// Builds a template on first use and caches it. The cache entry is written only after the build,
// so templatesBuilding_ is what catches a template that asks for itself meanwhile: a refers to b,
// b to a, and the logged chain reads a, b, a.
GameObject* World::templateObject(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  std::string n(name);
  if (std::find(templatesBuilding_.begin(), templatesBuilding_.end(), n) != templatesBuilding_.end()) {
    std::string chain;
    for (const std::string& t : templatesBuilding_) chain += "templates/" + t + ".json -> ";
    logError("scene", "template '" + n + "' refers back to itself through \"$\" references: " + chain + "templates/" +
                          n + ".json");
    return nullptr;
  }
  std::vector<std::string> errors;
  Json j = readTemplateJson(config_.contentDir, n, errors);
  GameObject* root = nullptr;
  if (errors.empty()) {
    templatesBuilding_.push_back(n);
    SceneBuilder b(*this, "templates/" + n + ".json", &templatePool_);
    root = b.build(Json::array({j})).front();
    templatesBuilding_.pop_back();
    errors = b.errors();
  }
  for (auto& e : errors) logError("scene", e);
  // A failed read is cached as null too, so its errors are logged once and not on each request. A
  // root built with errors is kept.
  templates_[n] = root;
  return root;
}

// --- Scenes -----------------------------------------------------------------------

int World::buildIndexOf(std::string_view name) const {
  // Places not built yet are empty strings in the list; without this test an empty name would
  // match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return int(i);
  return -1;
}

std::optional<std::string> World::sceneNameOf(int index) const {
  if (index < 0 || index >= int(buildList_.size()) || buildList_[index].empty()) return std::nullopt;
  return buildList_[index];
}

// Only records the request; applySceneChange() carries it out. A second call before then replaces
// the first. A scene outside the build list gets index -1 and can still be loaded.
void World::loadScene(std::string_view name) {
  pending_ = std::make_unique<Pending>(Pending{std::string(name), buildIndexOf(name)});
}

void World::loadScene(int buildIndex) {
  auto name = sceneNameOf(buildIndex);
  if (!name) {
    logError("scene", "no scene with build index " + std::to_string(buildIndex));
    return;
  }
  loadScene(*name);
}

std::shared_ptr<SceneData> World::readScene(const std::string& name) const {
  return readSceneFile(config_.contentDir, name);
}

// Builds the scene's objects into the world and returns the errors. Data that came with errors
// builds nothing.
std::vector<std::string> World::buildInto(const SceneData& data) {
  std::vector<std::string> errors = data.errors;
  if (!errors.empty()) return errors;
  SceneBuilder b(*this, data.file);
  auto top = b.build(data.objects);
  adopt(b.built(), top);
  errors = b.errors();
  for (auto& s : systems_)
    if (std::string why = s->sceneRefusal(b.built()); !why.empty()) errors.push_back(data.file + ": " + why);
  // Only a system's refusal makes the list longer than the builder's own, and only that takes the
  // new objects out again. Builder errors alone leave in place whatever could be built.
  if (errors.size() > b.errors().size()) {
    for (GameObject* go : top) destroy(go);
    destroyPending();
  }
  return errors;
}

// Throws in two different states: on unreadable data the old scene is untouched, while after a
// build error the world is already on the new scene with the objects that were built.
void World::replaceScene(const std::string& name, int index, const std::shared_ptr<SceneData>& data) {
  // A scene that cannot even be read leaves the child where it is, on a scene that works.
  if (!data->errors.empty()) {
    for (auto& e : data->errors) logError("scene", e);
    if (!sceneName_.empty()) logError("scene", "cannot change to '" + name + "'; staying on '" + sceneName_ + "'");
    throw std::runtime_error(data->errors.front());
  }
  // Systems hear of the unloading while the old scene's objects still exist.
  for (auto& s : systems_) s->sceneUnloading();
  for (GameObject* r : roots())
    if (!r->persistent_) destroy(r);
  destroyPending();
  // Timers without a live owner are only flagged. Taking them out here would upset the heap order;
  // runTimers() drops them when they come due.
  for (auto& t : timers_)
    if (!t->owner) t->cancelled = true;
  sceneName_ = name;
  sceneIndex_ = index;
  logging::setGameTime(time_.time);
  log("scene: " + name);
  auto errors = buildInto(*data);
  for (auto& e : errors) logError("scene", e);
  if (!errors.empty()) throw std::runtime_error(errors.front());
}

// Changes scene during the call, dropping any queued request so that it cannot replace this scene
// later. Errors reach the caller as an exception, unlike in applySceneChange().
void World::loadSceneNow(std::string_view name) {
  pending_.reset();
  std::string n(name);
  replaceScene(n, buildIndexOf(n), readScene(n));
}

// Makes at most one async activation per call, then the queued loadScene() if there is one. With
// two loads ready, the first is activated now and the second on the next call.
void World::applySceneChange() {
  for (auto& load : loads_) {
    if (load->activated_ || !load->allowSceneActivation || !load->state_->ready()) continue;
    // Set before the attempt, so a load that fails is not tried again; it is marked failed and
    // dropped from the list below.
    load->activated_ = true;
    auto data = load->state_->data;
    try {
      replaceScene(load->state_->name, load->state_->index, data);
    } catch (const std::exception&) {
      load->failed_ = true;
    }
    // An activated load overrides a queued loadScene(), which would otherwise replace the new
    // scene at once.
    pending_.reset();
    break;
  }
  // A held load nobody holds any more (its loading screen was left with the back key) can
  // never be released: it goes, with the scene it read, instead of staying for the run.
  loads_.erase(
      std::remove_if(loads_.begin(), loads_.end(),
                     [](auto& l) { return l->activated_ || (l.use_count() == 1 && !l->allowSceneActivation); }),
      loads_.end());
  if (!pending_) return;
  // Copied and cleared first, so that a loadScene() made during the replacement stays queued for
  // the next call.
  Pending p = *pending_;
  pending_.reset();
  try {
    replaceScene(p.name, p.index, readScene(p.name));
  } catch (const std::exception&) {
    // the errors are logged; the objects that could be built stay
  }
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->state_ = std::make_shared<SceneLoad::State>();
  auto state = load->state_;
  state->name = std::string(name);
  state->index = buildIndexOf(name);
  fs::path dir = config_.contentDir;
  std::string n = state->name;
  // The reader shares only the progress counter: if it held the whole state, an abandoned
  // load would be released on the reader's own thread and nothing would wait for it.
  auto progress = state->progress;
  // Without background loads the read is put off until something calls ready(), which progress()
  // does too.
  auto launch = config_.backgroundLoads ? std::launch::async : std::launch::deferred;
  state->future = std::async(launch, [dir, n, progress] { return readSceneFile(dir, n, progress.get()); });
  loads_.push_back(load);
  return load;
}

// A bad index still returns a load, never null. It is already activated and failed, so progress()
// gives 1 and a loop waiting on it ends; it never enters loads_.
std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
  auto name = sceneNameOf(buildIndex);
  if (!name) {
    logError("scene", "no scene with build index " + std::to_string(buildIndex));
    auto load = std::make_shared<SceneLoad>();
    load->state_ = std::make_shared<SceneLoad::State>();
    load->state_->data = std::make_shared<SceneData>();
    load->failed_ = true;
    load->activated_ = true;
    return load;
  }
  return loadSceneAsync(*name);
}

void World::unloadUnusedAssets() {
  for (auto& s : systems_) s->releaseUnusedAssets();
}

// Adds to the current scene without unloading anything. Errors are logged and returned, not
// thrown.
std::vector<std::string> World::addObjects(const Json& sceneJson, std::string_view sourceName) {
  auto data = expandSceneJson(config_.contentDir, sceneJson, std::string(sourceName));
  auto errors = buildInto(*data);
  for (auto& e : errors) logError("scene", e);
  return errors;
}

}  // namespace engine

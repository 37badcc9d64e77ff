#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <future>
#include <unordered_set>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/detail/SceneBuilder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

World* gCurrent = nullptr;

std::vector<std::function<std::unique_ptr<System>()>>& systemFactories() {
  static std::vector<std::function<std::unique_ptr<System>()>> f;
  return f;
}

std::vector<std::string> readBuildList(const fs::path& dir) {
  // A content folder without scenes (a test's sprites-only folder) has an empty build list.
  if (!fs::exists(dir / "scenes" / "index.json")) return {};
  std::string error;
  auto j = readContentJson(dir / "scenes" / "index.json", "scenes/index.json", error);
  if (!j) {
    logError("scene", error);
    return {};
  }
  const Json& list = j->is_object() ? (*j)["scenes"] : *j;
  std::vector<std::string> out;
  for (const Json& n : list) {
    // A null entry keeps the index of a place that is not built yet.
    if (n.is_null() || n.is_string()) out.push_back(n.is_null() ? std::string() : n.get<std::string>());
    else logError("scene", "scenes/index.json: entry " + std::to_string(out.size()) + " must be a scene name or null");
  }
  return out;
}

}  // namespace

namespace detail {
void registerSystemFactory(std::function<std::unique_ptr<System>()> make) {
  systemFactories().push_back(std::move(make));
}
}  // namespace detail

struct World::TimerCall {
  double due;
  unsigned long long seq;
  Ref<Behaviour> owner;
  const Behaviour* ownerPtr;
  std::string key;
  float repeat;
  std::function<void()> fn;
  bool cancelled = false;
};

struct World::Pending {
  std::string name;
  int index;
};

struct SceneLoad::State {
  std::string name;
  int index;
  std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>(0);
  std::future<std::shared_ptr<SceneData>> future;
  std::shared_ptr<SceneData> data;
  bool ready() {
    if (!data && future.valid() && future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
      data = future.get();
    return data != nullptr;
  }
};

float SceneLoad::progress() const {
  if (activated_) return 1.0f;
  return 0.9f * (state_->ready() ? 1.0f : std::min(state_->progress->load(), 0.99f));
}

// --- World lifetime ---------------------------------------------------------------

World::World(WorldConfig config) : config_(std::move(config)), random_(config_.seed) {
  if (config_.contentDir.empty()) config_.contentDir = defaultContentDir();
  buildList_ = readBuildList(config_.contentDir);
  gCurrent = this;
  for (auto& make : systemFactories()) {
    systems_.push_back(make());
    systems_.back()->world_ = this;
  }
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

World::~World() {
  for (GameObject* r : roots()) destroy(r);
  destroyPending();
  timers_.clear();
  systems_.clear();
  templatePool_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
  assert(gCurrent && "no world exists");
  return *gCurrent;
}

bool World::exists() { return gCurrent != nullptr; }

// --- The frame --------------------------------------------------------------------

void World::frame(float seconds) {
  gCurrent = this;
  time_.deltaTime = seconds;
  time_.time += seconds;
  time_.frameCount++;
  logging::setGameTime(time_.time);

  applySceneChange();
  runStarts();
  fixedAccumulator_ += seconds;
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    runHook(HookFixedUpdate, "fixedUpdate", &Component::fixedUpdate);
    for (auto& s : systems_) s->fixedStep(time_.fixedDeltaTime);
  }
  for (auto& s : systems_) s->input();
  runHook(HookUpdate, "update", &Component::update);
  runTimers();
  runRoutines(RoutinePhase::Update);
  for (auto& s : systems_) s->animate(seconds);
  runHook(HookLateUpdate, "lateUpdate", &Component::lateUpdate);
  for (auto& s : systems_) s->render();
  runRoutines(RoutinePhase::EndOfFrame);
  destroyPending();
  for (auto& s : systems_) s->frameEnd();
}

void World::dispatch(Component& c, const char* hookName, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    logError("hook", c.type().name + "." + hookName + " on '" + c.gameObject().path() + "': " + e.what());
  }
}

void World::runStarts() {
  // A component created during a start waits for the next frame's pass.
  auto batch = std::move(toStart_);
  toStart_.clear();
  for (Component* c : batch) {
    if (!c || c->started_ || c->destroyRequested()) continue;
    if (!c->isActiveAndEnabled()) continue;
    c->started_ = true;
    if (c->type_->hooks & HookStart) dispatch(*c, "start", [c] { c->start(); });
  }
}

void World::runHook(uint32_t bit, const char* name, void (Component::*hook)()) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!(c->type_->hooks & bit) || !c->started_ || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    try {
      (c->*hook)();
    } catch (const std::exception& e) {
      logError("hook", c->type().name + "." + name + " on '" + c->gameObject().path() + "': " + e.what());
    }
  }
}

// --- Lifecycle --------------------------------------------------------------------

void World::notifyActiveChanged(GameObject& go, bool nowActive) {
  if (!go.inScene_) return;
  std::vector<Component*> comps;
  for (auto& c : go.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyRequested()) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        if (c->type_->hooks & HookAwake) dispatch(*c, "awake", [c] { c->awake(); });
      }
      // awake may have deactivated the object again
      if (c->enabled_ && go.activeInHierarchy_ && !c->enableNotified_) enableHooks(*c);
    } else {
      if (c->enableNotified_) disableHooks(*c);
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllRoutines();
    }
  }
}

void World::enableHooks(Component& c) {
  c.enableNotified_ = true;
  if (c.type_->hooks & HookOnEnable) dispatch(c, "onEnable", [&c] { c.onEnable(); });
  if (!c.started_) toStart_.push_back(&c);
}

void World::disableHooks(Component& c) {
  c.enableNotified_ = false;
  if (c.type_->hooks & HookOnDisable) dispatch(c, "onDisable", [&c] { c.onDisable(); });
}

void World::componentEnabledChanged(Component& c) {
  if (!c.gameObject().activeInHierarchy() || !c.awoken_) return;
  if (c.enabled_ && !c.enableNotified_) enableHooks(c);
  else if (!c.enabled_ && c.enableNotified_) disableHooks(c);
}

void World::index(Component& c) {
  c.sequence_ = ++componentSequence_;
  components_.push_back(&c);
  byType_[std::type_index(typeid(c))].push_back(&c);
}

void World::componentAdded(Component& c) {
  index(c);
  GameObject& go = c.gameObject();
  if (!go.activeInHierarchy()) return;
  c.awoken_ = true;
  if (c.type_->hooks & HookAwake) dispatch(c, "awake", [&c] { c.awake(); });
  if (c.enabled_ && go.activeInHierarchy() && !c.enableNotified_) enableHooks(c);
}

GameObject* World::newObject() {
  owned_.push_back(std::unique_ptr<GameObject>(new GameObject(this)));
  order_.push_back(owned_.back().get());
  return order_.back();
}

void World::adopt(const std::vector<GameObject*>& built, const std::vector<GameObject*>& top) {
  for (GameObject* go : built) {
    go->inScene_ = true;
    for (auto& c : go->components_)
      if (c.get() != go->transform_) index(*c);
  }
  for (GameObject* go : top) {
    Transform* p = go->transform().parent();
    go->refreshActive(p ? p->gameObject().activeInHierarchy() : true);
  }
}

GameObject* World::createObject(std::string name, Transform* parent) {
  GameObject* go = newObject();
  go->name = std::move(name);
  go->tag = "Untagged";
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  adopt({go}, {go});
  return go;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent) {
  RemapTable remap;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& src, Transform* under) {
    GameObject* go = newObject();
    go->name = src.name;
    go->tag = src.tag;
    go->activeSelf_ = src.activeSelf_;
    Transform &t = *go->transform_, &s = *src.transform_;
    t.localPosition_ = s.localPosition_;
    t.localRotation_ = s.localRotation_;
    t.localScale_ = s.localScale_;
    t.size_ = s.size_;
    t.pivot_ = s.pivot_;
    t.hasRect_ = s.hasRect_;
    if (under) {
      t.parent_ = under;
      under->children_.push_back(&t);
    }
    remap.add(&src, go);
    remap.add(src.transform_, go->transform_);
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component& sc = *src.components_[i];
      Component* dc = go->attach(sc.type_->create(), *sc.type_);
      dc->enabled_ = sc.enabled_;
      remap.add(&sc, dc);
    }
    pairs.push_back({&src, go});
    for (Transform* child : s.children_) copy(child->gameObject(), &t);
    return go;
  };
  GameObject* root = copy(original, parent);
  std::vector<GameObject*> built;
  for (auto& [src, dst] : pairs) {
    built.push_back(dst);
    for (size_t i = 1; i < src->components_.size(); ++i)
      for (const FieldDesc& f : src->components_[i]->type_->fields)
        f.copy(*dst->components_[i], *src->components_[i], remap);
  }
  adopt(built, {root});
  return root;
}

void World::dontDestroyOnLoad(GameObject& object) { object.transform().root()->gameObject().persistent_ = true; }

// --- Destruction ------------------------------------------------------------------

void World::destroy(Object* target) {
  if (!target || target->destroyRequested_) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->isTemplate()) return;
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
      g.destroyRequested_ = true;
      for (Transform* c : g.transform_->children_) mark(c->gameObject());
    };
    mark(*go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c == &c->gameObject().transform() || c->gameObject().isTemplate()) return;
    c->destroyRequested_ = true;
  }
  toDestroy_.push_back(target);
}

void World::destroyPending() {
  std::unordered_set<const GameObject*> goneObjects;
  std::unordered_set<const Component*> goneComponents;
  auto finalHooks = [&](Component& c) {
    if (c.enableNotified_) disableHooks(c);
    if (c.awoken_ && (c.type_->hooks & HookOnDestroy)) dispatch(c, "onDestroy", [&c] { c.onDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      b->stopAllRoutines();
      cancelCalls(*b, nullptr);
    }
    for (auto& s : systems_) s->componentDestroyed(c);
    goneComponents.insert(&c);
  };
  for (int round = 0; round < 16 && !toDestroy_.empty(); ++round) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (Object* o : batch) {
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (goneObjects.count(go)) continue;
        std::vector<GameObject*> subtree;
        std::function<void(GameObject&)> collect = [&](GameObject& g) {
          subtree.push_back(&g);
          for (Transform* c : g.transform_->children_) collect(c->gameObject());
        };
        collect(*go);
        for (GameObject* g : subtree) {
          for (auto& c : g->components_)
            if (!goneComponents.count(c.get())) finalHooks(*c);
          goneObjects.insert(g);
        }
        go->transform_->detachFromParent();
      } else {
        auto* c = static_cast<Component*>(o);
        if (goneComponents.count(c) || goneObjects.count(&c->gameObject())) continue;
        finalHooks(*c);
      }
    }
  }
  if (goneComponents.empty() && goneObjects.empty()) return;
  auto gone = [&](Component* c) { return goneComponents.count(c) > 0; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
  for (auto& [type, list] : byType_) std::erase_if(list, gone);
  // Made and destroyed before the next frame's starts: never started, and never touched again.
  std::erase_if(toStart_, gone);
  for (GameObject* go : order_) {
    if (goneObjects.count(go)) continue;
    auto& cs = go->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [&](auto& c) { return goneComponents.count(c.get()) > 0; }),
             cs.end());
  }
  order_.erase(std::remove_if(order_.begin(), order_.end(), [&](GameObject* g) { return goneObjects.count(g) > 0; }),
               order_.end());
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](auto& g) { return goneObjects.count(g.get()) > 0; }),
               owned_.end());
}

// --- Timer calls and routines -----------------------------------------------------

namespace {
struct Later {
  template <class T>
  bool operator()(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) const {
    return a->due != b->due ? a->due > b->due : a->seq > b->seq;
  }
};
}  // namespace

void World::scheduleCall(Behaviour& owner, std::string key, double dueSeconds, float repeat, std::function<void()> fn) {
  timers_.push_back(std::unique_ptr<TimerCall>(
      new TimerCall{dueSeconds, timerSeq_++, Ref<Behaviour>(&owner), &owner, std::move(key), repeat, std::move(fn)}));
  std::push_heap(timers_.begin(), timers_.end(), Later{});
}

void World::cancelCalls(const Behaviour& owner, const std::string* key) {
  for (auto& t : timers_)
    if (t->ownerPtr == &owner && (!key || t->key == *key)) t->cancelled = true;
}

bool World::hasCall(const Behaviour& owner, const std::string& key) const {
  for (auto& t : timers_)
    if (!t->cancelled && t->ownerPtr == &owner && t->key == key && t->owner) return true;
  return false;
}

void World::runTimers() {
  unsigned long long seqLimit = timerSeq_;
  while (!timers_.empty() && timers_.front()->due <= time_.time + 1e-7 && timers_.front()->seq < seqLimit) {
    std::pop_heap(timers_.begin(), timers_.end(), Later{});
    std::unique_ptr<TimerCall> t = std::move(timers_.back());
    timers_.pop_back();
    Behaviour* b = t->owner.get();
    if (t->cancelled || !b || b->destroyRequested()) continue;
    dispatch(*b, ("timer call " + t->key).c_str(), t->fn);
    if (t->repeat > 0 && !t->cancelled) {
      t->due += t->repeat;
      t->seq = timerSeq_++;
      timers_.push_back(std::move(t));
      std::push_heap(timers_.begin(), timers_.end(), Later{});
    }
  }
}

void World::routinesStarted(Behaviour& b) { routineOwners_.push_back(Ref<Behaviour>(&b)); }

void World::runRoutines(RoutinePhase phase) {
  size_t n = routineOwners_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = routineOwners_[i].get(); b && b->runningRoutines()) b->stepRoutines(phase);
  routineOwners_.erase(std::remove_if(routineOwners_.begin(), routineOwners_.end(),
                                      [](const Ref<Behaviour>& r) { return !r || !r->runningRoutines(); }),
                       routineOwners_.end());
}

// --- Lookups ----------------------------------------------------------------------

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (GameObject* go : order_)
    if (!go->transform().parent() && go->inScene_) out.push_back(go);
  return out;
}

GameObject* World::find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    size_t slash = name.find('/');
    for (GameObject* r : roots()) {
      if (r->name != name.substr(0, slash) || !r->activeInHierarchy()) continue;
      Transform* t = r->transform().find(name.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
  }
  for (GameObject* go : order_)
    if (go->name == name && go->activeInHierarchy() && !go->destroyRequested()) return go;
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* go : order_)
    if (go->tag == tag && go->activeInHierarchy() && !go->destroyRequested()) return go;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* go : order_)
    if (go->tag == tag && go->activeInHierarchy() && !go->destroyRequested()) out.push_back(go);
  return out;
}

GameObject* World::templateObject(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  std::vector<std::string> errors;
  std::string n(name);
  Json j = readTemplateJson(config_.contentDir, n, errors);
  GameObject* root = nullptr;
  if (errors.empty()) {
    SceneBuilder b(*this, "templates/" + n + ".json", &templatePool_);
    root = b.build(Json::array({j})).front();
    errors = b.errors();
  }
  for (auto& e : errors) logError("scene", e);
  templates_[n] = root;
  return root;
}

// --- Scenes -----------------------------------------------------------------------

int World::buildIndexOf(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return int(i);
  return -1;
}

std::optional<std::string> World::sceneNameOf(int index) const {
  if (index < 0 || index >= int(buildList_.size()) || buildList_[index].empty()) return std::nullopt;
  return buildList_[index];
}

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

std::vector<std::string> World::buildInto(const SceneData& data) {
  std::vector<std::string> errors = data.errors;
  if (!errors.empty()) return errors;
  SceneBuilder b(*this, data.file);
  auto top = b.build(data.objects);
  adopt(b.built(), top);
  errors = b.errors();
  return errors;
}

void World::replaceScene(const std::string& name, int index, std::shared_ptr<SceneData> data) {
  for (auto& s : systems_) s->sceneUnloading();
  for (GameObject* r : roots())
    if (!r->persistent_) destroy(r);
  destroyPending();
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

void World::loadSceneNow(std::string_view name) {
  pending_.reset();
  std::string n(name);
  replaceScene(n, buildIndexOf(n), readScene(n));
}

void World::applySceneChange() {
  for (auto& load : loads_) {
    if (load->activated_ || !load->allowSceneActivation || !load->state_->ready()) continue;
    load->activated_ = true;
    auto data = load->state_->data;
    try {
      replaceScene(load->state_->name, load->state_->index, data);
    } catch (const std::exception&) {
      load->failed_ = true;
    }
    pending_.reset();
    break;
  }
  loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [](auto& l) { return l->activated_; }), loads_.end());
  if (!pending_) return;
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
  auto launch = config_.backgroundLoads ? std::launch::async : std::launch::deferred;
  state->future = std::async(launch, [dir, n, progress] { return readSceneFile(dir, n, progress.get()); });
  loads_.push_back(load);
  return load;
}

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

std::vector<std::string> World::addObjects(const Json& sceneJson, std::string_view sourceName) {
  auto data = expandSceneJson(config_.contentDir, sceneJson, std::string(sourceName));
  auto errors = buildInto(*data);
  for (auto& e : errors) logError("scene", e);
  return errors;
}

}  // namespace engine

namespace engine {
const Time& time() { return World::current().time(); }
Random& random() { return World::current().random(); }
}  // namespace engine

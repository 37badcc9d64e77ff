/*
 * Runs a world from construction to teardown: it makes the registered systems, drives them and the
 * component hooks through each frame, and answers lookups by name, path or tag. Every frame goes
 * through the start queue and the per-hook component lists, which other World methods fill as
 * components are enabled and indexed. Destruction during a frame only marks objects, so the raw
 * pointers in those lists hold until destroyPending sweeps them near the frame's end. The free
 * functions at the bottom need a live current world.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <future>
#include <unordered_set>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/detail/SceneBuilder.h"
#include "engine/core/detail/WorldParts.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

World* gCurrent = nullptr;

// A function-local static, so a factory can be registered during static initialisation whatever
// order the source files are initialised in.
std::vector<std::function<std::unique_ptr<System>()>>& systemFactories() {
  static std::vector<std::function<std::unique_ptr<System>()>> f;
  return f;
}

}  // namespace

namespace detail {
void registerSystemFactory(std::function<std::unique_ptr<System>()> make) {
  systemFactories().push_back(std::move(make));
}
}  // namespace detail

// --- World lifetime ---------------------------------------------------------------

World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(std::make_unique<Random>(config_.seed)),
      translation_(std::make_unique<Translation>()) {
  if (config_.contentDir.empty()) config_.contentDir = defaultContentDir();
  buildList_ = detail::readBuildList(config_.contentDir);
  // Set before the factories run, so code in a system's constructor can already reach
  // World::current(); its own world_ is filled in only after it returns.
  gCurrent = this;
  for (auto& make : systemFactories()) {
    systems_.push_back(make());
    systems_.back()->world_ = this;
  }
  // Stable, so systems with equal order() keep their registration order.
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
  // Lookups are cached only from here on; earlier, a type whose factory had not run yet would be
  // remembered as absent.
  systemsSettled_ = true;
}

World::~World() {
  for (GameObject* r : roots()) destroy(r);
  // Must run while the systems still exist: the final hooks may look them up, and each system is
  // told of every destroyed component.
  destroyPending();
  timers_.clear();
  systemsSettled_ = false;
  systems_.clear();
  templatePool_.clear();
  // Another world may have become current meanwhile; it stays so.
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
  assert(gCurrent && "no world exists");
  return *gCurrent;
}

bool World::exists() { return gCurrent != nullptr; }

// Slots are shared by all worlds, one per system type; atomic because two threads may meet new
// types at once.
size_t World::nextSystemSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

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
  // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over. The 1e-7
  // lets a sum that rounding left just short of a step still count.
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

void detail::reportHookError(const Component& c, std::string_view hook, std::string_view which, std::string_view what) {
  std::string name = c.type().name + "." + std::string(hook) + (which.empty() ? "" : " " + std::string(which));
  logError("hook", name + " on '" + c.gameObject().path() + "': " + std::string(what));
}

void World::dispatch(Component& c, const char* hookName, const std::function<void()>& fn) {
  detail::containHook(c, hookName, fn);
}

// Components inactive at this moment drop out of the queue; enableHooks queues them again when
// they are next enabled. One queued twice is stopped by started_.
void World::runStarts() {
  // A component created during a start waits for the next frame's pass.
  auto batch = std::move(toStart_);
  toStart_.clear();
  for (Component* c : batch) {
    if (!c || c->started_ || c->destroyRequested() || c->gameObject().destroyRequested()) continue;
    if (!c->isActiveAndEnabled()) continue;
    // Set before the call, so a start that throws is not tried again and the per-frame hooks still
    // run.
    c->started_ = true;
    if (c->type_->hooks & HookStart) dispatch(*c, "start", [c] { c->start(); });
  }
}

std::vector<Component*>& World::hookList(uint32_t bit) {
  return hookLists_[bit == HookFixedUpdate ? 0 : bit == HookUpdate ? 1 : 2];
}

void World::runHook(uint32_t bit, const char* name, void (Component::*hook)()) {
  // By index, and only as far as the list reached when the walk began: a hook may create
  // components (appended, reached next frame) and so move the list.
  const std::vector<Component*>& list = hookList(bit);
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // A component made mid-frame has not started, so its first update comes after its start in a
    // later frame.
    if (!c->started_ || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    detail::containHook(*c, name, [c, hook] { (c->*hook)(); });
  }
}

// --- Lookups ----------------------------------------------------------------------

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (GameObject* go : order_)
    if (!go->transform().parent() && go->inScene_) out.push_back(go);
  return out;
}

// For "A/B/C", each active root named "A" is asked for "B/C" until one has an active match. A name
// without a slash is compared with every object, not just roots.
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

}  // namespace engine

namespace engine {
const Time& time() { return World::current().time(); }
Random& random() { return World::current().random(); }
}  // namespace engine

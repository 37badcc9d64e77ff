// World — the live scene graph, the scene list and the frame loop.
//
// Frame order, exactly:
//   1. a pending scene change is applied; the new objects get awake/onEnable
//   2. start for every active, enabled component that has not started
//   3. fixed steps (0..n, accumulator of fixedDeltaTime): fixedUpdate hooks, then each
//      system's fixedStep (physics step and contact messages)
//   4. input systems: pointer events, button clicks
//   5. update hooks
//   6. timer calls due; routines whose wait ended
//   7. animation systems: clips, tweens, particles
//   8. lateUpdate hooks; render; end-of-frame routines; deferred destruction
// Within a step, components run in creation (scene file) order. An error thrown out of a
// hook is caught, logged with the component and hook, and the frame goes on.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Random;
class SceneLoad;
class Translation;
struct SceneData;

struct WorldConfig {
  std::filesystem::path contentDir;  // empty: the built-in content folder
  uint64_t seed = 1;
  bool headless = true;
  // Off: a "background" scene load reads its file on the first poll, on the main thread, so
  // that a test replays exactly the same frames every run.
  bool backgroundLoads = true;
};

// A background scene load: progress, held activation, done.
class SceneLoad {
 public:
  // 0..0.9 while loading; stays at 0.9 while activation is held; 1 once the scene replaced.
  float progress() const;
  bool done() const { return activated_; }
  bool allowSceneActivation = true;
  bool failed() const { return failed_; }

 private:
  friend class World;
  struct State;
  std::shared_ptr<State> state_;
  bool activated_ = false;
  bool failed_ = false;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game code talks to (the last one created and not yet destroyed).
  static World& current();
  static bool exists();

  // Runs one frame of `seconds` game time.
  void frame(float seconds);
  // Asks the app to end after the current frame (the game's quit button, a script's quit).
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Forgets a quit asked for (a restless player that closed the game opens it again).
  void cancelQuit() { quitRequested_ = false; }

  // --- Scenes --------------------------------------------------------------------
  // Replaces the scene at the start of the next frame.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Replaces the scene right now (tests and start-up).
  void loadSceneNow(std::string_view name);
  // Starts loading in the background; the scene replaces the current one at the start of
  // the first frame after it is ready and `allowSceneActivation` is set.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
  // Releases cached assets that no live object uses.
  void unloadUnusedAssets();
  const std::string& sceneName() const { return sceneName_; }
  int sceneIndex() const { return sceneIndex_; }
  // The build list from content/scenes/index.json; an empty name is a place not built yet.
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(std::string_view name) const;
  // The scene at a build index; none when out of range or not built yet.
  std::optional<std::string> sceneNameOf(int index) const;
  const std::filesystem::path& contentDir() const { return config_.contentDir; }
  // Builds objects from a scene description in JSON (an in-code fixture), adding them to
  // the current scene; returns the error messages (empty on success).
  std::vector<std::string> addObjects(const Json& sceneJson, std::string_view sourceName = "fixture");

  // --- Objects -------------------------------------------------------------------
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  // Deep-copies `original` with its children and components under `parent`; references
  // inside the copied tree point to the copies. The copy is active if the original is.
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  // Destroys an object (with its children) or a component at the end of the frame.
  void destroy(Object* target);
  // Keeps the object (a root) alive across scene changes.
  void dontDestroyOnLoad(GameObject& object);
  // The template with that name from content/templates (loaded once, never updated).
  GameObject* templateObject(std::string_view name);
  // A loaded template by its name or by its root object's name (what a reference to it writes),
  // else nothing: never loads one, and a root name two templates share finds neither.
  GameObject* loadedTemplate(std::string_view name) const;

  // Lookups over active objects unless said; in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  // The same into `out` (cleared first), so a per-frame caller can keep its vector.
  template <class T>
  void collectObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  // Every live object in creation order (including inactive ones).
  const std::vector<GameObject*>& objects() const { return order_; }
  std::vector<GameObject*> roots() const;

  // --- Services ------------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Kept behind pointers so that the many sources that include this header do not also
  // compile <random> and the catalogues (engine/core/Random.h, Translation.h).
  Random& random() { return *random_; }
  // The language the game shows and speaks (English until the app chooses one).
  Translation& translation() { return *translation_; }
  const Translation& translation() const { return *translation_; }
  const WorldConfig& config() const { return config_; }
  // A frame asks for systems many times: each type is looked for once, then kept (safe
  // from a loading thread too).
  template <class S>
  S* system() const {
    const size_t slot = systemSlot<S>();
    const bool keep = systemsSettled_ && slot < systemCache_.size();
    if (keep)
      if (const void* known = systemCache_[slot].load(std::memory_order_acquire))
        return known == &kNoSystem ? nullptr : static_cast<S*>(const_cast<void*>(known));
    S* found = nullptr;
    for (auto& s : systems_)
      if ((found = dynamic_cast<S*>(s.get()))) break;
    if (keep) systemCache_[slot].store(found ? static_cast<const void*>(found) : &kNoSystem, std::memory_order_release);
    return found;
  }
  // Calls `fn` on the components that override a hook (by Hook bit), containing errors.
  void dispatch(Component& c, const char* hookName, const std::function<void()>& fn);
  // Schedules a timer call owned by `owner` (Behaviour uses this).
  void scheduleCall(Behaviour& owner, const TimerKey& key, double dueSeconds, float repeat,
                    std::function<void(Behaviour&)> fn);
  void cancelCalls(const Behaviour& owner, const TimerKey* key);
  bool hasCall(const Behaviour& owner, const TimerKey& key) const;
  // Registers a behaviour that has running routines.
  void routinesStarted(Behaviour& b);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneBuilder;
  struct TimerCall;
  struct Pending;

  GameObject* newObject();
  void adopt(const std::vector<GameObject*>& built, const std::vector<GameObject*>& top);
  std::vector<std::string> buildInto(const SceneData& data);
  void componentAdded(Component& c);
  void index(Component& c);
  static bool lookupSees(const Component& c, bool includeInactive) {
    const GameObject& go = c.gameObject();
    return !c.destroyRequested() && !go.destroyRequested() && (includeInactive || go.activeInHierarchy());
  }
  void notifyActiveChanged(GameObject& go, bool nowActive);
  void componentEnabledChanged(Component& c);
  void enableHooks(Component& c);
  void disableHooks(Component& c);
  void runStarts();
  void runHook(uint32_t bit, const char* name, void (Component::*hook)());
  std::vector<Component*>& hookList(uint32_t bit);
  void runTimers();
  void runRoutines(RoutinePhase phase);
  void destroyPending();
  void destroyNow(GameObject& go);
  void applySceneChange();
  void replaceScene(const std::string& name, int index, const std::shared_ptr<SceneData>& data);
  std::shared_ptr<SceneData> readScene(const std::string& name) const;

  static size_t nextSystemSlot();
  template <class S>
  static size_t systemSlot() {
    static const size_t slot = nextSystemSlot();
    return slot;
  }
  static constexpr char kNoSystem = 0;  // its address marks a type looked for and not there

  WorldConfig config_;
  Time time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Translation> translation_;
  std::vector<std::unique_ptr<System>> systems_;
  mutable std::array<std::atomic<const void*>, 64> systemCache_{};  // by systemSlot; more types go uncached
  bool systemsSettled_ = false;  // the list is made and not being taken down: lookups may be kept
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> order_;
  std::vector<Component*> components_;  // in creation order
  // The components whose type has each per-frame hook (fixedUpdate, update, lateUpdate), in
  // creation order: a frame walks only these, not every component of the scene.
  std::vector<Component*> hookLists_[3];
  // The same components by their exact type, each list in creation order (type lookups).
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;
  std::vector<const std::vector<Component*>*> typeLists_;  // byType_'s lists in the order made
  // For each C++ type looked up, the lists of byType_ that hold components of it: decided
  // once per list (a dynamic_cast of its first component), not on every lookup.
  struct TypeMatch {
    std::vector<const std::vector<Component*>*> lists;
    std::vector<size_t> undecided;  // typeLists_ indices whose lists were empty when looked at
    size_t seen = 0;                // typeLists_ entries considered so far
  };
  mutable std::unordered_map<std::type_index, TypeMatch> matches_;
  template <class T>
  const std::vector<const std::vector<Component*>*>& listsOf() const;
  uint64_t componentSequence_ = 0;
  std::vector<Component*> toStart_;
  std::vector<Object*> toDestroy_;
  std::vector<Ref<Behaviour>> routineOwners_;
  std::vector<std::unique_ptr<TimerCall>> timers_;       // heap by due time
  std::vector<std::unique_ptr<TimerCall>> spareTimers_;  // fired records, reused by the next calls
  unsigned long long timerSeq_ = 0;
  std::unique_ptr<Pending> pending_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<std::string> buildList_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  std::vector<std::unique_ptr<GameObject>> templatePool_;
  std::map<std::string, GameObject*, std::less<>> templates_;
  std::vector<std::string> templatesBuilding_;  // the chain of "$" references being built
};

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  collectObjectsOfType(out, includeInactive);
  return out;
}

template <class T>
const std::vector<const std::vector<Component*>*>& World::listsOf() const {
  TypeMatch& m = matches_[std::type_index(typeid(T))];
  for (; m.seen < typeLists_.size(); ++m.seen) m.undecided.push_back(m.seen);
  std::erase_if(m.undecided, [&](size_t i) {
    const std::vector<Component*>& list = *typeLists_[i];
    if (list.empty()) return false;
    if (dynamic_cast<T*>(list.front())) m.lists.push_back(&list);
    return true;
  });
  return m.lists;
}

template <class T>
void World::collectObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  const auto& lists = listsOf<T>();
  for (const std::vector<Component*>* list : lists)
    for (Component* c : *list)
      if (lookupSees(*c, includeInactive)) out.push_back(static_cast<T*>(c));
  if (lists.size() > 1)
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return a->sequence_ < b->sequence_; });
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  T* first = nullptr;
  for (const std::vector<Component*>* list : listsOf<T>()) {
    for (Component* c : *list) {
      if (!lookupSees(*c, includeInactive)) continue;
      if (!first || c->sequence_ < first->sequence_) first = static_cast<T*>(c);
      break;
    }
  }
  return first;
}

// Short forms on the current world, for game code.
inline World& world() { return World::current(); }
inline GameObject* find(std::string_view name) { return World::current().find(name); }
inline void destroy(Object* target) { World::current().destroy(target); }
inline GameObject* instantiate(const GameObject& original, Transform* parent = nullptr) {
  return World::current().instantiate(original, parent);
}

}  // namespace engine

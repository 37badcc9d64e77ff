// System — a module's per-world service driven by the frame loop (physics, input,
// animation, audio, rendering). Modules register a factory; every World makes one of each.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"

namespace engine {

class World;
class Component;
class GameObject;

class System {
 public:
  virtual ~System() = default;
  // Lower runs first within each phase.
  virtual int order() const { return 0; }
  // Frame phases, in frame order (see World::frame).
  virtual void fixedStep(float seconds) {}
  virtual void input() {}
  virtual void animate(float seconds) {}
  virtual void render() {}
  // The scene is about to be replaced (persistent objects stay).
  virtual void sceneUnloading() {}
  // Why a scene built of these objects is more than this system can run ("" when it can):
  // such a scene is refused as it loads, not found out by a frame that never ends.
  virtual std::string sceneRefusal(const std::vector<GameObject*>& built) const { return {}; }
  // A component is being destroyed (before its memory goes).
  virtual void componentDestroyed(Component& c) {}
  // Called after deferred destructions of the frame.
  virtual void frameEnd() {}
  // Drops cached assets that no live object uses.
  virtual void releaseUnusedAssets() {}

  World& world() const { return *world_; }

 private:
  friend class World;
  World* world_ = nullptr;
};

namespace detail {
void registerSystemFactory(std::function<std::unique_ptr<System>()> make);
}

// Registers a system type made for every new world (use in the system's .cpp).
#define TOVENDALE_SYSTEM(T)                                           \
  static const bool TOVENDALE_CONCAT(tovendaleSystem_, __COUNTER__) = \
      (::engine::detail::registerSystemFactory([] { return std::make_unique<T>(); }), true)

}  // namespace engine

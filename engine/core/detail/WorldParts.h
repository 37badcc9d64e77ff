// WorldParts — what the world's source files (World*.cpp) share: its timer and pending-scene
// records, the build list reader and the one way a hook's error is contained and reported.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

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

namespace detail {

// Logs an error that escaped a hook, naming the component, the hook (and its `which`, such as
// a routine's name) and the object.
void reportHookError(const Component& c, std::string_view hook, std::string_view which, std::string_view what);

// Runs a hook, timer call or routine step of `c`; an error escaping it is reported and the
// frame goes on. Nothing is built unless there is an error: this runs for every hook call.
template <class F>
void containHook(const Component& c, std::string_view hook, F&& fn, std::string_view which = {}) {
  try {
    fn();
  } catch (const std::exception& e) {
    reportHookError(c, hook, which, e.what());
  } catch (...) {
    reportHookError(c, hook, which, "an error that is not an exception");
  }
}

// The scene names of content/scenes/index.json (empty for a place not built yet).
std::vector<std::string> readBuildList(const std::filesystem::path& contentDir);

}  // namespace detail

}  // namespace engine

// WorldParts — what the world's source files (World*.cpp) share: its timer and pending-scene
// records, the build list reader and the one way a hook's error is contained and reported.
#pragma once

#include <array>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct World::TimerCall {
  double due = 0;
  unsigned long long seq = 0;
  Ref<Behaviour> owner;
  const Behaviour* ownerPtr = nullptr;
  std::string name;  // the key's name, kept in the record (its capacity reused with it)
  std::array<char, 16> bytes{};
  size_t byteCount = 0;
  float repeat = 0;
  std::function<void(Behaviour&)> fn;
  bool cancelled = false;

  bool matches(const TimerKey& key) const {
    return name == key.name && byteCount == key.byteCount && bytes == key.bytes;
  }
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

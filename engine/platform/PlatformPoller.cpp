/*
 * Drives background work from a system's input hook: HTTP first, then the added polls in the order
 * they were registered.
 */
#include "engine/platform/PlatformPoller.h"

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/System.h"
#include "engine/platform/Http.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& extraPolls() {
  static std::vector<std::function<void()>> polls;
  return polls;
}

class PlatformPollSystem final : public System {
 public:
  int order() const override { return -100; }
  void input() override { pollPlatform(); }
};

TOVENDALE_SYSTEM(PlatformPollSystem);

}  // namespace

void addPlatformPoll(std::function<void()> poll) { extraPolls().push_back(std::move(poll)); }

void pollPlatform() {
  http().poll();
  // A poll must not call addPlatformPoll, because growing the vector would invalidate this loop.
  for (auto& poll : extraPolls()) poll();
}

}  // namespace engine

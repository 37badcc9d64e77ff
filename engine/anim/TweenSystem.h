// TweenSystem — runs every tween of a world in the animate phase.
// Game code starts tweens through Tween and SimpleTween; this is their storage.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/anim/CalmMotion.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/detail/TweenState.h"
#include "engine/core/System.h"

namespace engine {

class TweenSystem : public System {
 public:
  int order() const override { return 10; }
  void animate(float seconds) override;

  // Adds a tween; a named one replaces the target's tween of the same kind.
  TweenHandle add(detail::TweenState state);
  // The live tween behind a handle, or nullptr.
  detail::TweenState* get(TweenHandle h);
  void stop(TweenHandle h);
  // Every live tween of an object (optionally one kind only).
  std::vector<TweenHandle> tweensOf(const GameObject& go) const;
  void stopAll(const GameObject& go);
  void stopKind(const GameObject& go, TweenKind kind);
  // Live tweens in the world.
  size_t size() const { return live_; }

  // Calm motion (CalmMotion.h): ambient tweens go half as far (a back-and-forth about its
  // middle, others from where they started; a spin keeps turning whole) at half the pace,
  // and turn no faster than the limit. Running tweens follow at once; tweens that are not
  // ambient are unchanged.
  void setCalm(bool calm) { calm_ = calm; }
  bool calm() const { return calm_; }

  // The system of the object's world; nullptr (logged) for template objects.
  static TweenSystem* of(const GameObject& go);

 private:
  using Key = const void*;
  void release(uint32_t slot);
  // Advances one tween; false when it ended.
  bool step(detail::TweenState& t, float seconds, std::vector<std::function<void()>>& completions);

  std::vector<detail::TweenState> slots_;
  std::vector<uint32_t> free_;
  std::unordered_map<Key, std::vector<uint32_t>> byObject_;
  size_t live_ = 0;
  bool calm_ = false;
};

}  // namespace engine

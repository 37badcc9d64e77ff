// TweenState — one tween as the TweenSystem stores it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/detail/Spline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::detail {

// The value a tween writes.
enum class Channel { WorldPosition, LocalPosition, Scale, WorldRotation, LocalRotation, Opacity };

constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesAll = 7;

struct TweenState {
  TweenKind kind = TweenKind::Move;
  bool named = true;  // replaces the object's tween of its kind
  Channel channel = Channel::WorldPosition;
  uint8_t axes = kAxesAll;
  Ref<GameObject> target;
  Ref<Component> painted;  // for fades: a Graphic or a SpriteRenderer

  Vec3 to;  // absolute target (axes outside `axes` ignored)
  Vec3 by;  // added to the start value instead, when `relative`
  bool relative = false;
  bool punch = false;      // `to` holds the punch amount
  std::vector<Vec3> path;  // path points after the start point
  std::shared_ptr<Spline> curve;

  float seconds = 1;
  float speed = 0;  // > 0: seconds = distance / speed, measured at the start
  float delay = 0;
  Ease ease = kDefaultEase;
  LoopType loop = LoopType::None;
  bool ambient = false;  // calmer in a calm world
  float amplitude = 1;   // the share of its motion it plays now (below 1 while calmed)
  bool paused = false;

  std::function<void()> onComplete;
  std::string completeMethod;
  Ref<GameObject> completeTarget;

  // Run state.
  bool begun = false;
  Vec3 from;
  double elapsed = 0;  // seconds since the delay ended
  double waited = 0;   // seconds of delay so far
  uint32_t generation = 1;
  bool alive = false;
  const void* key = nullptr;  // the target's identity, for the per-object index
};

}  // namespace engine::detail

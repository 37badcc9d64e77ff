// TweenDef — what a named tween does, as code writes it (designated initialisers; every
// member has its default):
//
//   engine::Tween::moveTo(go, {.x = 3, .time = 0.5f, .ease = engine::Ease::EaseOutBack});
//
// Content writes the same as a table of named arguments (TweenTable.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct TweenDef {
  // The target of single axes (moveTo, scaleTo); rotateTo reads z as degrees, rotateBy as
  // full turns (−1 is one turn clockwise), punchScale each axis as its punch amount.
  // Axes that are not given keep their value.
  std::optional<float> x, y, z;
  // A whole target (a position for moveTo, a scale for scaleTo), or an object whose
  // position (local for `local` moves) or local scale is the target, read as the tween starts.
  std::optional<Vec3> to;
  Ref<GameObject> toObject;
  // moveTo runs a smooth curve from the current position through these points, or through
  // those of a named path of content/paths.
  std::vector<Vec3> path;
  std::string pathName;
  float time = 1;   // seconds
  float speed = 0;  // above 0: units (degrees for rotations) per second instead of `time`
  float delay = 0;  // seconds before the tween begins; its start value is read then
  Ease ease = kDefaultEase;
  LoopType loop = LoopType::None;
  bool local = false;  // move and rotate in the parent's space instead of the world's
  // A method called on a component of `onCompleteTarget` (default: the tweened object) when
  // the tween completes, each cycle when looping.
  std::string onComplete;
  Ref<GameObject> onCompleteTarget;
  // Ambient motion (hints, idle swaying, spins) plays calmer when the world asks for calm
  // motion; motion that answers the child does not. Unset: a tween that loops is ambient.
  std::optional<bool> ambient;
};

}  // namespace engine

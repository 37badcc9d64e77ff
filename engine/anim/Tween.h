// Tween — named timed interpolations: move, scale, rotate and punch scale, each from a
// TweenDef (what each member means is there). A new tween of a kind (move, scale, rotate,
// punch scale) replaces the one of that kind on the object, running or paused. Tweens of
// an inactive object wait; they end with their object.
#pragma once

#include "engine/anim/TweenDef.h"
#include "engine/anim/TweenHandle.h"

namespace engine {

class Tween {
 public:
  // Moves to a position, one axis, or along a path.
  static TweenHandle moveTo(GameObject& go, const TweenDef& def);
  // Scales (local scale) to a target.
  static TweenHandle scaleTo(GameObject& go, const TweenDef& def);
  // Rotates about the screen axis to `z` degrees (no wrapping: 720 turns twice).
  static TweenHandle rotateTo(GameObject& go, const TweenDef& def);
  // Rotates by `z` full turns (−1 is one turn clockwise).
  static TweenHandle rotateBy(GameObject& go, const TweenDef& def);
  // Shakes the scale by `x`/`y`/`z` (scale units) and settles back at the start scale.
  static TweenHandle punchScale(GameObject& go, const TweenDef& def);

  // Reads the content's named paths now, as a scene that will move along them loads, so that
  // the first path tween does not read and parse files in the frame it starts.
  static void preparePaths();

  // Pauses or resumes every tween of the object.
  static void pause(GameObject& go);
  static void resume(GameObject& go);
  // Ends every tween of the object, or those of one kind; completions are not called.
  static void stop(GameObject& go);
  static void stop(GameObject& go, TweenKind kind);
  // Number of tweens of the object (waiting, running or paused).
  static int count(const GameObject& go);
  // The object's tween of a kind (an empty handle when none).
  static TweenHandle find(const GameObject& go, TweenKind kind);
};

}  // namespace engine

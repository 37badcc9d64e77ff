// Tween — timed interpolations started with named arguments.
//
// Arguments (names match regardless of case):
//   "x", "y", "z"   target of one axis (moveTo, scaleTo; rotateTo/rotateBy read "z")
//   "position"      target position (a vector or an object, whose position is used)
//   "scale"         target scale (a vector or an object, whose local scale is used)
//   "time"          seconds (default 1); "speed": units per second instead, so
//                   seconds = distance / speed (degrees per second for rotations)
//   "delay"         seconds before the tween begins; its start value is read then
//   "easeType"      see Ease.h; default out-exponential
//   "loopType"      "none", "loop" (restarts from the start), "pingPong" (back and forth)
//   "islocal"       move and rotate in the parent's space instead of the world's
//   "path"          a named path of content/paths (or a list of points): moveTo runs a
//                   smooth curve from the current position through every point
//   "onComplete"    method name called on a component of "onCompleteTarget" (default:
//                   the tweened object) when the tween completes, each cycle when looping
// Axes that are not given keep their value. A new tween of a kind (move, scale,
// rotate, punch scale) replaces the one of that kind on the object, running or paused.
// Tweens of an inactive object wait; they end with their object.
#pragma once

#include "engine/anim/TweenArgs.h"
#include "engine/anim/TweenHandle.h"

namespace engine {

class Tween {
 public:
  // Moves to a position, one axis, or along a path.
  static TweenHandle moveTo(GameObject& go, const TweenArgs& args);
  // Scales (local scale) to a target.
  static TweenHandle scaleTo(GameObject& go, const TweenArgs& args);
  // Rotates about the screen axis to "z" degrees (no wrapping: 720 turns twice).
  static TweenHandle rotateTo(GameObject& go, const TweenArgs& args);
  // Rotates by "z" full turns (−1 is one turn clockwise).
  static TweenHandle rotateBy(GameObject& go, const TweenArgs& args);
  // Shakes the scale by "x"/"y" (scale units) and settles back at the start scale.
  static TweenHandle punchScale(GameObject& go, const TweenArgs& args);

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

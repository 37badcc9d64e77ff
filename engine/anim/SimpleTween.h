// SimpleTween — tweens from a target value and a duration, with chained settings:
//
//   engine::SimpleTween::scale(go, {1, 1, 1}, 0.2f).setDelay(0.3f).setEase(engine::Ease::EaseOutBack);
//
// Linear unless set otherwise. Several may run on one object at once (they do not
// replace each other); the later one wins an axis both drive.
#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class SimpleTween {
 public:
  // Moves to a world position in `seconds`.
  static TweenHandle move(GameObject& go, Vec3 world, float seconds);
  static TweenHandle moveX(GameObject& go, float worldX, float seconds);
  static TweenHandle moveY(GameObject& go, float worldY, float seconds);
  // Moves to a position in the parent's space.
  static TweenHandle moveLocal(GameObject& go, Vec3 local, float seconds);
  static TweenHandle moveLocalX(GameObject& go, float localX, float seconds);
  static TweenHandle moveLocalY(GameObject& go, float localY, float seconds);
  // Scales (local scale) to a target.
  static TweenHandle scale(GameObject& go, Vec3 scale, float seconds);
  static TweenHandle scaleX(GameObject& go, float x, float seconds);
  // Rotates (local, degrees counter-clockwise) to an angle.
  static TweenHandle rotate(GameObject& go, float degrees, float seconds);
  // Fades the object's Image to an opacity in 0..1.
  static TweenHandle fade(GameObject& go, float opacity, float seconds);
  // Ends every tween of the object (of either style); completions are not called.
  static void cancel(GameObject& go);
  // Whether the object has a tween of either style.
  static bool isTweening(const GameObject& go);
};

}  // namespace engine

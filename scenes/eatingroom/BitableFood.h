// BitableFood (content name "Eating_scene") — a piece of food the child bites by pressing on it: every press leaves a
// bite mark (a copy of the scene's "DepthMask") where the finger touched; the food itself
// stays where it is.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class BitableFood : public engine::Behaviour {
 public:
  using Event = std::vector<std::function<void()>>;

  // Raised after a press, each drag step and the release.
  Event actionDownEvent, actionMoveEvent, actionUpEvent;

  void onPointerPress() override;
  void onPointerDrag() override;
  void onPointerRelease() override;

  static void reflect(engine::TypeInfo<BitableFood>& t) {}

 private:
  static void raise(const Event& event);

  engine::Vec3 pressedAt_;  // where the food was at its last press
};

/*
 * Leaves a bite mark at the touch point on each press and returns the food to its pressed position
 * on release, calling listeners after each step. The position passes from press to release through
 * a static member.
 */
#include "scenes/eatingroom/Eating_scene.h"

#include "characters/DragAndDropPelmo.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

// One value for all instances: each press overwrites it, so a release must follow its own press
// with no other piece pressed between.
engine::Vec2 Eating_scene::setPosOnUP;

void Eating_scene::raise(const Event& event) {
  for (const auto& listener : event) listener();
}

void Eating_scene::onPointerPress() {
  engine::Vec3 at = transform().position();
  setPosOnUP = {at.x, at.y};
  engine::GameObject* mask = engine::world().find("DepthMask");
  if (!mask) throw engine::MissingReference("no active object named DepthMask");
  engine::Vec2 touch = DragAndDropPelmo::CurrentTouchPosition();
  // Beside the original, so the bite is drawn over the food as the original's place says.
  engine::GameObject* bite = engine::instantiate(*mask, mask->transform().parent());
  bite->transform().setPosition({touch.x, touch.y, 0});
  bite->transform().setRotation(0);
  engine::GameObject* again = engine::world().find("eat_again");
  if (!again) throw engine::MissingReference("no active object named eat_again");
  again->transform().setLocalScale({0, 0, again->transform().localScale().z});
  raise(ActionDownEvent);
}

void Eating_scene::onPointerDrag() { raise(ActionMoveEvent); }

void Eating_scene::onPointerRelease() {
  // Only x and y were stored, so the food comes back with z 0 whatever its depth was before.
  transform().setPosition({setPosOnUP.x, setPosOnUP.y, 0});
  raise(ActionUpEvent);
}

TOVENDALE_COMPONENT(Eating_scene);

/*
 * Builds loose copies of a template out of small steps that halfSizeBeside and besideHand put in
 * order. The copy is created under the spawn point or hand, so that its offset counts from there,
 * and then moves to the item container with its world position kept. The check against the screen
 * edge comes last, because it reads the copy's final size and scale.
 */
#include "characters/ItemSpawner.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "characters/DragAndDropPelmo.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

std::string describe(Vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
  return text;
}

}  // namespace

namespace item_spawner {

GameObject& copyUnder(const GameObject& prefab, Transform& under, Vec3 localPosition) {
  GameObject* copy = engine::instantiate(prefab, &under);
  copy->transform().setLocalPosition(localPosition);
  return *copy;
}

void makeSolid(const GameObject& copy) {
  auto* collider = copy.getComponent<engine::BoxCollider2D>();
  // A collider is required and its absence throws, while letFall simply skips a copy without a
  // Rigidbody2D.
  if (!collider) throw engine::MissingReference("'" + copy.path() + "' has no BoxCollider2D");
  collider->setTrigger(false);
}

// A copy put into the scene is a loose thing: it falls to the floor, so that one made above
// the screen's top comes into sight instead of floating there.
void letFall(const GameObject& copy) {
  if (auto* body = copy.getComponent<engine::Rigidbody2D>()) body->setGravityScale(1);
}

void moveToItemParent(GameObject& copy) {
  auto* controller = engine::world().findObjectOfType<DragAndDropPelmo>();
  if (!controller) throw engine::MissingReference("no DragAndDropPelmo in the scene");
  copy.transform().setParent(&controller->ItemParent->transform(), true);
}

void keepBesideOnScreen(GameObject& copy, const Transform& from) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Input& in = engine::input();
  // Half the visible width in world units: an orthographicSize of 5 on a 1920 by 1080 screen gives
  // about 8.89. The comparison below measures from world x 0, so it relies on a camera centred
  // there.
  float halfWidth = camera->orthographicSize * float(in.screenWidth()) / float(in.screenHeight());
  Vec3 at = copy.transform().position();
  float half = copy.transform().size().x * std::abs(copy.transform().lossyScale().x) / engine::kUiUnitsPerWorldUnit / 2;
  if (std::abs(at.x) + half <= halfWidth) return;
  // Mirrors the copy about `from`: with `from` at x 7 and the copy at 9.8, it lands at 14 - 9.8 =
  // 4.2.
  float mirrored = 2 * from.position().x - at.x;
  copy.transform().setPosition({mirrored, at.y, at.z});
}

GameObject& halfSizeBeside(const GameObject& prefab, Transform& under) {
  GameObject& copy = copyUnder(prefab, under, {300, 0, 0});
  makeSolid(copy);
  letFall(copy);
  moveToItemParent(copy);
  engine::log("Scalling");
  // Set after the move, so the half size is relative to the item container and not to the spawn
  // point.
  copy.transform().setLocalScale({0.5f, 0.5f, 0});
  keepBesideOnScreen(copy, under);
  return copy;
}

GameObject& besideHand(const GameObject& prefab, Transform& hand, Vec3 scale) {
  engine::log(describe(scale));
  GameObject& copy = copyUnder(prefab, hand, {-272, 419.3f, 0});
  moveToItemParent(copy);
  copy.setActive(true);
  makeSolid(copy);
  letFall(copy);
  if (auto* image = copy.getComponent<engine::Image>()) image->setNativeSize();
  copy.transform().setLocalScale(scale);
  keepBesideOnScreen(copy, hand);
  return copy;
}

}  // namespace item_spawner

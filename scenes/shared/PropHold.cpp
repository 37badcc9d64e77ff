/*
 * Takes a thing out of a carry and stills its body, or makes a shown copy of one with its box area
 * on. Both go through the scene's DragController, and a missing controller or part throws
 * engine::MissingReference.
 */
#include "scenes/shared/PropHold.h"

#include "characters/DragController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

namespace prop {

namespace {

DragController& dragController() {
  auto* controller = engine::world().findObjectOfType<DragController>();
  if (!controller) throw engine::MissingReference("no DragAndDropPelmo in the scene");
  return *controller;
}

template <class T>
T& part(const engine::GameObject& object, const char* name) {
  T* found = object.getComponent<T>();
  if (!found) throw engine::MissingReference("'" + object.path() + "' has no " + name);
  return *found;
}

}  // namespace

// The controller is looked up first, so even an object that is not being carried needs one in the
// scene.
void holdStill(engine::GameObject& object) {
  DragController& controller = dragController();
  if (controller.carries(object)) controller.letGo(object);
  auto& body = part<engine::Rigidbody2D>(object, "Rigidbody2D");
  body.setGravityScale(0);
  body.setVelocity({0, 0});
}

engine::GameObject& copyIntoItemParent(const engine::GameObject& original) {
  engine::GameObject* copy = engine::instantiate(original, &dragController().itemParent->transform());
  // Set on the copy alone, so an original that is hidden or has its box area off can serve as the
  // pattern.
  part<engine::Image>(*copy, "Image").shown = true;
  part<engine::BoxCollider2D>(*copy, "BoxCollider2D").setEnabled(true);
  return *copy;
}

}  // namespace prop

/*
 * Lets a worn item be pulled off its body by leaving a duplicate where it was, while the face's
 * own glasses images are hidden.
 */
#include "characters/PlayerItems.h"

#include "characters/PlayerEatingController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void PlayerItems::start() {
  engine::Transform* parent = transform().parent();
  engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  // The path is item, body, then the character's face, so the component is looked for two levels
  // up.
  if (grandparent) pec = grandparent->gameObject().getComponent<PlayerEatingController>();
  pec.setFieldName("pec");
}

void PlayerItems::onPointerPress() {
  engine::logDebug("MouseDown : Hello");
  engine::Transform* body = transform().parent();
  if (!body || body->gameObject().name != "Body") return;
  engine::logDebug("MouseDown : Generate");
  engine::GameObject* copy = engine::instantiate(gameObject(), body);
  copy->transform().setLocalPosition(transform().localPosition());
  // The same sibling index gives the copy the pressed item's place among the body's children.
  copy->transform().setSiblingIndex(transform().siblingIndex());
  tempObj = copy;
  pec->glassesSit->gameObject().setActive(false);
  pec->glassesStand->gameObject().setActive(false);
  engine::logDebug("Generate Obj Name : " + copy->name);
}

void PlayerItems::reflect(engine::TypeInfo<PlayerItems>&) {}

TOVENDALE_COMPONENT(PlayerItems);

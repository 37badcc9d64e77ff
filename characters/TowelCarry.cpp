/*
 * Swaps the images of a towel and its rack as the towel is taken and let go. picked() records the
 * parent as the rack, because the towel may have another parent by the time dropped() needs it; a
 * drop with no recorded rack does nothing.
 */
#include "characters/TowelCarry.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

namespace {

void show(const engine::GameObject* object, bool shown) {
  if (!object) return;
  // Only the image is switched, so a hidden object stays active.
  if (auto* image = object->getComponent<engine::Image>()) image->shown = shown;
  else engine::logError("characters", "'" + object->path() + "' has no Image");
}

}  // namespace

void TowelCarry::showOnRack(bool hanging) {
  show(rack_.get(), hanging);
  // The towel is a child of the rack too, so the empty look has to keep index 0 ahead of it.
  show(childPart(*rack_, 0), !hanging);
  show(&gameObject(), !hanging);
}

void TowelCarry::picked() {
  engine::Transform* parent = transform().parent();
  if (!parent) {
    engine::logError("characters", "'" + gameObject().path() + "' hangs on no rack");
    return;
  }
  rack_ = &parent->gameObject();
  showOnRack(false);
}

void TowelCarry::dropped() {
  if (!rack_) return;
  showOnRack(true);
  if (auto* body = part<engine::Rigidbody2D>(gameObject(), "Rigidbody2D")) {
    // Gravity and leftover speed would otherwise pull the towel off the rack after it is hung up.
    body->setGravityScale(0);
    body->setVelocity({0, 0});
  }
  transform().setParent(&rack_->transform(), true);
  transform().setLocalPosition(hangAt);
}

std::string TowelCarry::validate() const {
  engine::Transform* rack = transform().parent();
  engine::Transform* empty = rack ? rack->child(0) : nullptr;
  if (std::string problem = needs<engine::Image>(&gameObject(), "an Image"); !problem.empty()) return problem;
  if (std::string problem = needs<engine::Image>(rack ? &rack->gameObject() : nullptr, "a rack with an Image");
      !problem.empty())
    return problem;
  return needs<engine::Image>(empty ? &empty->gameObject() : nullptr, "an empty-rack Image as the rack's first child");
}

void TowelCarry::reflect(engine::TypeInfo<TowelCarry>& t) { t.field("hangAt", &TowelCarry::hangAt); }

TOVENDALE_COMPONENT_NAMED(TowelCarry, "HangsBackOnRack");

/*
 * Flips the panel's contents, or flips them back, whenever the language direction differs from the
 * state last applied. Enabling and the per-frame update share this comparison, so a steady frame
 * moves nothing.
 */
#include "engine/ui/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"

namespace engine {

namespace {

void mirrorBelow(Transform& t) {
  for (Transform* child : t.children()) {
    Vec3 p = child->localPosition();
    child->setLocalPosition({-p.x, p.y, p.z});
    mirrorBelow(*child);
  }
}

}  // namespace

void RightToLeftMirror::onEnable() { follow(); }

// A language picked while the panel is open turns it at once.
void RightToLeftMirror::update() { follow(); }

void RightToLeftMirror::follow() {
  bool wanted = World::exists() && World::current().translation().rightToLeft();
  if (wanted == mirrored_) return;
  // Negation undoes itself, so the same call restores the layout: x 30 becomes -30, then 30.
  mirrorBelow(transform());
  mirrored_ = wanted;
}

void RightToLeftMirror::reflect(TypeInfo<RightToLeftMirror>& t) { (void)t; }

TOVENDALE_COMPONENT(RightToLeftMirror);

}  // namespace engine

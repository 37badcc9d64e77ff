/*
 * Makes a gem more opaque while the hammer's tip works on it, until it can be picked. The alpha of
 * the gem's own image is the only progress kept: the trigger methods raise it and canBePicked
 * reads it.
 */
#include "scenes/garden/DiamondCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kKnockAlpha = 0.01f;  // opacity gained when the tip arrives
constexpr float kRubAlpha = 0.005f;   // opacity gained per physics step while it stays

engine::Image& gemImage(const engine::GameObject& gem) {
  auto* image = gem.getComponent<engine::Image>();
  if (!image) throw engine::MissingReference("the gem '" + gem.path() + "' has no Image");
  return *image;
}

}  // namespace

void DiamondCollider::onTriggerEnter(engine::BoxCollider2D& other) {
  const std::string& name = other.gameObject().name;
  engine::logDebug("Collide with : " + name);
  if (name != "HammerTip") return;
  engine::logDebug("Hammer Tip");
  engine::Image& gem = gemImage(gameObject());
  // Capped at exactly 1, the value canBePicked asks for. From alpha 0, a knock gives 0.01 and
  // about 198 steps of rubbing at 0.005 do the rest.
  if (gem.color.a < 1) gem.color = {1, 1, 1, std::min(1.0f, gem.color.a + kKnockAlpha)};
}

void DiamondCollider::onTriggerStay(engine::BoxCollider2D& other) {
  if (other.gameObject().name != "HammerTip") return;
  engine::Image& gem = gemImage(gameObject());
  if (gem.color.a < 1) gem.color = {1, 1, 1, std::min(1.0f, gem.color.a + kRubAlpha)};
}

bool DiamondCollider::canBePicked() const {
  auto* image = gameObject().getComponent<engine::Image>();
  // A gem without an Image cannot be picked, whereas the trigger methods throw for it.
  return image && image->color.a >= 1;
}

TOVENDALE_COMPONENT_NAMED(DiamondCollider, "DiammondCollider");

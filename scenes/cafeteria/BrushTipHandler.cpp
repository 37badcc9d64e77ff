/*
 * Fades a picture in while the brush tip stays on it. Touching a pot renames the tip and restarts
 * the fade, touching the picture starts the painting sound, and leaving it stops the sound.
 */
#include "scenes/cafeteria/BrushTipHandler.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "play/SoundManager.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

constexpr int kPaintingSound = 23;
constexpr float kOpacityPerStep = 0.005f;

bool isPaint(const engine::GameObject& go) { return go.tag == "Color"; }
bool isPicture(const engine::GameObject& go) { return isPaint(go) && go.name == "CharacterImgs"; }

}  // namespace

void BrushTipHandler::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& go = other.gameObject();
  if (!isPaint(go)) return;
  // The picture carries the paint tag too, so it must be sorted out first; otherwise touching it
  // would rename the tip and restart the fade.
  if (isPicture(go)) {
    household::sounds().playObjectsSounds(kPaintingSound);
    return;
  }
  gameObject().name = go.name;
  nextOpacity_ = 0;
}

void BrushTipHandler::onTriggerStay(engine::BoxCollider2D& other) {
  engine::GameObject& go = other.gameObject();
  if (!isPicture(go)) return;
  // The first step writes opacity 0, the second 0.005, and so on, reaching full after about 200
  // steps; lifting the brush off the picture keeps the value.
  household::required<engine::Image>(go, "image").color = {1, 1, 1, nextOpacity_};
  nextOpacity_ = std::min(1.0f, nextOpacity_ + kOpacityPerStep);
}

void BrushTipHandler::onTriggerExit(engine::BoxCollider2D& other) {
  if (isPicture(other.gameObject())) household::sounds().stopSound();
}

TOVENDALE_COMPONENT_NAMED(BrushTipHandler, "BurshTipHandler");

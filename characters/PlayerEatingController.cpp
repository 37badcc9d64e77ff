/*
 * Gives the shared eating face a second body: mouth changes and worn items go to the sitting and
 * the standing image alike. Glasses, hat and mask each have their own pair of images and pass
 * through one helper, so putting on one kind leaves the other two alone.
 */
#include "characters/PlayerEatingController.h"

#include "characters/DragController.h"
#include "characters/PlayerSittingController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void PlayerEatingController::start() {
  EatingFace::start();
  if (tmpDrag) return;
  engine::Transform* parent = transform().parent();
  engine::logDebug("Player : " + (parent ? parent->gameObject().name : std::string()));
}

// A face with no PlayerSittingController above it counts as being outside the panel.
bool PlayerEatingController::ownerInPanel() const {
  auto* owner = gameObject().getComponentInParent<PlayerSittingController>();
  return owner && owner->inPanel;
}

void PlayerEatingController::setMouth(const engine::Sprite& look) {
  standLips->sprite = look;
  sitLips->sprite = look;
}

// Both checks come before the first change, so a missing item or one without an image leaves the
// present look in place. Only the sprite is taken over; hiding or moving the item is left to the
// caller.
void PlayerEatingController::putOn(engine::GameObject* item, engine::Image& sit, engine::Image& stand) {
  if (!item) throw engine::MissingReference("nothing to wear");
  auto* look = item->getComponent<engine::Image>();
  if (!look) throw std::runtime_error("the item '" + item->path() + "' has no image");
  sit.sprite = look->sprite;
  stand.sprite = look->sprite;
  sit.setEnabled(true);
  stand.setEnabled(true);
}

void PlayerEatingController::glassesActivate(engine::GameObject* tempGlasses) {
  putOn(tempGlasses, *glassesSit, *glassesStand);
}

void PlayerEatingController::hatsActivate(engine::GameObject* tempHat) { putOn(tempHat, *hatSit, *hatStand); }

void PlayerEatingController::maskActivate(engine::GameObject* tempMask) { putOn(tempMask, *maskSit, *maskStand); }

void PlayerEatingController::reflect(engine::TypeInfo<PlayerEatingController>& t) {
  using P = PlayerEatingController;
  // The standing mouth is inherited from EatingFace, so only the sitting one is registered here.
  t.base<EatingFace>()
      .field("SitLips", &P::sitLips)
      .field("GlassesSit", &P::glassesSit)
      .field("GlassesStand", &P::glassesStand)
      .field("hatSit", &P::hatSit)
      .field("hatStand", &P::hatStand)
      .field("maskSit", &P::maskSit)
      .field("maskStand", &P::maskStand)
      .method("GlassesActivate", &P::glassesActivate)
      .method("HatsActivate", &P::hatsActivate)
      .method("MaskActivate", &P::maskActivate);
}

TOVENDALE_COMPONENT(PlayerEatingController);

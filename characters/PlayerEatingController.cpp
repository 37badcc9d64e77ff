/*
 * Dresses the two bodies of one character alike: what is put on the sitting image is put on the
 * standing one too, so a change of pose does not alter the face. The three activate methods differ
 * only in the pair of images they hand to putOn, and setMouth does the same for the lips.
 * DisableGlasses switches off the glasses, the hat and the mask together.
 */
#include "characters/PlayerEatingController.h"

#include "characters/DragAndDropPelmo.h"
#include "characters/PlayerSittingController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void PlayerEatingController::start() {
  EatingFace::start();
  // The parent's name is logged just when the base start has left TmpDrag unset; a face without a
  // parent logs an empty name.
  if (TmpDrag) return;
  engine::Transform* parent = transform().parent();
  engine::log("Player : " + (parent ? parent->gameObject().name : std::string()));
}

// The owner is looked up among the parents at the call; without one the answer is false.
bool PlayerEatingController::ownerInPanel() const {
  auto* owner = gameObject().getComponentInParent<PlayerSittingController>();
  return owner && owner->inPanel;
}

void PlayerEatingController::setMouth(const engine::Sprite& look) {
  StandLips->sprite = look;
  SitLips->sprite = look;
}

void PlayerEatingController::putOn(engine::GameObject* item, engine::Image& sit, engine::Image& stand) {
  // Both checks come before the first write, so a bad item leaves the look worn so far untouched.
  if (!item) throw engine::MissingReference("nothing to wear");
  auto* look = item->getComponent<engine::Image>();
  if (!look) throw std::runtime_error("the item '" + item->path() + "' has no image");
  sit.sprite = look->sprite;
  stand.sprite = look->sprite;
  sit.setEnabled(true);
  stand.setEnabled(true);
}

void PlayerEatingController::GlassesActivate(engine::GameObject* tempGlasses) {
  putOn(tempGlasses, *GlassesSit, *GlassesStand);
}

void PlayerEatingController::HatsActivate(engine::GameObject* tempHat) { putOn(tempHat, *hatSit, *hatStand); }

void PlayerEatingController::MaskActivate(engine::GameObject* tempMask) { putOn(tempMask, *maskSit, *maskStand); }

void PlayerEatingController::DisableGlasses() {
  for (auto* look : {&*GlassesSit, &*GlassesStand, &*hatSit, &*hatStand, &*maskSit, &*maskStand})
    look->setEnabled(false);
}

void PlayerEatingController::reflect(engine::TypeInfo<PlayerEatingController>& t) {
  using P = PlayerEatingController;
  t.base<EatingFace>()
      .field("SitLips", &P::SitLips)
      .field("GlassesSit", &P::GlassesSit)
      .field("GlassesStand", &P::GlassesStand)
      .field("hatSit", &P::hatSit)
      .field("hatStand", &P::hatStand)
      .field("maskSit", &P::maskSit)
      .field("maskStand", &P::maskStand)
      .method("GlassesActivate", &P::GlassesActivate)
      .method("HatsActivate", &P::HatsActivate)
      .method("MaskActivate", &P::MaskActivate);
}

TOVENDALE_COMPONENT(PlayerEatingController);

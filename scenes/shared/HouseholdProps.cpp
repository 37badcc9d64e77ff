/*
 * Holds helpers shared by household props: finding the sound manager and the drag controller,
 * wiping pictures and ducking worms. sounds and itemParent throw when their manager is missing,
 * while releaseFromFinger then does nothing.
 */
#include "scenes/shared/HouseholdProps.h"

#include <algorithm>

#include "characters/DragController.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/SoundManager.h"

namespace household {

namespace {
constexpr float kWipeStep = 0.1f;
// Ten wipes of 0.1 leave a float rounding crumb above 0; that counts as wiped away.
constexpr float kWipedAway = 1e-4f;
constexpr float kWormDownSeconds = 5;
constexpr float kWormGrowStepSeconds = 0.1f;
constexpr float kWormGrowStep = 0.1f;
}  // namespace

SoundManager& sounds() {
  SoundManager* manager = SoundManager::current().get();
  if (!manager) throw engine::MissingReference("the scene has no sound manager");
  return *manager;
}

void releaseFromFinger(const engine::GameObject& item) {
  DragController* drag = DragController::instance().get();
  if (drag && drag->carries(item)) drag->letGo(item);
}

engine::Transform& itemParent() {
  DragController* drag = DragController::instance().get();
  if (!drag) throw engine::MissingReference("the scene has no drag controller");
  return drag->itemParent->transform();
}

engine::GameObject& thingOf(const engine::BoxCollider2D& area) {
  auto* body = area.gameObject().getComponentInParent<engine::Rigidbody2D>();
  return body ? body->gameObject() : area.gameObject();
}

bool wipeOnce(engine::Image& image) {
  float alpha = image.color.a;
  if (alpha <= kWipedAway) return false;
  // An opacity that is not a multiple of 0.1 ends below 0, such as 0.05 going to -0.05; the next
  // call then counts it as wiped.
  image.color = {1, 1, 1, alpha - kWipeStep};
  return true;
}

engine::Routine<> duckAndReturn(engine::Ref<engine::GameObject> worm) {
  engine::Transform& t = worm->transform();
  t.setLocalScale({t.localScale().x, 0, 0});
  co_await engine::wait(kWormDownSeconds);
  // The worm can be destroyed during a wait, so it is checked again after each one before its
  // transform is touched. From 0, ten steps of 0.1 s bring it up about a second after the 5 s
  // down.
  while (worm && worm->transform().localScale().y < 1) {
    co_await engine::wait(kWormGrowStepSeconds);
    if (!worm) co_return;
    engine::Transform& grown = worm->transform();
    // Capped so that rounding never leaves a worm a step short or a step too tall.
    grown.setLocalScale({grown.localScale().x, std::min(1.0f, grown.localScale().y + kWormGrowStep), 0});
  }
}

}  // namespace household

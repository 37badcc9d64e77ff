#include "scenes/garden/SlideController.h"

#include <algorithm>

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/SoundManager.h"
#include "scenes/shared/PropHold.h"

namespace {

constexpr float kStartDelaySeconds = 0.1f;
// Where a toy waits after sliding down, local to the item container, uiUnits.
constexpr engine::Vec3 kBigSlideFoot{-768.9f, -6.5f, 0};
constexpr engine::Vec3 kSmallSlideFoot{-493.9745f, 6.577698f, 0};

}  // namespace

void SlideController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& entering = other.gameObject();
  if (entering.tag == "Player") holdToy(entering, other);
  if (entering.tag == "Character") slideCharacter(entering);
}

// A family member slides when let go on the slide (while carried it only passes over it),
// and again only once it has ridden down and been picked up.
void SlideController::onTriggerStay(engine::BoxCollider2D& other) {
  auto* rider = other.gameObject().getComponentInParent<WendlowCharacters>();
  if (!rider || rider->inPanel || rider->isSitting || rider->isSleeping) return;
  DragController* drag = DragController::instance().get();
  if (!drag || drag->carries(rider->gameObject())) return;
  for (const SlideController* slide : engine::world().findObjectsOfType<SlideController>())
    if (slide->riding(rider->gameObject())) return;
  startRide(*rider);
}

bool SlideController::riding(const engine::GameObject& character) const {
  return std::any_of(riders_.begin(), riders_.end(), [&](const auto& r) { return r.get() == &character; });
}

// The rider stays among the scene's things (drawn over the slide, carried as ever) and is
// moved along the slide's own frame.
void SlideController::startRide(WendlowCharacters& rider) {
  engine::GameObject& character = rider.gameObject();
  auto* body = character.getComponent<engine::Rigidbody2D>();
  if (!body) throw engine::MissingReference("'" + character.path() + "' has no Rigidbody2D");
  body->setGravityScale(0);
  body->setVelocity({0, 0});
  std::erase_if(riders_, [](const auto& r) { return !r; });
  riders_.emplace_back(&character);
  SoundManager::current()->playLaughSounds();
  startRoutine(ride(&character));
}

// The rider goes down at an even pace, leaning back; a finger that takes it on the way ends
// the ride there (the drop puts it upright).
engine::Routine<> SlideController::ride(engine::Ref<engine::GameObject> rider) {
  float elapsed = 0;
  while (rider) {
    DragController* drag = DragController::instance().get();
    if (drag && rider && drag->carries(*rider)) break;
    float t = rideSeconds > 0 ? std::min(1.0f, elapsed / rideSeconds) : 1;
    engine::Vec3 local = rideTop + (rideFoot - rideTop) * t;
    engine::Vec2 at = transform().transformPoint({local.x, local.y});
    engine::Transform& r = rider->transform();
    r.setPosition({at.x, at.y, r.position().z});
    r.setLocalRotation(t >= 1 ? 0 : rideLeanDegrees);
    if (t >= 1) {
      standAtFoot(*rider);
      break;
    }
    co_await engine::nextFrame();
    elapsed += engine::world().time().deltaTime;
  }
  std::erase_if(riders_, [&](const auto& r) { return !r || r.get() == rider.get(); });
}

void SlideController::standAtFoot(engine::GameObject& rider) {
  if (auto* body = rider.getComponent<engine::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setGravityScale(1);
  }
}

void SlideController::holdToy(engine::GameObject& toy, engine::BoxCollider2D& collider) {
  // A toy touching both slides at once goes down the first one only.
  if (!collider.enabled()) return;
  prop::holdStill(toy);
  tempBall = &toy;
  name = toy.name;
  collider.setEnabled(false);
  toy.name = "Bunny";
  toy.transform().setParent(&transform(), true);
  toy.transform().setSiblingIndex(0);
  invoke(&SlideController::delay, kStartDelaySeconds);
}

void SlideController::slideCharacter(engine::GameObject& character) {
  character.transform().setParent(&transform(), true);
  character.transform().setAsFirstSibling();
  auto* animator = character.getComponent<engine::Animator>();
  if (!animator) throw engine::MissingReference("'" + character.path() + "' has no Animator");
  animator->setEnabled(true);
  SoundManager::current()->playLaughSounds();
  if (gameObject().name == "Slide") animator->play("CharacterBig");
  else if (gameObject().name == "SmallSlide") animator->play("CharacterSmallSlide");
}

void SlideController::delay() {
  auto* animation = gameObject().getComponent<engine::Animation>();
  if (!animation) throw engine::MissingReference("the slide '" + gameObject().path() + "' has no Animation");
  animation->play();
}

void SlideController::enableBallCollider() {
  generated = tempBall;
  engine::GameObject* toy = generated.get();
  if (!toy) return;
  engine::destroy(toy);
  engine::GameObject& fresh = prop::copyIntoItemParent(*toy);
  fresh.name = name;
  if (gameObject().name == "Slide") fresh.transform().setLocalPosition(kBigSlideFoot);
  else if (gameObject().name == "SmallSlide") fresh.transform().setLocalPosition(kSmallSlideFoot);
}

void SlideController::reflect(engine::TypeInfo<SlideController>& t) {
  using S = SlideController;
  t.field("TempBall", &S::tempBall)
      .field("Name", &S::name)
      .field("Generated", &S::generated)
      .field("rideTop", &S::rideTop)
      .field("rideFoot", &S::rideFoot)
      .field("rideSeconds", &S::rideSeconds)
      .field("rideLeanDegrees", &S::rideLeanDegrees)
      .method("Dealy", &S::delay)
      .method("EnableBallCollider", &S::enableBallCollider);
}

TOVENDALE_COMPONENT(SlideController);

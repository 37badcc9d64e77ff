/*
 * Sorts what enters the slide by its tag. A "Player" object is held still, renamed, made a child
 * of the slide and moved by the slide's own Animation; holdToy, Dealy and EnableBallCollider form
 * a chain that passes the toy along in TempBall and Name. A "Character" object is only made a
 * child and then moves by its own Animator, with no timer and no stored state.
 */
#include "scenes/household/SlideController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/household/PropHold.h"
#include "shell/SoundManager.h"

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

// Takes the toy over for the ride. The collider switched off here is also the mark that a slide
// already has the toy, which is why it is tested first.
void SlideController::holdToy(engine::GameObject& toy, engine::BoxCollider2D& collider) {
  // A toy touching both slides at once goes down the first one only.
  if (!collider.enabled()) return;
  prop::holdStill(toy);
  TempBall = &toy;
  // The real name has to be saved before the toy is renamed "Bunny" below; EnableBallCollider
  // reads it back for the copy.
  Name = toy.name;
  collider.setEnabled(false);
  toy.name = "Bunny";
  toy.transform().setParent(&transform(), true);
  toy.transform().setSiblingIndex(0);
  invoke(&SlideController::Dealy, kStartDelaySeconds);
}

void SlideController::slideCharacter(engine::GameObject& character) {
  character.transform().setParent(&transform(), true);
  character.transform().setAsFirstSibling();
  auto* animator = character.getComponent<engine::Animator>();
  if (!animator) throw engine::MissingReference("'" + character.path() + "' has no Animator");
  animator->setEnabled(true);
  SoundManager::Instance->PlayLaughSounds();
  // The object's own name picks the animation. Under any other name the character still laughs and
  // becomes a child, but no animation is started here.
  if (gameObject().name == "Slide") animator->play("CharacterBig");
  else if (gameObject().name == "SmallSlide") animator->play("CharacterSmallSlide");
}

void SlideController::Dealy() {
  auto* animation = gameObject().getComponent<engine::Animation>();
  if (!animation) throw engine::MissingReference("the slide '" + gameObject().path() + "' has no Animation");
  animation->play();
}

void SlideController::EnableBallCollider() {
  Generated = TempBall;
  engine::GameObject* toy = Generated.get();
  if (!toy) return;
  engine::destroy(toy);
  engine::GameObject& fresh = prop::copyIntoItemParent(*toy);
  fresh.name = Name;
  if (gameObject().name == "Slide") fresh.transform().setLocalPosition(kBigSlideFoot);
  else if (gameObject().name == "SmallSlide") fresh.transform().setLocalPosition(kSmallSlideFoot);
}

void SlideController::reflect(engine::TypeInfo<SlideController>& t) {
  using S = SlideController;
  t.field("TempBall", &S::TempBall)
      .field("Name", &S::Name)
      .field("Generated", &S::Generated)
      .method("Dealy", &S::Dealy)
      .method("EnableBallCollider", &S::EnableBallCollider);
}

TOVENDALE_COMPONENT(SlideController);

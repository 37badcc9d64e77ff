/*
 * Remembers the cup that last touched the machine and, on a tap, runs a timed pour that ends by
 * changing that cup's look. The tap handler starts the sound, coffee picture and lever, and the
 * timer call undoes the picture and lever.
 */
#include "scenes/eatingroom/CoffeeMachine.h"

#include "characters/DrinkingCup.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "play/SoundManager.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

constexpr int kCoffeePour = 5;
constexpr float kLeverDegrees = 30;
constexpr float kPourSeconds = 1;

// The turn is relative to the present angle, so each turn down must be matched by one turn back:
// +30 and then -30 ends where it began.
void turn(engine::Image& lever, float degrees) {
  lever.transform().setLocalRotation(lever.transform().localRotation() + degrees);
}

}  // namespace

void CoffeeMachine::onCollisionEnter(engine::BoxCollider2D& other) {
  auto* cup = other.gameObject().getComponent<DrinkingCup>();
  if (!cup) return;
  tempCup = cup;
  // Under the spout, drawn behind the machine.
  other.transform().setParent(&transform(), true);
  other.transform().setAsFirstSibling();
}

// A trigger contact only remembers the cup; unlike a collision, it leaves the cup's parent and
// drawing order alone.
void CoffeeMachine::onTriggerEnter(engine::BoxCollider2D& other) {
  if (auto* cup = other.gameObject().getComponent<DrinkingCup>()) tempCup = cup;
}

void CoffeeMachine::coffeeMachineClicked() {
  household::sounds().playObjectsSounds(kCoffeePour);
  coffeeLayer->shown = true;
  // Blocks a second tap during the pour, which would turn the lever another 30 degrees and start a
  // second timer.
  household::required<engine::Button>(gameObject(), "button").interactable = false;
  turn(*machineLever, kLeverDegrees);
  invoke(&CoffeeMachine::coffeeLayerOff, kPourSeconds);
}

void CoffeeMachine::coffeeLayerOff() {
  turn(*machineLever, -kLeverDegrees);
  coffeeLayer->shown = false;
  household::required<engine::Button>(gameObject(), "button").interactable = true;
  // The cup is looked up when the pour ends, so one that arrives meanwhile is the one filled. It
  // is not cleared here, and a later pour uses it again.
  if (tempCup) tempCup->changeSprite(1);
}

void CoffeeMachine::reflect(engine::TypeInfo<CoffeeMachine>& t) {
  t.field("coffeeLayer", &CoffeeMachine::coffeeLayer)
      .field("machineLever", &CoffeeMachine::machineLever)
      .method("CoffeeMachineClicked", &CoffeeMachine::coffeeMachineClicked)
      .method("CoffeeLayerOff", &CoffeeMachine::coffeeLayerOff);
}

TOVENDALE_COMPONENT(CoffeeMachine);

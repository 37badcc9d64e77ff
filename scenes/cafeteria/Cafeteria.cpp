/*
 * Drives the cafeteria's door, oven, coffee machine and juicer from button taps. The door and the
 * coffee machine disable their button and restore it through a delayed call. The oven keeps its
 * state in which door picture is shown, and remembers its first opening in the preference store.
 * The juicer toggles juicerPlay; the juicing routine runs while that is true and ends in juiceUp,
 * which colours the juice, uses up the fruit and moves on to the next colour.
 */
#include "scenes/cafeteria/Cafeteria.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "scenes/shared/HouseholdProps.h"

engine::Ref<Cafeteria> Cafeteria::current() { return engine::world().findObjectOfType<Cafeteria>(true); }

namespace {

constexpr const char* kFirstOpenKey = "IsFirstTimeClicked";
constexpr float kDoorSeconds = 2;
constexpr float kCoffeeSeconds = 1;
constexpr float kSwirlSeconds = 0.1f;
constexpr int kJuicerOn = 1;
constexpr int kJuicerOff = 2;
// While it runs the fruit in the jug turns and the juice rises, full after about 3 s.
constexpr float kFruitTurnDegrees = 30;
// Each swirl lasts 0.1 s and adds about 0.033 to the fill, so thirty swirls fill it.
constexpr float kRisePerSwirl = kSwirlSeconds / 3;

constexpr std::string_view kLogSubsystem = "cafeteria";

}  // namespace

void Cafeteria::start() {
  engine::PreferenceStore& store = engine::prefs();
  // Writes the starting 0 only when the key is absent, so an opening recorded in an earlier run is
  // kept.
  if (store.known() && !store.hasKey(kFirstOpenKey)) store.setInt(kFirstOpenKey, 0);
}

engine::Button& Cafeteria::mainDoorButton() const {
  auto* button = mainDoor->gameObject().getComponentInChildren<engine::Button>();
  if (!button) throw std::runtime_error("the main door has no button");
  return *button;
}

void Cafeteria::mainDoorClicked() {
  engine::guarded(kLogSubsystem, "MainDoorClicked", [&] {
    mainDoor->play();
    // With the button off for two seconds, a second tap cannot restart the door's animation.
    mainDoorButton().interactable = false;
    invoke(&Cafeteria::doorBtnEnabled, kDoorSeconds);
  });
}

void Cafeteria::doorBtnEnabled() { mainDoorButton().interactable = true; }

void Cafeteria::ovenBtnController() {
  engine::guarded(kLogSubsystem, "OvenBtnController", [&] {
    // The closed-door picture is the oven's state: if it is hidden the door is open, and this tap
    // closes it.
    if (!ovenDoorClose->shown) {
      ovenDoorClose->shown = true;
      ovenDoorOpen->shown = false;
      ovenItemIndicator->gameObject().setActive(false);
      return;
    }
    ovenDoorClose->shown = false;
    ovenDoorOpen->shown = true;
    ovenLight->shown = false;
    engine::PreferenceStore& store = engine::prefs();
    int opened = store.getInt(kFirstOpenKey, 0);
    // The item indicator appears only at the first opening ever recorded; that opening stores 1,
    // so later ones, in later runs too, keep it hidden.
    if (opened != 0) {
      ovenItemIndicator->gameObject().setActive(false);
      return;
    }
    store.setInt(kFirstOpenKey, opened + 1);
    ovenItemIndicator->gameObject().setActive(true);
  });
}

// Reaches the machine's button by climbing from the coffee layer to its holder and then to the
// machine, so changing that nesting in the scene breaks the lookup.
engine::Button& Cafeteria::coffeeButton() const {
  engine::Transform* holder = coffeeLayer->transform().parent();
  engine::Transform* machine = holder ? holder->parent() : nullptr;
  if (!machine) throw std::runtime_error("the coffee layer has no machine two levels up");
  return household::required<engine::Button>(machine->gameObject(), "button");
}

void Cafeteria::coffeeMachineClicked() {
  engine::guarded(kLogSubsystem, "CoffeeMachineClicked", [&] {
    coffeeButton().interactable = false;
    coffeeLayer->shown = true;
    invoke(&Cafeteria::coffeeMachineBtnEnabled, kCoffeeSeconds);
  });
}

// Ends the pour begun by coffeeMachineClicked: the button works again and the coffee picture is
// hidden.
void Cafeteria::coffeeMachineBtnEnabled() {
  engine::guarded(kLogSubsystem, "CoffeeMachineBtnEnabled", [&] {
    coffeeButton().interactable = true;
    coffeeLayer->shown = false;
  });
}

void Cafeteria::juicerBtnClicked() {
  engine::guarded(kLogSubsystem, "JuicerBtnCliked", [&] {
    // Flipping the flag is also what stops a running juicing routine; the off branch below does
    // not end it directly.
    juicerPlay = !juicerPlay;
    if (!juicerPlay) {
      juicerBtn->setInteger("Click", kJuicerOff);
      juicerSound->stop();
      return;
    }
    juicerSound->play();
    juicerBtn->setInteger("Click", kJuicerOn);
    if (risingJuice) {
      // Takes the colour that juiceUp will give the finished juice, since juiceIndex does not
      // advance until the end of juiceUp.
      risingJuice->sprite = nextJuice();
      risingJuice->shown = true;
    }
    startRoutine(juicing(), "juicing");
  });
}

// Mirrors the juice back and forth to look like swirling. The flag is tested once per pair of
// swirls, so after switching off it can take up to about 0.2 s before juiceUp runs.
engine::Routine<> Cafeteria::juicing() {
  while (juicerPlay) {
    juice->transform().setLocalScale({-1, 1, 1});
    showWorking();
    co_await engine::wait(kSwirlSeconds);
    juice->transform().setLocalScale({1, 1, 1});
    showWorking();
    co_await engine::wait(kSwirlSeconds);
  }
  juiceUp();
}

void Cafeteria::showWorking() {
  engine::Transform* jug = juice->transform().parent();
  if (!jug) return;
  // The fruit is recognised by its Rigidbody2D, so anything under the jug with such a body turns
  // as well.
  for (auto* body : jug->gameObject().getComponentsInChildren<engine::Rigidbody2D>()) {
    engine::Transform& fruit = body->transform();
    fruit.setLocalRotation(fruit.localRotation() - kFruitTurnDegrees);
  }
  if (risingJuice) risingJuice->setFillAmount(risingJuice->fillAmount + kRisePerSwirl);
}

const engine::Sprite& Cafeteria::nextJuice() {
  if (differentJuice.empty()) throw std::runtime_error("the juicer has no juice colours");
  // An index outside the list falls back to the first colour.
  if (juiceIndex < 0 || size_t(juiceIndex) >= differentJuice.size()) juiceIndex = 0;
  return differentJuice[size_t(juiceIndex)];
}

void Cafeteria::juiceUp() {
  juice->transform().setLocalScale({1, 1, 1});
  // nextJuice() throws on an empty colour list, which also protects the modulo at the end from
  // dividing by zero.
  juice->sprite = nextJuice();
  if (risingJuice) {
    risingJuice->shown = false;
    // Empties the rising juice so that the next run starts from the bottom.
    risingJuice->setFillAmount(0);
  }
  engine::Transform* jug = juice->transform().parent();
  if (!jug) throw std::runtime_error("the juice has no jug");
  lastJug = &jug->gameObject();
  engine::logDebug(lastJug->name);
  // The fruit in the jug is used up (the jug itself has no body of its own).
  for (auto* body : lastJug->getComponentsInChildren<engine::Rigidbody2D>()) body->gameObject().setActive(false);
  // Wraps round after the last colour: with three colours, index 2 is followed by 0.
  juiceIndex = (juiceIndex + 1) % int(differentJuice.size());
}

// The registered names are separate strings with their own spelling, such as "JuicerBtnCliked", so
// renaming a C++ member does not change them.
void Cafeteria::reflect(engine::TypeInfo<Cafeteria>& t) {
  using C = Cafeteria;
  t.field("MainDoor", &C::mainDoor)
      .field("OvenLight", &C::ovenLight)
      .field("OvenDooropen", &C::ovenDoorOpen)
      .field("OvenDoorClose", &C::ovenDoorClose)
      .field("OvenIndicator", &C::ovenIndicator)
      .field("OvenitemIndicator", &C::ovenItemIndicator)
      .field("CoffeeLayer", &C::coffeeLayer)
      .field("JuicerBtn", &C::juicerBtn)
      .field("Juice", &C::juice)
      .field("juicerPlay", &C::juicerPlay)
      .field("DiffertJuice", &C::differentJuice)
      .field("JuicerSound", &C::juicerSound)
      .field("RisingJuice", &C::risingJuice)
      .method("MainDoorClicked", &C::mainDoorClicked)
      .method("DoorBtnEnabled", &C::doorBtnEnabled)
      .method("OvenBtnController", &C::ovenBtnController)
      .method("CoffeeMachineClicked", &C::coffeeMachineClicked)
      .method("CoffeeMachineBtnEnabled", &C::coffeeMachineBtnEnabled)
      .method("JuicerBtnCliked", &C::juicerBtnClicked);
}

TOVENDALE_COMPONENT(Cafeteria);

#include "scenes/cafeteria/Cafeteria.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "scenes/shared/HouseholdProps.h"

engine::Ref<Cafeteria> Cafeteria::_instance;

namespace {

constexpr const char* kFirstOpenKey = "IsFirstTimeClicked";
constexpr float kDoorSeconds = 2;
constexpr float kCoffeeSeconds = 1;
constexpr float kSwirlSeconds = 0.1f;
constexpr int kJuicerOn = 1;
constexpr int kJuicerOff = 2;
// While it runs the fruit in the jug turns and the juice rises, full after about 3 s.
constexpr float kFruitTurnDegrees = 30;
constexpr float kRisePerSwirl = kSwirlSeconds / 3;

template <class F>
void guarded(const char* handler, F&& body) {
  engine::guarded("cafeteria", handler, body);
}

}  // namespace

void Cafeteria::start() {
  engine::PreferenceStore& store = engine::prefs();
  if (!store.hasKey(kFirstOpenKey)) store.setInt(kFirstOpenKey, 0);
  if (!_instance) _instance = this;
}

engine::Button& Cafeteria::mainDoorButton() const {
  auto* button = MainDoor->gameObject().getComponentInChildren<engine::Button>();
  if (!button) throw std::runtime_error("the main door has no button");
  return *button;
}

void Cafeteria::MainDoorClicked() {
  guarded("MainDoorClicked", [&] {
    MainDoor->play();
    mainDoorButton().interactable = false;
    invoke(&Cafeteria::DoorBtnEnabled, kDoorSeconds);
  });
}

void Cafeteria::DoorBtnEnabled() { mainDoorButton().interactable = true; }

void Cafeteria::OvenBtnController() {
  guarded("OvenBtnController", [&] {
    if (!OvenDoorClose->shown) {
      OvenDoorClose->shown = true;
      OvenDooropen->shown = false;
      OvenitemIndicator->gameObject().setActive(false);
      return;
    }
    OvenDoorClose->shown = false;
    OvenDooropen->shown = true;
    OvenLight->shown = false;
    engine::PreferenceStore& store = engine::prefs();
    int opened = store.getInt(kFirstOpenKey, 0);
    if (opened != 0) {
      OvenitemIndicator->gameObject().setActive(false);
      return;
    }
    store.setInt(kFirstOpenKey, opened + 1);
    OvenitemIndicator->gameObject().setActive(true);
  });
}

engine::Button& Cafeteria::coffeeButton() const {
  engine::Transform* holder = CoffeeLayer->transform().parent();
  engine::Transform* machine = holder ? holder->parent() : nullptr;
  if (!machine) throw std::runtime_error("the coffee layer has no machine two levels up");
  return household::required<engine::Button>(machine->gameObject(), "button");
}

void Cafeteria::CoffeeMachineClicked() {
  guarded("CoffeeMachineClicked", [&] {
    coffeeButton().interactable = false;
    CoffeeLayer->shown = true;
    invoke(&Cafeteria::CoffeeMachineBtnEnabled, kCoffeeSeconds);
  });
}

void Cafeteria::CoffeeMachineBtnEnabled() {
  guarded("CoffeeMachineBtnEnabled", [&] {
    coffeeButton().interactable = true;
    CoffeeLayer->shown = false;
  });
}

void Cafeteria::JuicerBtnCliked() {
  guarded("JuicerBtnCliked", [&] {
    juicerPlay = !juicerPlay;
    if (!juicerPlay) {
      JuicerBtn->setInteger("Click", kJuicerOff);
      JuicerSound->stop();
      return;
    }
    JuicerSound->play();
    JuicerBtn->setInteger("Click", kJuicerOn);
    if (RisingJuice) {
      RisingJuice->sprite = nextJuice();
      RisingJuice->shown = true;
    }
    startRoutine(Juicing(), "juicing");
  });
}

engine::Routine<> Cafeteria::Juicing() {
  while (juicerPlay) {
    Juice->transform().setLocalScale({-1, 1, 1});
    showWorking();
    co_await engine::wait(kSwirlSeconds);
    Juice->transform().setLocalScale({1, 1, 1});
    showWorking();
    co_await engine::wait(kSwirlSeconds);
  }
  juiceUp();
}

void Cafeteria::showWorking() {
  engine::Transform* jug = Juice->transform().parent();
  if (!jug) return;
  for (auto* body : jug->gameObject().getComponentsInChildren<engine::Rigidbody2D>()) {
    engine::Transform& fruit = body->transform();
    fruit.setLocalRotation(fruit.localRotation() - kFruitTurnDegrees);
  }
  if (RisingJuice) RisingJuice->setFillAmount(RisingJuice->fillAmount + kRisePerSwirl);
}

const engine::Sprite& Cafeteria::nextJuice() {
  if (DiffertJuice.empty()) throw std::runtime_error("the juicer has no juice colours");
  if (_tempjuice < 0 || size_t(_tempjuice) >= DiffertJuice.size()) _tempjuice = 0;
  return DiffertJuice[size_t(_tempjuice)];
}

void Cafeteria::juiceUp() {
  Juice->transform().setLocalScale({1, 1, 1});
  Juice->sprite = nextJuice();
  if (RisingJuice) {
    RisingJuice->shown = false;
    RisingJuice->setFillAmount(0);
  }
  engine::Transform* jug = Juice->transform().parent();
  if (!jug) throw std::runtime_error("the juice has no jug");
  lastJug_ = &jug->gameObject();
  engine::log(lastJug_->name);
  // The fruit in the jug is used up (the jug itself has no body of its own).
  for (auto* body : lastJug_->getComponentsInChildren<engine::Rigidbody2D>()) body->gameObject().setActive(false);
  _tempjuice = (_tempjuice + 1) % int(DiffertJuice.size());
}

void Cafeteria::reflect(engine::TypeInfo<Cafeteria>& t) {
  using C = Cafeteria;
  t.field("MainDoor", &C::MainDoor)
      .field("OvenLight", &C::OvenLight)
      .field("OvenDooropen", &C::OvenDooropen)
      .field("OvenDoorClose", &C::OvenDoorClose)
      .field("OvenIndicator", &C::OvenIndicator)
      .field("OvenitemIndicator", &C::OvenitemIndicator)
      .field("CoffeeLayer", &C::CoffeeLayer)
      .field("JuicerBtn", &C::JuicerBtn)
      .field("Juice", &C::Juice)
      .field("juicerPlay", &C::juicerPlay)
      .field("DiffertJuice", &C::DiffertJuice)
      .field("JuicerSound", &C::JuicerSound)
      .field("RisingJuice", &C::RisingJuice)
      .method("MainDoorClicked", &C::MainDoorClicked)
      .method("DoorBtnEnabled", &C::DoorBtnEnabled)
      .method("OvenBtnController", &C::OvenBtnController)
      .method("CoffeeMachineClicked", &C::CoffeeMachineClicked)
      .method("CoffeeMachineBtnEnabled", &C::CoffeeMachineBtnEnabled)
      .method("JuicerBtnCliked", &C::JuicerBtnCliked);
}

TOVENDALE_COMPONENT(Cafeteria);

#include "scenes/kitchen/Kitchen.h"

#include <stdexcept>

#include "characters/DragAndDropPelmo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "scenes/shared/HouseholdProps.h"
#include "play/SoundManager.h"

engine::Ref<Kitchen> Kitchen::Instance;

namespace {

constexpr float kTyreDegreesPerFrame = -5;
constexpr float kCarSeconds = 5;
constexpr float kMilkSeconds = 2.5f;
constexpr float kFillStep = 0.1f;
constexpr float kFillStepSeconds = 0.1f;

enum ObjectSound { kCoffeePour = 5, kDoor = 16, kTissueOut = 24, kHorse = 26 };

template <class F>
void guarded(const char* handler, F&& body) {
  engine::guarded("kitchen", handler, body);
}

void swapActive(engine::GameObject& open, engine::GameObject& shut) {
  bool wasOpen = open.activeSelf();
  open.setActive(!wasOpen);
  shut.setActive(wasOpen);
}

void turn(engine::GameObject& wheel, float degrees) {
  wheel.transform().setLocalRotation(wheel.transform().localRotation() + degrees);
}

const engine::GameObject* heldThing() {
  DragAndDropPelmo* drag = DragAndDropPelmo::Instance().get();
  return drag ? drag->draggedObject.get() : nullptr;
}

engine::Button& buttonOn(const engine::GameObject& object) {
  return household::required<engine::Button>(object, "button");
}

engine::AudioSource& runningWater(const engine::Image& stream) {
  return household::required<engine::AudioSource>(stream.gameObject(), "audio source");
}

}  // namespace

void Kitchen::awake() {
  if (!Instance) Instance = this;
}

void Kitchen::update() {
  if (!CarMoveTyre) return;
  turn(*Tyre1, kTyreDegreesPerFrame);
  turn(*Tyre2, kTyreDegreesPerFrame);
}

void Kitchen::DoorClicked(int _temp) {
  guarded("DoorClicked", [&] {
    household::sounds().PlayObjectsSounds(kDoor);
    if (_temp == 1) swapActive(*leftOpen, *leftClose);
    else if (_temp == 2) swapActive(*RightOpen, *RightClose);
  });
}

void Kitchen::nextDesign(const Sprites& designs, int& index, engine::Image& image, bool resize) {
  if (designs.empty()) throw std::runtime_error("no designs to show");
  if (index < 0 || size_t(index) >= designs.size()) index = 0;
  image.sprite = designs[size_t(index)];
  if (resize) image.setNativeSize();
  index = (index + 1) % int(designs.size());
}

void Kitchen::CarpetClicked(int _tempCarpet) {
  guarded("CarpetClicked", [&] {
    household::sounds().playClick();
    if (_tempCarpet == 1) nextDesign(Carpets, _tempCarpetIndex, *Carpet, true);
    else if (_tempCarpet == 2) nextDesign(Carpets, _tempCarpetIndex2, *Carpet2, true);
  });
}

void Kitchen::PlantClicked(int _tempPot) {
  guarded("PlantClicked", [&] {
    household::sounds().playClick();
    if (_tempPot == 1) nextDesign(Plants, _tempFlowerIndex, *Flower, false);
    else if (_tempPot == 2) nextDesign(Plants, _tempFlowerIndex2, *Flower2, false);
  });
}

void Kitchen::HorseClicked() {
  guarded("HorseClicked", [&] {
    if (Horse->isPlaying()) {
      Horse->stop();
      household::sounds().playClick();
      return;
    }
    Horse->play();
    household::sounds().PlayObjectsSounds(kHorse);
  });
}

void Kitchen::CarClicked() {
  Car->play();
  CarMoveTyre = true;
  buttonOn(Car->gameObject()).interactable = false;
  invoke(&Kitchen::CarStop, kCarSeconds);
}

void Kitchen::CarStop() {
  CarMoveTyre = false;
  buttonOn(Car->gameObject()).interactable = true;
  Car->stop();
}

void Kitchen::ToyClicked() {
  guarded("ToyClicked", [&] {
    household::sounds().playClick();
    if (Toy->isPlaying()) Toy->stop();
    else Toy->play();
  });
}

void Kitchen::SinkController(int tapState) {
  guarded("SinkController", [&] {
    if (tapState != 1 && tapState != 2) return;
    bool on = tapState == 1;
    sinkFilling_ = on;
    sinkDraining_ = !on;
    WaterFromTap->shown = on;
    if (on) runningWater(*WaterFromTap).play();
    else runningWater(*WaterFromTap).stop();
    // Earlier routines keep running on the same level, so quick taps move it faster.
    startRoutine(FillRoutine(), "sink");
  });
}

engine::Routine<> Kitchen::FillRoutine() {
  // The conditions read the opacity the water really has (the scene's own until the first
  // write); the value written is the kitchen's level.
  while (sinkFilling_ && SinkWater->color.a < 1) {
    waterLayerColor += kFillStep;
    co_await engine::wait(kFillStepSeconds);
    setWaterLevel();
  }
  while (sinkDraining_ && SinkWater->color.a > 0) {
    waterLayerColor -= kFillStep;
    co_await engine::wait(kFillStepSeconds);
    setWaterLevel();
  }
}

void Kitchen::setWaterLevel() {
  SinkWater->color = {1, 1, 1, waterLayerColor};
  Bubbles->color = {1, 1, 1, waterLayerColor};
}

void Kitchen::PicClicked() {
  guarded("PicClicked", [&] {
    household::sounds().playClick();
    nextDesign(_pics, _tempPicIndex, *Pic, false);
  });
}

void Kitchen::FrigDoorClicked() {
  guarded("FrigDoorClicked", [&] {
    engine::GameObject& contents = frigItemsContainer->gameObject();
    // What the finger holds stays out of it: a shelf may have taken it in on the way, and
    // frozen it would leave the hand without an area and fall through the floor.
    const engine::GameObject* held = heldThing();
    auto inHand = [&](const engine::Component& c) { return held && c.transform().isChildOf(held->transform()); };
    bxc.clear();
    rb.clear();
    for (auto* area : contents.getComponentsInChildren<engine::BoxCollider2D>())
      if (!inHand(*area)) bxc.emplace_back(area);
    for (auto* body : contents.getComponentsInChildren<engine::Rigidbody2D>())
      if (!inHand(*body)) rb.emplace_back(body);
    household::sounds().PlayObjectsSounds(kDoor);
    bool shutting = DoorOpen->activeSelf();
    DoorOpen->setActive(!shutting);
    DoorClose->setActive(shutting);
    for (auto& area : bxc)
      if (area) area->setEnabled(!shutting);
    if (!shutting) return;
    // Frozen: nothing inside can be picked up or fall. Opening gives the areas back but
    // not the gravity, so the contents stay where they are until they are taken.
    for (auto& body : rb) {
      if (!body) continue;
      body->setGravityScale(0);
      body->setVelocity({0, 0});
    }
  });
}

void Kitchen::MilkMachineClicked() {
  guarded("MilkMachineClicked", [&] {
    household::sounds().PlayObjectsSounds(kCoffeePour);
    Falling->shown = true;
    Falling_Colliding->shown = true;
    engine::Transform* machine = Falling->transform().parent();
    if (!machine) throw std::runtime_error("the falling milk has no machine above it");
    buttonOn(machine->gameObject()).interactable = false;
    Cup->sprite = FullCup;
    invoke(&Kitchen::MachineOn, kMilkSeconds);
  });
}

void Kitchen::MachineOn() {
  Falling->shown = false;
  Falling_Colliding->shown = false;
  engine::Transform* machine = Falling->transform().parent();
  if (!machine) throw std::runtime_error("the falling milk has no machine above it");
  buttonOn(machine->gameObject()).interactable = true;
}

void Kitchen::BreadClicked() {
  guarded("BreadClicked", [&] {
    if (BreadPosition->childCount() > 0) {
      engine::log("Finish First Slice Than Make Other ");
      return;
    }
    engine::GameObject* slice = engine::instantiate(*BreadSlicePrefabs, &*BreadPosition);
    slice->transform().setLocalPosition({0, 0, 0});
    household::sounds().PlayObjectsSounds(kTissueOut);
  });
}

void Kitchen::reflect(engine::TypeInfo<Kitchen>& t) {
  using K = Kitchen;
  t.field("leftOpen", &K::leftOpen)
      .field("leftClose", &K::leftClose)
      .field("RightClose", &K::RightClose)
      .field("RightOpen", &K::RightOpen)
      .field("Carpets", &K::Carpets)
      .field("Carpet", &K::Carpet)
      .field("Carpet2", &K::Carpet2)
      .field("Plants", &K::Plants)
      .field("Flower", &K::Flower)
      .field("Flower2", &K::Flower2)
      .field("Horse", &K::Horse)
      .field("Toy", &K::Toy)
      .field("BreadSlicePrefabs", &K::BreadSlicePrefabs)
      .field("BreadPosition", &K::BreadPosition)
      .field("Car", &K::Car)
      .field("Tyre1", &K::Tyre1)
      .field("Tyre2", &K::Tyre2)
      .field("WaterFromTap", &K::WaterFromTap)
      .field("SinkWater", &K::SinkWater)
      .field("Bubbles", &K::Bubbles)
      .field("Pic", &K::Pic)
      .field("_pics", &K::_pics)
      .field("frigItemsContainer", &K::frigItemsContainer)
      .field("DoorOpen", &K::DoorOpen)
      .field("DoorClose", &K::DoorClose)
      .field("Falling", &K::Falling)
      .field("Falling_Colliding", &K::Falling_Colliding)
      .field("Cup", &K::Cup)
      .field("FullCup", &K::FullCup)
      .method("DoorClicked", &K::DoorClicked)
      .method("CarpetClicked", &K::CarpetClicked)
      .method("PlantClicked", &K::PlantClicked)
      .method("HorseClicked", &K::HorseClicked)
      .method("CarClicked", &K::CarClicked)
      .method("CarStop", &K::CarStop)
      .method("ToyClicked", &K::ToyClicked)
      .method("SinkController", &K::SinkController)
      .method("PicClicked", &K::PicClicked)
      .method("FrigDoorClicked", &K::FrigDoorClicked)
      .method("MilkMachineClicked", &K::MilkMachineClicked)
      .method("MachineOn", &K::MachineOn)
      .method("BreadClicked", &K::BreadClicked);
}

TOVENDALE_COMPONENT(Kitchen);

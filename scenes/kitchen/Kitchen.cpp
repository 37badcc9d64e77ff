/*
 * Answers the kitchen's taps and keeps the state that lasts between them. Car, milk machine and
 * sink run on after their handler returns. The first two switch their button off and set a timer,
 * whose call to carStop or machineOn switches it on again; the sink starts fillRoutine, which
 * steps the water's opacity for as long as filling or draining says so. Carpets, pots and the wall
 * picture share nextDesign, each with its own index. Most handlers run inside engine::guarded, but
 * carClicked and the two timer calls do not.
 */
#include "scenes/kitchen/Kitchen.h"

#include <stdexcept>
#include <string_view>

#include "characters/DragController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "play/SoundManager.h"
#include "scenes/shared/HouseholdProps.h"

engine::Ref<Kitchen> Kitchen::current() { return engine::world().findObjectOfType<Kitchen>(true); }

namespace {

constexpr float kTyreDegreesPerFrame = -5;
constexpr float kCarSeconds = 5;
constexpr float kMilkSeconds = 2.5f;
constexpr float kFillStep = 0.1f;
constexpr float kFillStepSeconds = 0.1f;

enum ObjectSound { kCoffeePour = 5, kDoor = 16, kTissueOut = 24, kHorse = 26 };

constexpr std::string_view kLogSubsystem = "kitchen";

void swapActive(engine::GameObject& open, engine::GameObject& shut) {
  // Both new states come from the open object alone, so the pair ends up opposite even if the
  // scene began with both active or both inactive.
  bool wasOpen = open.activeSelf();
  open.setActive(!wasOpen);
  shut.setActive(wasOpen);
}

void turnWheel(engine::GameObject& wheel, float degrees) {
  wheel.transform().setLocalRotation(wheel.transform().localRotation() + degrees);
}

const engine::GameObject* heldThing() {
  DragController* drag = DragController::instance().get();
  // Null when there is no drag controller; fridgeDoorClicked takes null as an empty hand.
  return drag ? drag->draggedObject() : nullptr;
}

engine::Button& buttonOn(const engine::GameObject& object) {
  return household::required<engine::Button>(object, "button");
}

engine::AudioSource& runningWater(const engine::Image& stream) {
  return household::required<engine::AudioSource>(stream.gameObject(), "audio source");
}

}  // namespace

void Kitchen::awake() {}

void Kitchen::update() {
  if (!carMoveTyre) return;
  // The step is per frame, not per second: at 60 frames a second the wheels turn 300 degrees each
  // second.
  turnWheel(*tyre1, kTyreDegreesPerFrame);
  turnWheel(*tyre2, kTyreDegreesPerFrame);
}

void Kitchen::doorClicked(int door) {
  engine::guarded(kLogSubsystem, "DoorClicked", [&] {
    household::sounds().playObjectsSounds(kDoor);
    if (door == 1) swapActive(*leftOpen, *leftClose);
    else if (door == 2) swapActive(*rightOpen, *rightClose);
  });
}

void Kitchen::nextDesign(const Sprites& designs, int& index, engine::Image& image, bool resize) {
  // Thrown before any indexing, and it also keeps the modulo below from dividing by zero.
  if (designs.empty()) throw std::runtime_error("no designs to show");
  // An index outside the list, such as 5 with three designs, starts over at the first.
  if (index < 0 || size_t(index) >= designs.size()) index = 0;
  image.sprite = designs[size_t(index)];
  if (resize) image.setNativeSize();
  // The index names the design the next tap will show, not the one on view. With three designs and
  // a start at 0, four taps show 0, 1, 2 and 0 again.
  index = (index + 1) % int(designs.size());
}

void Kitchen::carpetClicked(int which) {
  engine::guarded(kLogSubsystem, "CarpetClicked", [&] {
    household::sounds().playClick();
    // The two carpets draw on one list but count separately, so a tap on one does not move the
    // other on.
    if (which == 1) nextDesign(carpets, tempCarpetIndex, *carpet, true);
    else if (which == 2) nextDesign(carpets, tempCarpetIndex2, *carpet2, true);
  });
}

void Kitchen::plantClicked(int pot) {
  engine::guarded(kLogSubsystem, "PlantClicked", [&] {
    household::sounds().playClick();
    if (pot == 1) nextDesign(plants, tempFlowerIndex, *flower, false);
    else if (pot == 2) nextDesign(plants, tempFlowerIndex2, *flower2, false);
  });
}

void Kitchen::horseClicked() {
  engine::guarded(kLogSubsystem, "HorseClicked", [&] {
    if (horse->isPlaying()) {
      horse->stop();
      household::sounds().playClick();
      return;
    }
    horse->play();
    household::sounds().playObjectsSounds(kHorse);
  });
}

void Kitchen::carClicked() {
  car->play();
  carMoveTyre = true;
  // Keeps a second tap from setting a second timer. With taps at 0 s and 3 s, the first timer
  // would end the newer ride after only 2 s.
  buttonOn(car->gameObject()).interactable = false;
  invoke(&Kitchen::carStop, kCarSeconds);
}

void Kitchen::carStop() {
  carMoveTyre = false;
  buttonOn(car->gameObject()).interactable = true;
  car->stop();
}

void Kitchen::toyClicked() {
  engine::guarded(kLogSubsystem, "ToyClicked", [&] {
    household::sounds().playClick();
    if (toy->isPlaying()) toy->stop();
    else toy->play();
  });
}

void Kitchen::sinkController(int state) {
  engine::guarded(kLogSubsystem, "SinkController", [&] {
    // Any other state leaves before the flags, the stream or its sound are touched.
    if (state != 1 && state != 2) return;
    bool on = state == 1;
    // The two flags are always set as opposites, and routines already running see the change at
    // their next loop test.
    filling = on;
    draining = !on;
    waterFromTap->shown = on;
    if (on) runningWater(*waterFromTap).play();
    else runningWater(*waterFromTap).stop();
    // Earlier routines keep running on the same level, so quick taps move it faster.
    startRoutine(fillRoutine(), "sink");
  });
}

engine::Routine<> Kitchen::fillRoutine() {
  // The conditions read the opacity the water really has (the scene's own until the first
  // write); the value written is the kitchen's level.
  while (filling && sinkWater->color.a < 1) {
    // The level changes before the wait and reaches the picture after it, so the first step shows
    // 0.1 s after the tap. One routine starting from 0 needs about ten steps, roughly a second, to
    // fill the sink.
    waterLayerColor += kFillStep;
    co_await engine::wait(kFillStepSeconds);
    setWaterLevel();
  }
  // A routine whose filling is cut short by turning the tap off drops into this loop and drains
  // beside the newly started one. The reverse does not happen: a draining routine ends when the
  // tap is turned on.
  while (draining && sinkWater->color.a > 0) {
    waterLayerColor -= kFillStep;
    co_await engine::wait(kFillStepSeconds);
    setWaterLevel();
  }
}

void Kitchen::setWaterLevel() {
  // White keeps the sprites' own colours, so only the opacity varies, and water and bubbles fade
  // together.
  sinkWater->color = {1, 1, 1, waterLayerColor};
  bubbles->color = {1, 1, 1, waterLayerColor};
}

void Kitchen::picClicked() {
  engine::guarded(kLogSubsystem, "PicClicked", [&] {
    household::sounds().playClick();
    nextDesign(pics, tempPicIndex, *pic, false);
  });
}

void Kitchen::fridgeDoorClicked() {
  engine::guarded(kLogSubsystem, "FrigDoorClicked", [&] {
    engine::GameObject& contents = frigItemsContainer->gameObject();
    // What the finger holds stays out of it: a shelf may have taken it in on the way, and
    // frozen it would leave the hand without an area and fall through the floor.
    const engine::GameObject* held = heldThing();
    // With an empty hand this is false for everything, so nothing is left out.
    auto inHand = [&](const engine::Component& c) { return held && c.transform().isChildOf(held->transform()); };
    // Both lists are rebuilt at each tap, because items come and go between taps and an old entry
    // could belong to something already taken out.
    bxc.clear();
    rb.clear();
    for (auto* area : contents.getComponentsInChildren<engine::BoxCollider2D>())
      if (!inHand(*area)) bxc.emplace_back(area);
    for (auto* body : contents.getComponentsInChildren<engine::Rigidbody2D>())
      if (!inHand(*body)) rb.emplace_back(body);
    household::sounds().playObjectsSounds(kDoor);
    // Read before the swap: an active open door means this tap shuts it. The areas below then go
    // off on shutting and on again on opening.
    bool shutting = doorOpen->activeSelf();
    doorOpen->setActive(!shutting);
    doorClose->setActive(shutting);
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

void Kitchen::milkMachineClicked() {
  engine::guarded(kLogSubsystem, "MilkMachineClicked", [&] {
    household::sounds().playObjectsSounds(kCoffeePour);
    falling->shown = true;
    fallingColliding->shown = true;
    // The machine is known only as the parent of the falling milk. Moving that image elsewhere in
    // the scene would make this handler and machineOn look for the button on the wrong object.
    engine::Transform* machine = falling->transform().parent();
    if (!machine) throw std::runtime_error("the falling milk has no machine above it");
    buttonOn(machine->gameObject()).interactable = false;
    // The cup turns full at once, while the milk is still falling; machineOn does not touch it.
    cup->sprite = fullCup;
    invoke(&Kitchen::machineOn, kMilkSeconds);
  });
}

void Kitchen::machineOn() {
  falling->shown = false;
  fallingColliding->shown = false;
  engine::Transform* machine = falling->transform().parent();
  if (!machine) throw std::runtime_error("the falling milk has no machine above it");
  buttonOn(machine->gameObject()).interactable = true;
}

void Kitchen::breadClicked() {
  engine::guarded(kLogSubsystem, "BreadClicked", [&] {
    // Any child counts, so the next slice can be cut only once the last one has left breadPosition
    // or is gone.
    if (breadPosition->childCount() > 0) {
      engine::logDebug("Finish First Slice Than Make Other ");
      return;
    }
    engine::GameObject* slice = engine::instantiate(*breadSlicePrefabs, &*breadPosition);
    // Zero in the parent's frame puts the slice right at breadPosition, wherever that stands in
    // the scene.
    slice->transform().setLocalPosition({0, 0, 0});
    household::sounds().playObjectsSounds(kTissueOut);
  });
}

void Kitchen::reflect(engine::TypeInfo<Kitchen>& t) {
  using K = Kitchen;
  // Several text names differ from the C++ ones, such as "_pics" and "FrigDoorClicked", so
  // renaming a member must leave its string alone. State that changes during play, such as the
  // design indices, the sink's flags and level, and the fridge lists, is not listed.
  t.field("leftOpen", &K::leftOpen)
      .field("leftClose", &K::leftClose)
      .field("RightClose", &K::rightClose)
      .field("RightOpen", &K::rightOpen)
      .field("Carpets", &K::carpets)
      .field("Carpet", &K::carpet)
      .field("Carpet2", &K::carpet2)
      .field("Plants", &K::plants)
      .field("Flower", &K::flower)
      .field("Flower2", &K::flower2)
      .field("Horse", &K::horse)
      .field("Toy", &K::toy)
      .field("BreadSlicePrefabs", &K::breadSlicePrefabs)
      .field("BreadPosition", &K::breadPosition)
      .field("Car", &K::car)
      .field("Tyre1", &K::tyre1)
      .field("Tyre2", &K::tyre2)
      .field("WaterFromTap", &K::waterFromTap)
      .field("SinkWater", &K::sinkWater)
      .field("Bubbles", &K::bubbles)
      .field("Pic", &K::pic)
      .field("_pics", &K::pics)
      .field("frigItemsContainer", &K::frigItemsContainer)
      .field("DoorOpen", &K::doorOpen)
      .field("DoorClose", &K::doorClose)
      .field("Falling", &K::falling)
      .field("Falling_Colliding", &K::fallingColliding)
      .field("Cup", &K::cup)
      .field("FullCup", &K::fullCup)
      .method("DoorClicked", &K::doorClicked)
      .method("CarpetClicked", &K::carpetClicked)
      .method("PlantClicked", &K::plantClicked)
      .method("HorseClicked", &K::horseClicked)
      .method("CarClicked", &K::carClicked)
      .method("CarStop", &K::carStop)
      .method("ToyClicked", &K::toyClicked)
      .method("SinkController", &K::sinkController)
      .method("PicClicked", &K::picClicked)
      .method("FrigDoorClicked", &K::fridgeDoorClicked)
      .method("MilkMachineClicked", &K::milkMachineClicked)
      .method("MachineOn", &K::machineOn)
      .method("BreadClicked", &K::breadClicked);
}

TOVENDALE_COMPONENT(Kitchen);

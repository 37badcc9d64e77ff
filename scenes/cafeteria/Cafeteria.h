// Cafeteria — the cafeteria's scene controller: the main door, the oven (with the hint that
// shows the items the very first time it is opened on this device), the coffee machine
// and the juicer that turns the fruit in the jug into juice, a new colour each time.
// Handlers that touch the scene catch their own errors.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class Cafeteria : public engine::Behaviour {
 public:
  using ImageRef = engine::Ref<engine::Image>;

  engine::Ref<engine::Animation> MainDoor;  // a button sits on its object or a child
  ImageRef OvenLight;
  ImageRef OvenDooropen, OvenDoorClose;
  ImageRef OvenIndicator;                   // points at the oven until an item goes in
  ImageRef OvenitemIndicator;               // points at the items, the very first time the oven opens
  ImageRef CoffeeLayer;                     // the machine's button is on the parent of its parent
  engine::Ref<engine::Animator> JuicerBtn;  // integer parameter "Click": 1 on, 2 off
  ImageRef Juice;                           // its parent object is the jug
  bool juicerPlay = false;
  std::vector<engine::Sprite> DiffertJuice;  // the juice colours, in turn
  engine::Ref<engine::AudioSource> JuicerSound;
  // Juice rising in the jug while the juicer runs, in the colour it will have; optional.
  ImageRef RisingJuice;

  static engine::Ref<Cafeteria> _instance;
  int _tempjuice = 0;                    // next juice colour
  engine::Ref<engine::GameObject> lastJug_;  // the jug of the last juicing

  void start() override;
  void MainDoorClicked();
  // Enables the main door's button again (timer call, 2 s after a tap).
  void DoorBtnEnabled();
  // Opens the oven door when it is shut, else shuts it.
  void OvenBtnController();
  void CoffeeMachineClicked();
  // The coffee stops (timer call, 1 s after a tap).
  void CoffeeMachineBtnEnabled();
  void JuicerBtnCliked();

  static void reflect(engine::TypeInfo<Cafeteria>& t);

 private:
  engine::Routine<> Juicing();
  void juiceUp();
  void showWorking();
  const engine::Sprite& nextJuice();
  engine::Button& mainDoorButton() const;
  engine::Button& coffeeButton() const;
};

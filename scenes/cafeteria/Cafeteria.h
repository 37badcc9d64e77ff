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

  engine::Ref<engine::Animation> mainDoor;  // a button sits on its object or a child
  ImageRef ovenLight;
  ImageRef ovenDoorOpen, ovenDoorClose;
  ImageRef ovenIndicator;                   // points at the oven until an item goes in
  ImageRef ovenItemIndicator;               // points at the items, the very first time the oven opens
  ImageRef coffeeLayer;                     // the machine's button is on the parent of its parent
  engine::Ref<engine::Animator> juicerBtn;  // integer parameter "Click": 1 on, 2 off
  ImageRef juice;                           // its parent object is the jug
  bool juicerPlay = false;
  std::vector<engine::Sprite> differentJuice;  // the juice colours, in turn
  engine::Ref<engine::AudioSource> juicerSound;
  // Juice rising in the jug while the juicer runs, in the colour it will have; optional.
  ImageRef risingJuice;

  // The one in the current world (the first made), or null.
  static engine::Ref<Cafeteria> current();
  int juiceIndex = 0;                       // next juice colour
  engine::Ref<engine::GameObject> lastJug;  // the jug of the last juicing

  void start() override;
  void mainDoorClicked();
  // Enables the main door's button again (timer call, 2 s after a tap).
  void doorBtnEnabled();
  // Opens the oven door when it is shut, else shuts it.
  void ovenBtnController();
  void coffeeMachineClicked();
  // The coffee stops (timer call, 1 s after a tap).
  void coffeeMachineBtnEnabled();
  void juicerBtnClicked();

  static void reflect(engine::TypeInfo<Cafeteria>& t);

 private:
  engine::Routine<> juicing();
  void juiceUp();
  void showWorking();
  const engine::Sprite& nextJuice();
  engine::Button& mainDoorButton() const;
  engine::Button& coffeeButton() const;
};

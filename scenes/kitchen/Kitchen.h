// Kitchen — the kitchen's scene controller: cupboard doors, carpets and flower pots whose
// designs change on every tap, a rocking horse, a wind-up toy, a toy car that drives for a
// while, the sink, the wall picture, the fridge that freezes what it holds while shut, a
// milk machine and a bread board that cuts one slice at a time. "Show"/"hide" switch an
// image's drawing only; "activate" switches a whole object. Handlers that touch the scene
// catch their own errors.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class Kitchen : public engine::Behaviour {
 public:
  using ImageRef = engine::Ref<engine::Image>;
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Sprites = std::vector<engine::Sprite>;

  ObjectRef leftOpen, leftClose;
  ObjectRef RightClose, RightOpen;
  Sprites Carpets;  // shared by both carpets
  ImageRef Carpet, Carpet2;
  Sprites Plants;  // shared by both pots
  ImageRef Flower, Flower2;
  engine::Ref<engine::Animation> Horse;
  engine::Ref<engine::Animation> Toy;
  ObjectRef BreadSlicePrefabs;
  engine::Ref<engine::Transform> BreadPosition;  // holds at most one slice
  engine::Ref<engine::Animation> Car;            // its object carries the car's button
  ObjectRef Tyre1, Tyre2;
  ImageRef WaterFromTap;  // its object carries the running-water sound
  ImageRef SinkWater;     // its opacity is the level
  ImageRef Bubbles;
  ImageRef Pic;
  Sprites _pics;
  engine::Ref<engine::Transform> frigItemsContainer;
  ObjectRef DoorOpen, DoorClose;  // the fridge door
  ImageRef Falling;               // milk falling; its parent carries the machine's button
  ImageRef Falling_Colliding;
  ImageRef Cup;
  engine::Sprite FullCup;

  static engine::Ref<Kitchen> Instance;
  bool CarMoveTyre = false;
  int _tempCarpetIndex = 0, _tempCarpetIndex2 = 0;
  int _tempFlowerIndex = 0, _tempFlowerIndex2 = 0;
  bool sinkFilling_ = false, sinkDraining_ = false;  // the sink is filling / draining
  float waterLayerColor = 0;           // opacity written to the sink water and bubbles
  int _tempPicIndex = 0;
  std::vector<engine::Ref<engine::BoxCollider2D>> bxc;  // the fridge contents' areas, at the last door tap
  std::vector<engine::Ref<engine::Rigidbody2D>> rb;     // the fridge contents' bodies, at the last door tap

  // Cupboard door 1 (left) or 2 (right); any number plays the door sound.
  void DoorClicked(int _temp);
  // Next design on carpet 1 or 2; any number clicks.
  void CarpetClicked(int _tempCarpet);
  // Next flower in pot 1 or 2; any number clicks.
  void PlantClicked(int _tempPot);
  void HorseClicked();
  void CarClicked();
  // The car stops (timer call, 5 s after it started).
  void CarStop();
  void ToyClicked();
  // The sink's tap: 1 on, 2 off.
  void SinkController(int tapState);
  void PicClicked();
  void FrigDoorClicked();
  void MilkMachineClicked();
  // The milk stops (timer call, 2.5 s after it started); the cup stays full.
  void MachineOn();
  void BreadClicked();

  void awake() override;
  void update() override;
  static void reflect(engine::TypeInfo<Kitchen>& t);

 private:
  engine::Routine<> FillRoutine();
  void setWaterLevel();
  static void nextDesign(const Sprites& designs, int& index, engine::Image& image, bool resize);
};

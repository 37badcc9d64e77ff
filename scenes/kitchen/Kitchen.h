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
  ObjectRef rightClose, rightOpen;
  Sprites carpets;  // shared by both carpets
  ImageRef carpet, carpet2;
  Sprites plants;  // shared by both pots
  ImageRef flower, flower2;
  engine::Ref<engine::Animation> horse;
  engine::Ref<engine::Animation> toy;
  ObjectRef breadSlicePrefabs;
  engine::Ref<engine::Transform> breadPosition;  // holds at most one slice
  engine::Ref<engine::Animation> car;            // its object carries the car's button
  ObjectRef tyre1, tyre2;
  ImageRef waterFromTap;  // its object carries the running-water sound
  ImageRef sinkWater;     // its opacity is the level
  ImageRef bubbles;
  ImageRef pic;
  Sprites pics;
  engine::Ref<engine::Transform> frigItemsContainer;
  ObjectRef doorOpen, doorClose;  // the fridge door
  ImageRef falling;               // milk falling; its parent carries the machine's button
  ImageRef fallingColliding;
  ImageRef cup;
  engine::Sprite fullCup;

  // The one in the current world (the first made), or null.
  static engine::Ref<Kitchen> current();
  bool carMoveTyre = false;
  int tempCarpetIndex = 0, tempCarpetIndex2 = 0;
  int tempFlowerIndex = 0, tempFlowerIndex2 = 0;
  bool filling = false, draining = false;  // the sink is filling / draining
  float waterLayerColor = 0;               // opacity written to the sink water and bubbles
  int tempPicIndex = 0;
  std::vector<engine::Ref<engine::BoxCollider2D>> bxc;  // the fridge contents' areas, at the last door tap
  std::vector<engine::Ref<engine::Rigidbody2D>> rb;     // the fridge contents' bodies, at the last door tap

  // Cupboard door 1 (left) or 2 (right); any number plays the door sound.
  void doorClicked(int door);
  // Next design on carpet 1 or 2; any number clicks.
  void carpetClicked(int which);
  // Next flower in pot 1 or 2; any number clicks.
  void plantClicked(int pot);
  void horseClicked();
  void carClicked();
  // The car stops (timer call, 5 s after it started).
  void carStop();
  void toyClicked();
  // The sink's tap: 1 on, 2 off.
  void sinkController(int state);
  void picClicked();
  void fridgeDoorClicked();
  void milkMachineClicked();
  // The milk stops (timer call, 2.5 s after it started); the cup stays full.
  void machineOn();
  void breadClicked();

  void awake() override;
  void update() override;
  static void reflect(engine::TypeInfo<Kitchen>& t);

 private:
  engine::Routine<> fillRoutine();
  void setWaterLevel();
  static void nextDesign(const Sprites& designs, int& index, engine::Image& image, bool resize);
};

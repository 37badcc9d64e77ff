// WashRoom — the washroom's scene controller: it owns the switchable pictures (tub tap and
// shower, curtain, basins, towel stand, toilet cabin, flush lever, toys, doors) and answers
// the buttons placed over them. "Show"/"hide" switch an image's drawing only; "activate"
// switches a whole object. Handlers that touch the scene catch their own errors.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

class WashRoom : public engine::Behaviour {
 public:
  using ImageRef = engine::Ref<engine::Image>;
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef particle;            // the shower spray over the tub
  ImageRef tapWater, tapWater2;  // the tub tap's two water frames; tapWater2 carries the sound
  bool waterFlow = false;
  ImageRef curtainOpen, curtainClose;
  ImageRef basinTapWater, basinTapWater2;  // basin streams, each carrying its sound
  ImageRef basinWater, basinWater2;        // standing water; opacity is the level
  ImageRef towelStand, towelStandEmpty;
  ObjectRef towel;
  ImageRef toiletWater;
  ImageRef flushLeverOn, flushLeverOff;
  ImageRef doorL, doorR, openDoorL, openDoorR;
  ObjectRef toiletPaperPrefabs;
  engine::Ref<engine::Transform> toiletPaperPosition;
  engine::Ref<engine::BoxCollider2D> toiletSeatCollider;  // its object is active while the doors are open
  engine::Ref<engine::Animation> vacuum;
  ImageRef frog, frog1, duck, duck1, osworld, osworld1;  // bath toys at rest / squeezed
  ObjectRef openDoor, closeDoor;

  // The one in the current world (the first made), or null.
  static engine::Ref<WashRoom> current();
  bool waterOn = false, waterOff = false;
  bool water2On = false, water2Off = false;
  float waterColor = 0;   // opacity of basinWater
  float waterColor2 = 0;  // opacity of basinWater2
  int count = 0;          // toilet-paper pieces made this visit

  void mainDoorClicked();
  void vacuumClicked();
  // Re-enables the vacuum's button and cuts its sound (timer call, 2 s after a use).
  void vacuumBtnEnabled();
  void towelClicked();
  void lotionClicked();
  void tubTapClicked();
  void curtainClicked();
  // Toggles basin tap 1 or 2; any other number does nothing.
  void basinTapClicked(int tap);
  // Squeezes toy 1 (frog), 2 (duck) or 3; any other number does nothing.
  void toysClicked(int toy);
  void frogEnabled();
  void duckEnabled();
  void osworldEnabled();
  void toiletDoorClicked();
  void flush();
  // Restores the lever and the bowl (timer call, 1 s after a flush).
  void flushEnabled();
  void toiletRollerClicked();

  // The stream routine running now, 0 when none.
  engine::RoutineId streamRoutine() const { return stream_; }

  void awake() override;
  static void reflect(engine::TypeInfo<WashRoom>& t);

 private:
  engine::Routine<> stream();
  engine::Routine<> basinFade(bool& on, bool& off, float& level, ImageRef water);
  void toggleBasin(ImageRef& stream, ImageRef& water, bool& on, bool& off, float& level);
  void squeeze(int sound, ImageRef& rest, ImageRef& squeezed, void (WashRoom::*restore)());

  void letOutTowel();

  engine::RoutineId stream_ = 0;
  engine::Vec3 towelRest_;  // the towel's first place, below the stand
};

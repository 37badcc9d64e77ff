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

  ObjectRef Partical;            // the shower spray over the tub
  ImageRef TapWater, TapWater2;  // the tub tap's two water frames; TapWater2 carries the sound
  bool WaterFlow = false;
  ImageRef CurtainOpen, CurtainClose;
  ImageRef BasinTapWater, BasinTapWater2;  // basin streams, each carrying its sound
  ImageRef BasinWater, BasinWater2;        // standing water; opacity is the level
  ImageRef TowelStand, TowelStandEmpty;
  ObjectRef Towel;
  ImageRef ToiletWater;
  ImageRef FlushLeverOn, FlushLeverOff;
  ImageRef DoorL, DoorR, OpenDoorL, OpenDoorR;
  ObjectRef ToiletPaperPrefabs;
  engine::Ref<engine::Transform> ToiletPaperPosition;
  engine::Ref<engine::BoxCollider2D> ToiletSeatCollider;  // its object is active while the doors are open
  engine::Ref<engine::Animation> Vacuum;
  ImageRef Frog, Frog1, Duck, Duck1, Osworld, Osworld1;  // bath toys at rest / squeezed
  ObjectRef openDoor, CloseDoor;

  // The one in the current world (the first made), or null.
  static engine::Ref<WashRoom> current();
  bool waterOn = false, waterOff = false;
  bool water2_On = false, water2_Off = false;
  float _waterColor = 0;   // opacity of BasinWater
  float _waterColor2 = 0;  // opacity of BasinWater2
  int Count = 0;           // toilet-paper pieces made this visit

  void MainDoorClicked();
  void VacuumClicked();
  // Re-enables the vacuum's button and cuts its sound (timer call, 2 s after a use).
  void VacuumBtnEnabled();
  void TowelClicked();
  void LotionClicked();
  void TubTapClicked();
  void CurtainClicked();
  // Toggles basin tap 1 or 2; any other number does nothing.
  void BasinTapClicked(int _tempTap);
  // Squeezes toy 1 (frog), 2 (duck) or 3; any other number does nothing.
  void ToysClicked(int _tempToy);
  void FrogEnabled();
  void DuckEnabled();
  void OsworldEnabled();
  void ToiletDoorClicked();
  void Flush();
  // Restores the lever and the bowl (timer call, 1 s after a flush).
  void FlushEnbaled();
  void ToiletRollerClicked();

  // The stream routine running now, 0 when none.
  engine::RoutineId streamRoutine() const { return stream_; }

  void awake() override;
  static void reflect(engine::TypeInfo<WashRoom>& t);

 private:
  engine::Routine<> StreamRoutine();
  engine::Routine<> BasinFade(bool& on, bool& off, float& level, ImageRef water);
  void toggleBasin(ImageRef& stream, ImageRef& water, bool& on, bool& off, float& level);
  void squeeze(int sound, ImageRef& rest, ImageRef& squeezed, void (WashRoom::*restore)());

  void letOutTowel();

  engine::RoutineId stream_ = 0;
  engine::Vec3 towelRest_;  // the towel's first place, below the stand
};

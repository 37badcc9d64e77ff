// EatingScene — the eating room's scene controller: worms that duck and come back, a
// cracker with two faces, a radio that pauses the room's music while it plays, foods that
// cook when tapped, fires on the stove and a fridge whose contents can be taken only
// while its door is open.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class EatingScene : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::vector<ObjectRef> warms;  // the worms
  ObjectRef crackerFace1, crackerFace2;
  // Its object carries the radio's audio source; its first four children carry the notes.
  engine::Ref<engine::Animation> radio;
  // The room's music; empty when the room's own copy gave way to the music of the run.
  ObjectRef bgSound;
  std::vector<engine::AudioClip> radioClips;
  std::vector<engine::Sprite> cookedFood;  // by food index
  // Each food carries a box area and a button.
  std::vector<engine::Ref<engine::Image>> food;
  // Each fire's first two children carry the flames.
  std::vector<engine::Ref<engine::Animation>> fire;
  ObjectRef frigBase;  // the fridge's contents
  engine::Ref<engine::Image> doorOpen, doorClose;
  std::vector<engine::Ref<engine::BoxCollider2D>> tempColliders;  // the fridge's areas (run time)

  void start() override;
  void onDestroy() override;
  // The worm `index` ducks and comes back up 5 s later.
  void warmClicked(int index);
  void crackerClicked();
  void radioClicked();
  // Food `index` is cooked: it can be dragged and eaten, no longer tapped.
  void changeFoodSprite(int index);
  void fireClicked(int index);
  void fridgeDoorClicked();
  void boxColliderStatus(bool status);

  static void reflect(engine::TypeInfo<EatingScene>& t);

 private:
  engine::GameObject& music() const;

  bool musicPausedByRadio_ = false;
};

// HammerMouseController — a mouse popping up from its hole every 3 or 4 seconds (whack-a-
// mole). Hit with the hammer it sees stars for 5 s; poked with a finger it looks angry.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class HammerMouseController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> myImage;  // taken on creation
  engine::Sprite normal, hit, angry;
  engine::Ref<engine::GameObject> stars;  // dizzy stars over a hit mouse
  bool hammerHit = false;                 // the stars are circling
  engine::AudioClip handHitSound, hammerHitSound;
  engine::Ref<engine::AudioSource> myAudio;  // taken on creation

  void awake() override;
  void update() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onPointerPress() override;
  // Timer calls of the mouse's cycle.
  void scaleZero();
  void scaleOne();
  void backToNormal();

  static void reflect(engine::TypeInfo<HammerMouseController>& t);

 private:
  void play(const engine::AudioClip& clip);
  void setTriggerArea(bool on);
};

// HammerIceHit — a block of ice with a turtle frozen inside: every blow cracks it further
// and throws splinters; the second blow bursts it and two seconds later the turtle is free.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class HammerIceHit : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> ice;
  engine::Ref<engine::Image> crack;   // grows with each blow
  engine::Ref<engine::Image> turtle;  // has an animation, a sound and a button
  engine::AudioClip hammerIcehit;
  engine::Ref<engine::GameObject> hitParticle;  // splinters, in it and its children
  engine::Ref<engine::ParticleSystem> breakParticle;
  engine::Ref<engine::AudioSource> myAudio;  // taken on creation
  engine::Ref<engine::Animation> myanim;     // taken on creation
  int count = 0;                             // blows so far

  void awake() override;
  // Swings at the block (its own animation, whose event lands the blow).
  void hammerHit();
  // One blow on the ice.
  void hammerHitSound();
  void showTurtle();

  static void reflect(engine::TypeInfo<HammerIceHit>& t);
};

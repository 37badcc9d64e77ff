// MoveLeftRight — a patroller (a car, a penguin, a crab, a fish) that drives between two
// turning points, facing the way it goes, wheels turning and exhaust puffing. Taps start
// and stop it, sound its horn, turn it round or speed it up for a while.
//
// The picture faces left at a positive scale x: moving left shows a positive scale,
// moving right a negative one. A disabled component keeps its state and does not move.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class MoveLeftRight : public engine::Behaviour {
 public:
  float leftXPos = 0;       // left turning point, local x
  float rightXPos = 0;      // right turning point, local x
  float tempScale = 1;      // horizontal scale magnitude; its sign flips at every turn
  float movingSpeed = 300;  // local units per second
  engine::Ref<engine::GameObject> tyre1, tyre2;
  engine::Ref<engine::ParticleSystem> smoke;
  bool left = true, right = false;           // heading for that turning point
  bool isStart = false;                      // moving
  float normalSpeed = 0;                     // the normal speed, taken on creation
  engine::Ref<engine::AudioSource> carHorn;  // the horn, or a crab's sound
  bool playhorn = false;                     // the horn is sounding

  void awake() override;
  void update() override;
  void startCar();
  // Sounds the horn for up to 5 s; a second call (or the 5 s) stops it.
  void playCarHorn();
  void playCrabSound();
  // A burst of speed (+200) for 5 s after the latest tap; taps never add up.
  void aquariumClicked();
  void setDefaultValue();
  void changeDirection();

  static void reflect(engine::TypeInfo<MoveLeftRight>& t);

 private:
  void turn(bool towardsLeft);
};

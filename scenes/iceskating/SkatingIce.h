// SkatingIce — the ice of a rink: one of the family let go on it glides along, swaying
// gently, and turns slowly round at each end of the ice, until the finger carries it off.
// Its box area is the ice a skater's body must touch.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class WendlowCharacters;

class SkatingIce : public engine::Behaviour {
 public:
  float glideSpeed = 150;    // uiUnits per second
  float swayDegrees = 8;     // the lean to either side while gliding
  float swaySeconds = 2.4f;  // one sway there and back
  float turnSeconds = 0.8f;  // turning round at an end of the ice

  // Whether `character` skates here now.
  bool skating(const engine::GameObject& character) const;

  void onTriggerStay(engine::BoxCollider2D& other) override;
  void update() override;

  static void reflect(engine::TypeInfo<SkatingIce>& t);

 private:
  struct Skater {
    engine::Ref<engine::GameObject> who;
    float facingScale;  // its own scale x, restored when it stops skating
    float heading;      // +1 right, -1 left
    float turning;      // seconds left of a turn, 0 when gliding straight
    float swayPhase;    // seconds
  };
  bool glide(Skater& skater, float seconds);
  void stop(Skater& skater);
  bool offIce(const engine::GameObject& character) const;

  std::vector<Skater> skaters_;
};

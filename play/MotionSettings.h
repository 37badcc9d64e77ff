// MotionSettings — the parents' "Calm motion", for children easily overstimulated or
// motion-sick (preference key "CalmMotion": 1 on, 0 off; off until they choose). While on,
// ambient motion goes half as far and half as fast with no fast spins (engine/anim's
// CalmMotion.h), nothing flashes over the whole screen, and the music is softer; the
// play itself is unchanged. Applied to every world from its first frame.
#pragma once

#include "engine/core/System.h"

namespace engine {
class World;
}

class MotionSettings : public engine::System {
 public:
  static bool calm();
  // Stores the choice and applies it to the current world at once.
  static void setCalm(bool calm);
  // The music's level while calm, of what it would be.
  static constexpr float kCalmMusicLevel = 0.5f;
  // A turn that code steps by a fixed amount each frame (wheels, glows), as it plays now:
  // while calm at half the pace and no faster than the spin limit (frames of 1/60 s).
  static float turnStep(float degreesPerFrame);

  int order() const override { return -1000; }
  void input() override;

 private:
  static bool stored();
  static void applyTo(engine::World& world);
  bool applied_ = false;
  bool calm_ = false;
};

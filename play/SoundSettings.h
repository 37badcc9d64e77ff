// SoundSettings — the parents' volume and mute, kept in the preference store ("MasterVolume",
// 0..1, and "MasterMute", 1 when muted) and applied to every sound of the game, from the
// first frame of every world.
#pragma once

#include "engine/core/System.h"

namespace engine {
class World;
}

class SoundSettings : public engine::System {
 public:
  static float volume();
  static bool muted();
  // Store the choice and apply it to the current world's sounds at once.
  static void setVolume(float level);
  static void setMuted(bool muted);

  int order() const override { return -1000; }
  void input() override;

 private:
  static void apply();
  static void applyTo(engine::World& world);
  bool applied_ = false;
};

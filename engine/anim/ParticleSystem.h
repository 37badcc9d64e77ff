// ParticleSystem — an emitter of small sprites: sprays, glitter, smoke and bursts.
//
// Particles live in world space, so a moving emitter leaves a trail. Speeds, sizes and
// gravity are in the emitter's own units (uiUnits inside a canvas, world units outside)
// and follow its world scale. Emission runs for `duration` seconds, again and again when
// `looping`; each run begins with `burstCount` particles. Random draws come from the
// world's seeded random source.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct ParticleState {
  Vec2 position;   // worldUnits
  Vec2 velocity;   // worldUnits per second
  float size = 0;  // worldUnits
  float age = 0;   // seconds
  float lifetime = 1;
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second
};

class ParticleSystem : public Graphic {
 public:
  bool playOnAwake = true;  // start playing on each activation
  bool looping = true;
  float duration = 1;       // seconds of one emission run
  float emissionRate = 10;  // particles per second
  int burstCount = 0;       // particles at the start of each run
  int maxParticles = 200;
  float lifetime = 1;            // seconds
  float startSpeed = 2;          // own units per second
  float speedRandomness = 0.3f;  // 0..1 of startSpeed
  float startSize = 0.2f;        // own units
  float sizeRandomness = 0.3f;   // 0..1 of startSize
  float direction = 90;          // degrees counter-clockwise from +x
  float spread = 360;            // degrees of the emission cone around `direction`
  float gravity = 0;             // own units per second², downwards
  float spinSpeed = 0;           // degrees per second, random sign
  bool fadeOut = true;           // opacity falls to 0 over each particle's life
  Sprite sprite;                 // empty: a small disc

  // Starts emitting (a new run); particles already out keep going.
  void play();
  // Stops emitting; particles already out live out their time.
  void stop();
  // Removes every particle.
  void clear();
  // Emitting, or (when not looping) out until its last particle is gone.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Emits `count` particles now.
  void emit(int count);
  const std::vector<ParticleState>& particles() const { return particles_; }
  int particleCount() const { return int(particles_.size()); }

  // Called by the animation system each frame.
  void simulate(float seconds);

  void draw(DrawContext& ctx) override;
  bool receivesPointer() const override { return false; }
  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeInfo<ParticleSystem>& t);

 private:
  void spawn();

  std::vector<ParticleState> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float runTime_ = 0;   // seconds into the current run
  float emitDebt_ = 0;  // fractional particles owed to the rate
};

}  // namespace engine

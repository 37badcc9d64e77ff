/*
 * Spawns, moves and draws the particles of one emitter. The animation system drives simulate,
 * which ages the particles out and then emits new ones through emit and spawn; draw only reads the
 * result. Two flags carry the state: emitting_ says whether new particles are due, while playing_
 * can outlast it until the last particle is gone. Scale is applied when a particle is spawned, so
 * its size and starting speed do not follow later changes of the emitter.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

TOVENDALE_COMPONENT(ParticleSystem);

void ParticleSystem::reflect(TypeInfo<ParticleSystem>& t) {
  reflectGraphic(t);
  t.field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("looping", &ParticleSystem::looping)
      .field("duration", &ParticleSystem::duration)
      .range(0.01, 3600)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .range(0, 1000)
      .field("burstCount", &ParticleSystem::burstCount)
      .range(0, 1000)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .range(0, 1000)
      .field("lifetime", &ParticleSystem::lifetime)
      .range(0.01, 3600)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("speedRandomness", &ParticleSystem::speedRandomness)
      .field("startSize", &ParticleSystem::startSize)
      .range(0, 10000)
      .field("sizeRandomness", &ParticleSystem::sizeRandomness)
      .field("direction", &ParticleSystem::direction)
      .field("spread", &ParticleSystem::spread)
      .field("gravity", &ParticleSystem::gravity)
      .field("spinSpeed", &ParticleSystem::spinSpeed)
      .field("fadeOut", &ParticleSystem::fadeOut)
      .field("sprite", &ParticleSystem::sprite)
      .method("Play", &ParticleSystem::play)
      .method("Stop", &ParticleSystem::stop)
      .method("Clear", &ParticleSystem::clear)
      .method("Emit", &ParticleSystem::emit);
}

void ParticleSystem::play() {
  playing_ = true;
  emitting_ = true;
  runTime_ = 0;
  emitDebt_ = 0;
  emit(burstCount);
  if (isActiveAndEnabled())
    if (AnimationSystem* s = AnimationSystem::of(*this)) s->add(*this);
}

void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  if (!gameObject().world()) return;
  // Particles beyond maxParticles are dropped, not owed: with 195 out and a limit of 200, emit(10)
  // adds 5.
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
  // The source is shared and seeded, so adding, removing or reordering draws here changes what a
  // given seed produces.
  Random& rng = gameObject().world()->random();
  Transform& t = transform();
  // Own units to world units: the emitter's world scale.
  float scale = std::abs(t.lossyScale().y);
  float angle = direction + t.rotation() + rng.range(-spread / 2, spread / 2);
  // With startSpeed 2 and speedRandomness 0.3 the speed falls between 1.4 and 2.6 before scaling.
  float speed = startSpeed * (1 + rng.range(-speedRandomness, speedRandomness)) * scale;
  ParticleState p;
  p.position = t.position().xy();
  p.velocity = rotate({speed, 0}, angle);
  p.size = startSize * (1 + rng.range(-sizeRandomness, sizeRandomness)) * scale;
  // The floor keeps the lifetime above zero, which draw divides by.
  p.lifetime = std::max(0.01f, lifetime);
  p.rotation = rng.range(0.0f, 360.0f);
  p.spin = spinSpeed * (rng.value() < 0.5f ? -1 : 1);
  particles_.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
  float fall = gravity * std::abs(transform().lossyScale().y) * seconds;
  for (ParticleState& p : particles_) {
    p.age += seconds;
    p.velocity.y -= fall;
    p.position = p.position + p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  // Expired particles go before new ones are emitted, which frees their room under maxParticles in
  // the same frame. New particles are first moved and aged in the next call.
  std::erase_if(particles_, [](const ParticleState& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    float span = seconds;
    // A single run emits only for the time it has left: with duration 1, runTime_ 0.9 and a frame
    // of 0.25 s, the span is 0.1 s.
    if (!looping) span = std::max(0.0f, std::min(seconds, duration - runTime_));
    emitDebt_ += emissionRate * span;
    // Only whole particles are emitted and the fraction is carried over, so slow rates hold at any
    // frame rate: 10 per second over 0.25 s owes 2.5, emits 2 and keeps 0.5.
    int due = int(emitDebt_);
    emitDebt_ -= float(due);
    emit(due);
    runTime_ += seconds;
    if (runTime_ >= duration) {
      if (looping) {
        // Keeps the time past the end, so runs do not drift: 1.05 s into a run of 1 s becomes 0.05
        // s. The lower bound avoids fmod by zero, which would give NaN.
        runTime_ = std::fmod(runTime_, std::max(duration, 1e-3f));
        emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const SpriteDesc* s = ctx.sprite(sprite ? sprite.name : std::string("particle_dot"));
  if (!s) return;
  std::vector<Particle> out;
  out.reserve(particles_.size());
  for (const ParticleState& p : particles_) {
    Vec2 at = ctx.view.toCanvas(p.position);
    Color c = color;
    // Opacity falls linearly: a quarter of the way through its life a particle keeps 75% of the
    // colour's alpha.
    if (fadeOut) c.a *= 1 - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    out.push_back({at.x, at.y, p.size * ctx.view.uiPerWorld, -p.rotation, toRgba8(c)});
  }
  ctx.renderer.drawParticles(*s, out);
}

void ParticleSystem::onEnable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->add(*this);
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->remove(*this);
  stop();
  clear();
}

}  // namespace engine

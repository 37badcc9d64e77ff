/*
 * Plays the first child's particle system at the pick, if playAtPick is set, and stops it at the
 * drop.
 */
#include "characters/CarryParticles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Reflection.h"

// A missing child or component is logged here and gives null, which both reactions skip.
engine::ParticleSystem* CarryParticles::particles() const {
  engine::GameObject* child = childPart(gameObject(), 0);
  return child ? part<engine::ParticleSystem>(*child, "ParticleSystem") : nullptr;
}

void CarryParticles::picked() {
  if (!playAtPick) return;
  if (auto* p = particles()) p->play();
}

void CarryParticles::dropped() {
  if (auto* p = particles(); p && p->isPlaying()) p->stop();
}

std::string CarryParticles::validate() const {
  // Asks the transform directly, since childPart would log a missing child that validate already
  // returns as text.
  engine::Transform* first = transform().child(0);
  return needs<engine::ParticleSystem>(first ? &first->gameObject() : nullptr, "a first child with a ParticleSystem");
}

void CarryParticles::reflect(engine::TypeInfo<CarryParticles>& t) {
  t.field("playAtPick", &CarryParticles::playAtPick);
}

TOVENDALE_COMPONENT_NAMED(CarryParticles, "BlowWhileCarried");

// CarryParticles (content name "BlowWhileCarried") — a prop that blows or sprinkles from
// its first child's particle system: started at the pick (a hair dryer) or left to its own
// start, and stopped at the drop either way.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class ParticleSystem;
}

class CarryParticles : public Carriable {
 public:
  bool playAtPick = true;

  void picked() override;
  void dropped() override;

  static void reflect(engine::TypeInfo<CarryParticles>& t);

 private:
  engine::ParticleSystem* particles() const;
};

// CarryParticles (content name "BlowWhileCarried") — a prop that blows or sprinkles from
// its first child's particle system: started at the pick (a hair dryer) or left to its own
// start, and stopped at the drop either way.
#pragma once

#include <string>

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

  // The content problem of this prop (a part it needs is missing), empty when sound.
  std::string validate() const;

  static void reflect(engine::TypeInfo<CarryParticles>& t);

 private:
  engine::ParticleSystem* particles() const;
};

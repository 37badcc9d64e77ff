// JewelryGlitterSource — the part of the underwater scene's controller that the household
// props know: the glitter effects that the shell and the treasure boxes start and stop.
// The underwater controller derives from it, so the props find it by type without
// depending on the outdoor scenes.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"

class JewelryGlitterSource : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> jewleryParticles;
};

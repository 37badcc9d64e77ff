// BgSoundScript — keeps its object across scene changes, with no duplicate check; it
// belongs in a scene that is loaded once per run.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BgSoundScript : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<BgSoundScript>& t);
};

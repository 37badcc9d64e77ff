// BgSoundController — the one background-music object of the run. The first copy survives
// scene changes; later copies remove themselves, so the music never restarts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BgSoundController : public engine::Behaviour {
 public:
  // The one in the current world (the first made), or null.
  static engine::Ref<BgSoundController> current();

  void awake() override;

  static void reflect(engine::TypeInfo<BgSoundController>& t);
};

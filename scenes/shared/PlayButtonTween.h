// PlayButtonTween — breathes a play button between its scale and 1.06.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PlayButtonTween : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<PlayButtonTween>& t) {}
};

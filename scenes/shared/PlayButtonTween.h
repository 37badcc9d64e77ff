// PlayButtonTween — breathes a play button between its scale and 1.06.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class PlayButtonTween : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<PlayButtonTween>& t) {}
};

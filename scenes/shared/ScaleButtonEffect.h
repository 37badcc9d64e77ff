// ScaleButtonEffect (content name "ScaleBtnEffect") — makes a button wobble up to 1.1 and back with a springy ease.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class ScaleButtonEffect : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<ScaleButtonEffect>& t) {}
};

// ScaleButtonEffect (content name "ScaleBtnEffect") — makes a button wobble up to 1.1 and back with a springy ease.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ScaleButtonEffect : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<ScaleButtonEffect>& t) {}
};

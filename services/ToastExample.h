// ToastExample — the menu's toast spot; the game shows no toasts, so it does nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ToastExample : public engine::Behaviour {
 public:
  static void reflect(engine::TypeInfo<ToastExample>& t);
};

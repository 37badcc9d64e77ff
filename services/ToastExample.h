// ToastExample — a toast that shows nothing: the menus call it and no toast appears.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ToastExample : public engine::Behaviour {
 public:
  void start() override {}
  void toast() {}

  static void reflect(engine::TypeInfo<ToastExample>& t);
};

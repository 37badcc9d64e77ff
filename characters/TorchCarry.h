// TorchCarry (content name "TorchFlame") — a torch whose flame (first child) flickers and
// leans back while carried; put down, it stands upright and its sparks (second child) go out.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class TorchCarry : public Carriable {
 public:
  void picked() override;
  void dropped() override;

  static void reflect(engine::TypeInfo<TorchCarry>& t);
};

// TorchCarry (content name "TorchFlame") — a torch whose flame (first child) flickers and
// leans back while carried; put down, it stands upright and its sparks (second child) go out.
#pragma once

#include <string>

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class TorchCarry : public Carriable {
 public:
  void picked() override;
  void dropped() override;

  // The content problem of this prop (a part it needs is missing), empty when sound.
  std::string validate() const;

  static void reflect(engine::TypeInfo<TorchCarry>& t);
};

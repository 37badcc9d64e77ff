// Lifetime — destroys its object a set time after it became active: for effects and
// decorations that are spawned again and again (hearts, sparkles) and must not pile up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class Lifetime : public Behaviour {
 public:
  float seconds = 1;  // game seconds the object lives after it became active

  void onEnable() override;
  void expire();

  static void reflect(TypeInfo<Lifetime>& t);
};

}  // namespace engine

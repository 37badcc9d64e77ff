// CarryAnimation (content name "AnimateWhileCarried") — a prop that moves only in the hand:
// its Animation plays from the pick until the drop (a spray bottle, a hammer knocking).
#pragma once

#include <string>

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class CarryAnimation : public Carriable {
 public:
  void picked() override;
  void dropped() override;

  // The content problem of this prop (a part it needs is missing), empty when sound.
  std::string validate() const;

  static void reflect(engine::TypeInfo<CarryAnimation>& t);
};

// CarrySound (content name "RepeatSoundWhileCarried") — a prop whose sound lasts as long
// as the carry (a buzzing toothbrush, a hair dryer): its AudioSource is started again
// whenever it ends while the finger holds it. The drop stops it, as for every prop.
#pragma once

#include <string>

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class CarrySound : public Carriable {
 public:
  void whileCarried() override;

  // The content problem of this prop (a part it needs is missing), empty when sound.
  std::string validate() const;

  static void reflect(engine::TypeInfo<CarrySound>& t);
};

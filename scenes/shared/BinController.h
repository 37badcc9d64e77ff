// BinController — a waste bin: things thrown in (tagged "BinItem" or "Eatable3Parts") stay
// inside, turn the gauge needle and make the bin's animation play from the start; the
// animation (or a button) empties it through binItemsDestroy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class BinController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> niddle;  // a gauge needle; may be empty

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  // Plays the bin's animation from the start (timer call, 0.1 s after an item went in).
  void delay();
  // Destroys everything inside the bin.
  void binItemsDestroy();

  static void reflect(engine::TypeInfo<BinController>& t);
};

// Door — doors of cupboards and rooms, each an open and a closed picture; a tap on door i
// swaps its two pictures. No sound.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class Door : public engine::Behaviour {
 public:
  struct Entry {
    engine::Ref<engine::Image> open, close;
  };
  std::vector<Entry> doorItems;

  // Opens door `Index` when it is shut, else shuts it; an index outside the list is an
  // error of the scene file.
  void doorClicked(int index);

  static void reflect(engine::TypeInfo<Door>& t);
};

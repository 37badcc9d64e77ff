// DestroyEatable — the end of a food's bite animation: the food is gone, or it becomes
// something the bin accepts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class DestroyEatable : public engine::Behaviour {
 public:
  // Destroys the food object.
  void end();
  // Tags the food "BinItem".
  void changeFriesTag();

  static void reflect(engine::TypeInfo<DestroyEatable>& t);
};

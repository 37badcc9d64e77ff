// MoreGamesForCrossPromo_Kiv — a placeholder for a more-games entry: it hides its own
// object when it starts, and nothing shows it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class MoreGamesForCrossPromo_Kiv : public engine::Behaviour {
 public:
  void start() override;
  static void reflect(engine::TypeInfo<MoreGamesForCrossPromo_Kiv>&) {}
};

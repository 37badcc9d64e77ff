// MoreGamesForCrossPromo (content name "MoreGamesForCrossPromo_Kiv") — a placeholder for a more-games entry: it hides
// its own object when it starts, and nothing shows it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class MoreGamesForCrossPromo : public engine::Behaviour {
 public:
  void start() override;
  static void reflect(engine::TypeInfo<MoreGamesForCrossPromo>&) {}
};

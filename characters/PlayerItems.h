// PlayerItems — a look worn on a body named "Body" that the child can take off: pressing it
// leaves a copy in its place on the body while the pressed one is carried away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PlayerEatingController;

class PlayerItems : public engine::Behaviour {
 public:
  engine::Ref<PlayerEatingController> pec;  // on the item's grandparent, taken at start
  engine::Ref<engine::GameObject> tempObj;  // the last copy made

  void start() override;
  void onPointerPress() override;
  static void reflect(engine::TypeInfo<PlayerItems>& t);
};

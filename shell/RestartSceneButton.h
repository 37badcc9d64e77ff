// RestartSceneButton (content name "reloadscene") — a button that starts the current scene over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class RestartSceneButton : public engine::Behaviour {
 public:
  // Loads the current scene again by its build index, new (forgetting how it was left).
  void reload();
  // Disables the button on this object and puts the object at its parent's origin.
  void resetItem();

  static void reflect(engine::TypeInfo<RestartSceneButton>& t);
};

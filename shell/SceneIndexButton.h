// SceneIndexButton (content name "taptochangescene") — a button that opens a scene by its build index.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SceneIndexButton : public engine::Behaviour {
 public:
  // Replaces the current scene by the one at build `index`.
  void Ontaptochangescene(int index);
  // Disables the button on this object and puts the object at its parent's origin.
  void reset_item();

  static void reflect(engine::TypeInfo<SceneIndexButton>& t);
};

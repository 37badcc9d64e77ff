// SceneIndexButton (content name "taptochangescene") — a button that opens a scene by its
// build index. A place of the build list that is not built yet answers with a wiggle and
// the button's own sound instead, so that no tap goes unanswered.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class SceneIndexButton : public engine::Behaviour {
 public:
  // Replaces the current scene by the one at build `index`; wiggles when there is none yet.
  void onTapToChangeScene(int index);
  // Disables the button on this object and puts the object at its parent's origin.
  void resetItem();

  static void reflect(engine::TypeInfo<SceneIndexButton>& t);

 private:
  void notBuiltYet();
  engine::Routine<> wiggle();
};

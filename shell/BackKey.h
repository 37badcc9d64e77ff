// BackKey — the device's back key (Escape) goes back everywhere: from a play scene to the
// town map, from the town map to the main menu. The main menu has its own meaning for it
// (MainMenuButtons); a loading screen goes back to the town map too, the splash waits. An
// open panel (engine::ModalPanel) takes the key first. Lives for the whole run beside the hub.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BackKey : public engine::Behaviour {
 public:
  void update() override;

  static void reflect(engine::TypeInfo<BackKey>& t);
};

// ScreenShare (content name "ShareScreenScript_Kiv") — the share button: a screenshot of the whole screen, shared.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ScreenShare : public engine::Behaviour {
 public:
  void shareScreenShot();

  static void reflect(engine::TypeInfo<ScreenShare>& t);
};

// ShareScreenScript_Kiv — the share button: a screenshot of the whole screen, shared.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ShareScreenScript_Kiv : public engine::Behaviour {
 public:
  void ShareScreenShot();

  static void reflect(engine::TypeInfo<ShareScreenScript_Kiv>& t);
};

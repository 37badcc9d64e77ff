// HeartClickedScript — a heart to collect: a tap counts it in the stored hearts ("Coins"),
// shows the new count on the "HeartBg" label and takes the heart away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class HeartClickedScript : public engine::Behaviour {
 public:
  void HeartClicked();

  static void reflect(engine::TypeInfo<HeartClickedScript>& t);
};

// HeartTap (content name "HeartClickedScript") — a heart to collect: a tap counts it in the stored hearts ("Coins"),
// shows the new count on the "HeartBg" label and takes the heart away. The label shows the
// stored count from the start, so it never reads less than was collected before.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class HeartTap : public engine::Behaviour {
 public:
  void heartClicked();

  // Shows the hearts collected so far on the counter, when the scene has one.
  void start() override;

  static void reflect(engine::TypeInfo<HeartTap>& t);
};

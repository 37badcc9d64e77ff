// WaterSplashCollider — a wet splash on the floor that a cloth (tagged "EditorOnly") wipes
// away; wiped to nothing, it comes back fully 5 s later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class WaterSplashCollider : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> myImage;  // own image (run time)

  void start() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  // The splash is back: its area enabled, its picture opaque.
  void resetAgain();

  static void reflect(engine::TypeInfo<WaterSplashCollider>& t);
};

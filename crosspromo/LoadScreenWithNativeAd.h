// LoadScreenWithNativeAd (content name "LoadScreenWithNativeAd_Kiv") — a placeholder for a promotion on the loading
// screen: it hides its own object when it starts, and nothing shows it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class LoadScreenWithNativeAd : public engine::Behaviour {
 public:
  void start() override;
  static void reflect(engine::TypeInfo<LoadScreenWithNativeAd>&) {}
};

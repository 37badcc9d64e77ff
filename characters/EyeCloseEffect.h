// EyeCloseEffect — the blinking eyes of a decorative face in the menus: open 1.5 s, shut
// 0.5 s (or 0.3 s with a single closed-eyes overlay).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class EyeCloseEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> close, open;       // used without `singleCloseImage`
  engine::Ref<engine::Image> singleCloseImage;  // a closed-eyes overlay over open eyes

  // One blink step; calls itself again.
  void eyeEffect();

  void start() override;
  static void reflect(engine::TypeInfo<EyeCloseEffect>& t);
};

// MainMenuLips — the changing mouth of a decorative face: a random shape every 3 s.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class MainMenuLips : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> lips;   // mouth shapes
  engine::Ref<engine::Image> myLips;  // the own image, taken at start

  // Shows a random mouth, sized to it, and calls itself again in 3 s.
  void changeLips();

  void start() override;
  static void reflect(engine::TypeInfo<MainMenuLips>& t);
};

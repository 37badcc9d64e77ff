// MagicBoxController — a magic box: a tap lifts the lid and a joker pops out, the two
// jokers taking turns; after 2 s the lid closes and the box can be tapped again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class MagicBoxController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> boxLid;
  engine::Ref<engine::Button> boxBtn, boxBtn2;
  engine::Ref<engine::GameObject> joker1, joker2;
  int tempJoker = 1;  // which joker comes out next

  void boxClicked();
  // Closes the box again (2 s after a tap).
  void offBox();

  static void reflect(engine::TypeInfo<MagicBoxController>& t);
};

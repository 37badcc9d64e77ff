// RateUsCheck (content name "RateUsCheckObj") — the five-star rating panel: a low rating offers the suggestion box, a
// high one opens the store page; either way a thank-you shows and the panel closes.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

class RateUsCheck : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> selectedStarsImg;
  std::vector<engine::Ref<engine::Button>> allStarsBtn;
  engine::Ref<engine::GameObject> suggestionBox;
  engine::Ref<engine::GameObject> thankYouText;
  engine::Ref<engine::GameObject> mainPanel;

  void starClick(int i);
  void postClick();

  static void reflect(engine::TypeInfo<RateUsCheck>& t);

 private:
  engine::Routine<> thanksShow();
};

// RateUsCheckObj — the five-star rating panel: a low rating offers the suggestion box, a
// high one opens the store page; either way a thank-you shows and the panel closes.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

class RateUsCheckObj : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> SelectedStars_Img;
  std::vector<engine::Ref<engine::Button>> All_StarsBtn;
  engine::Ref<engine::GameObject> SuggestionBox;
  engine::Ref<engine::GameObject> ThankYou_Text;
  engine::Ref<engine::GameObject> MainPanel;

  void StarClick(int i);
  void PostClick();
  void CrossRAteUSClick();

  static void reflect(engine::TypeInfo<RateUsCheckObj>& t);

 private:
  engine::Routine<> ThanksShow();
};

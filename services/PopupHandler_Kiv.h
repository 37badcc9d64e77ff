// PopupHandler_Kiv — offers the rate-us popup on every third start until the user rated.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PopupHandler_Kiv : public engine::Behaviour {
 public:
  int ratePopupCount = 0;
  engine::Ref<engine::GameObject> rateUsPopUp;

  void start() override;
  void RateUs();

  static void reflect(engine::TypeInfo<PopupHandler_Kiv>& t);
};

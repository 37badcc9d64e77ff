// PopupHandler (content name "PopupHandler_Kiv") — offers the rate-us popup on every third start until the user rated.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PopupHandler : public engine::Behaviour {
 public:
  int ratePopupCount = 0;
  engine::Ref<engine::GameObject> rateUsPopUp;

  void start() override;
  void rateUs();

  static void reflect(engine::TypeInfo<PopupHandler>& t);
};

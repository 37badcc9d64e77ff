// MainMenuButtons_Kiv — the main menu's panels and links: the privacy consent panel on the
// first start, the back key (the rate-us panel once, then the exit question; a second press
// closes what the first opened), and the buttons that open the makers' pages.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class MainMenuButtons_Kiv : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ExistPanel;
  engine::Ref<engine::GameObject> RateUs;
  engine::Ref<engine::GameObject> GDPRPanel;
  bool ispanel = false;

  void start() override;
  void update() override;

  void ClosePanel();
  void ExitApplication();
  void CloseGDPRPanel();
  void MoreGames();
  void RateUsLink();
  void PrivacyPolicyLink();

  static void reflect(engine::TypeInfo<MainMenuButtons_Kiv>& t);
};

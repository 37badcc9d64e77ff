// MainMenuButtons (content name "MainMenuButtons_Kiv") — the main menu's panels and links: the privacy consent panel on
// the first start, the back key (the rate-us panel once, then the exit question; a second press closes what the first
// opened), and the buttons that open the makers' pages.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "engine/input/ModalPanel.h"

class MainMenuButtons : public engine::ModalPanel {
 public:
  engine::Ref<engine::GameObject> existPanel;
  engine::Ref<engine::GameObject> rateUs;
  engine::Ref<engine::GameObject> gdprPanel;
  bool ispanel = false;

  void start() override;
  // The menu's own back key: what no panel above the menu took.
  void update() override;
  // While one of its panels is open the back key closes it.
  bool modalOpen() const override { return ispanel; }
  void back() override { closePanel(); }

  void closePanel();
  void exitApplication();
  void closeGdprPanel();
  void moreGames();
  void rateUsLink();
  void privacyPolicyLink();

  static void reflect(engine::TypeInfo<MainMenuButtons>& t);
};

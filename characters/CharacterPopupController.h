// CharacterPopupController (content name "ChacterPopupController") — the character panel's popup: its icon opens and
// closes the panel, and one button per group shows that group of characters.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class Animator;
}

class CharacterPopupController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> icon;  // integer "State": 0 initial, 1 open, 2 closed
  engine::Ref<engine::GameObject> babyPanel, adultPanel, parentsPanel, grandParents;

  // Opens the panel, or closes it and hides every group.
  void iconClicked();
  void babyPanelClicked();
  void adultPanelClicked();
  void parentsPanelClicked();
  void grandParentClicked();
  void disableAllPanels();
  // Opens the panel on the children's group, where a friend just made is waiting.
  void showChildren();

  void start() override;
  static void reflect(engine::TypeInfo<CharacterPopupController>& t);

 private:
  void showOnly(engine::GameObject& group);
};

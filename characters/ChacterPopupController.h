// ChacterPopupController — the character panel's popup: its icon opens and closes the
// panel, and one button per group shows that group of characters.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {
class Animator;
}

class ChacterPopupController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> Icon;  // integer "State": 0 initial, 1 open, 2 closed
  engine::Ref<engine::GameObject> babyPanel, adultPanel, parentsPanel, grandParents;

  // Opens the panel, or closes it and hides every group.
  void IconClicked();
  void BabyPanelClicked();
  void AdultPanelClicked();
  void ParentsPanelClicked();
  void GrandParentClicked();
  void DisableAllPanels();

  void start() override;
  static void reflect(engine::TypeInfo<ChacterPopupController>& t);

 private:
  void showOnly(engine::GameObject& group);
};

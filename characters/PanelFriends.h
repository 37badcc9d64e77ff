// PanelFriends — brings the friends made in the dressing-up corner into a place's character
// panel: each stored friend is a copy of the friend template after the row's characters,
// and the row grows so that its scroll view reaches what moved along.
#pragma once

#include "characters/Friends.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class PanelFriends : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> friendTemplate;  // the friend character to copy
  engine::Ref<engine::Transform> row;              // the panel's row; this object when empty
  float gap = 200;                                 // uiUnits from one character to the next
  float scale = 1;                                 // of each friend in the row
  engine::Ref<engine::Transform> bedPosition;      // where a friend lies in the place's beds, if any

  void awake() override;
  // Adds one friend after the row's characters (or finds it there); none (logged) without a
  // template.
  engine::GameObject* add(const FriendLook& look, const FriendPalette& palette);

  static void reflect(engine::TypeInfo<PanelFriends>& t);

 private:
  engine::Transform& rowTransform();
  float nextX();
};

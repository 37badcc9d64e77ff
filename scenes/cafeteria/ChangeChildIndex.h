// ChangeChildIndex — keeps a thing drawn on the right side of a net among their siblings:
// each call moves it in front of or behind the net as the net's place says.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ChangeChildIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::GameObject> net;
  int myLayer = 0, netLayer = 0;  // sibling positions last found

  void changeLayer();

  static void reflect(engine::TypeInfo<ChangeChildIndex>& t);
};

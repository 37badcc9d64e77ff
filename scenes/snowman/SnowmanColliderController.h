// SnowmanColliderController (content name "SnowManColliderController") — the snowman being built: a part carried onto
// it (its loose item named like the part in place) is taken and shows on the snowman. The cap and the scarf need the
// upper body first. With all five parts the snowman comes alive, and plays again whenever anything touches it.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class SnowmanColliderController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uperBody;            // the upper body in place; has a button
  std::vector<engine::Ref<engine::GameObject>> parts;  // parts in place, inactive until built
  engine::Ref<engine::Animation> myAnimation;          // the finished snowman
  int count = 0;                                       // parts accepted

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void playAnimation();

  static void reflect(engine::TypeInfo<SnowmanColliderController>& t);
};

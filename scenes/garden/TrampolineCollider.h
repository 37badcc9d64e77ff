// TrampolineCollider — the trampoline's mat: it stretches and boings while something lands
// on it, and lets go of it for a moment after every bounce.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class TrampolineCollider : public engine::Behaviour {
 public:
  engine::Sprite normal, jumping;
  engine::Ref<engine::Image> myImage;             // run time: the own image
  engine::Ref<engine::BoxCollider2D> myCollider;  // run time: the own box area

  // Makes the mat solid again (0.3 s after a bounce ended).
  void enableCollider();

  void awake() override;
  void onCollisionEnter(engine::BoxCollider2D& other) override;
  void onCollisionExit(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<TrampolineCollider>& t);
};

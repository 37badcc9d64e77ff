// BedCollider — the sleeping places of a home: two beds and three sleeping mats with
// blankets. A sleeper's head shown on a place is a button; tapping it wakes the sleeper
// and frees the place for the characters again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

class BedCollider : public engine::Behaviour {
 public:
  using AreaRef = engine::Ref<engine::BoxCollider2D>;
  using ImageRef = engine::Ref<engine::Image>;

  engine::Ref<engine::GameObject> Blanket, Blanket2, Blanket3;  // over mats 1, 2, 3
  AreaRef Bed1, Bed2;
  AreaRef mat1, mat2, mat3;  // each on an object that also carries the mat's button
  // A sleeper's head on bed 1, bed 2, mat 1, mat 2, mat 3.
  ImageRef SleepingHead, SleepingHead2, SleepingHead3, SleepingHead4, SleepingHead5;

  // Wakes the sleeper of place 1 (bed 1), 2 (bed 2) or 3-5 (mats 1-3); other numbers do nothing.
  void HeadCLicked(int position);

  static void reflect(engine::TypeInfo<BedCollider>& t);

 private:
  static void wakeOnBed(ImageRef& head, AreaRef& bed);
  static void wakeOnMat(ImageRef& head, engine::Ref<engine::GameObject>& blanket, AreaRef& mat);
};

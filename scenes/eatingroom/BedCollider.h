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

  engine::Ref<engine::GameObject> blanket, blanket2, blanket3;  // over mats 1, 2, 3
  AreaRef bed1, bed2;
  AreaRef mat1, mat2, mat3;  // each on an object that also carries the mat's button
  // A sleeper's head on bed 1, bed 2, mat 1, mat 2, mat 3.
  ImageRef sleepingHead, sleepingHead2, sleepingHead3, sleepingHead4, sleepingHead5;

  // Wakes the sleeper of place 1 (bed 1), 2 (bed 2) or 3-5 (mats 1-3); other numbers do nothing.
  void headClicked(int position);

  static void reflect(engine::TypeInfo<BedCollider>& t);

 private:
  static void wakeOnBed(ImageRef& head, AreaRef& bed);
  static void wakeOnMat(ImageRef& head, engine::Ref<engine::GameObject>& blanket, AreaRef& mat);
};

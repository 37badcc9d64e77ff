/*
 * Maps a tapped sleeper's number to its place, hides the head and switches the place's area on
 * again. Beds and mats take separate helpers because a mat also has a blanket to remove and a
 * button to enable.
 */
#include "scenes/eatingroom/BedCollider.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "scenes/shared/HouseholdProps.h"

// Mats follow the two beds, so mat and blanket numbers are the position minus 2: position 4 uses
// the fourth head, blanket2 and mat2.
void BedCollider::headClicked(int position) {
  switch (position) {
    case 1: return wakeOnBed(sleepingHead, bed1);
    case 2: return wakeOnBed(sleepingHead2, bed2);
    case 3: return wakeOnMat(sleepingHead3, blanket, mat1);
    case 4: return wakeOnMat(sleepingHead4, blanket2, mat2);
    case 5: return wakeOnMat(sleepingHead5, blanket3, mat3);
    default: return;
  }
}

void BedCollider::wakeOnBed(ImageRef& head, AreaRef& bed) {
  head->gameObject().setActive(false);
  bed->setEnabled(true);
}

// The button sits on the same object as the mat's area and is required there, unlike on a bed.
void BedCollider::wakeOnMat(ImageRef& head, engine::Ref<engine::GameObject>& blanket, AreaRef& mat) {
  head->gameObject().setActive(false);
  blanket->setActive(false);
  mat->setEnabled(true);
  household::required<engine::Button>(mat->gameObject(), "button").setEnabled(true);
}

void BedCollider::reflect(engine::TypeInfo<BedCollider>& t) {
  using B = BedCollider;
  t.field("Blanket", &B::blanket)
      .field("Blanket2", &B::blanket2)
      .field("Blanket3", &B::blanket3)
      .field("Bed1", &B::bed1)
      .field("Bed2", &B::bed2)
      .field("mat1", &B::mat1)
      .field("mat2", &B::mat2)
      .field("mat3", &B::mat3)
      .field("SleepingHead", &B::sleepingHead)
      .field("SleepingHead2", &B::sleepingHead2)
      .field("SleepingHead3", &B::sleepingHead3)
      .field("SleepingHead4", &B::sleepingHead4)
      .field("SleepingHead5", &B::sleepingHead5)
      .method("HeadCLicked", &B::headClicked);
}

TOVENDALE_COMPONENT(BedCollider);

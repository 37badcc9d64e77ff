#include "scenes/eatingroom/BedCollider.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "scenes/shared/HouseholdProps.h"

void BedCollider::HeadCLicked(int position) {
  switch (position) {
    case 1: return wakeOnBed(SleepingHead, Bed1);
    case 2: return wakeOnBed(SleepingHead2, Bed2);
    case 3: return wakeOnMat(SleepingHead3, Blanket, mat1);
    case 4: return wakeOnMat(SleepingHead4, Blanket2, mat2);
    case 5: return wakeOnMat(SleepingHead5, Blanket3, mat3);
    default: return;
  }
}

void BedCollider::wakeOnBed(ImageRef& head, AreaRef& bed) {
  head->gameObject().setActive(false);
  bed->setEnabled(true);
}

void BedCollider::wakeOnMat(ImageRef& head, engine::Ref<engine::GameObject>& blanket, AreaRef& mat) {
  head->gameObject().setActive(false);
  blanket->setActive(false);
  mat->setEnabled(true);
  household::required<engine::Button>(mat->gameObject(), "button").setEnabled(true);
}

void BedCollider::reflect(engine::TypeInfo<BedCollider>& t) {
  using B = BedCollider;
  t.field("Blanket", &B::Blanket)
      .field("Blanket2", &B::Blanket2)
      .field("Blanket3", &B::Blanket3)
      .field("Bed1", &B::Bed1)
      .field("Bed2", &B::Bed2)
      .field("mat1", &B::mat1)
      .field("mat2", &B::mat2)
      .field("mat3", &B::mat3)
      .field("SleepingHead", &B::SleepingHead)
      .field("SleepingHead2", &B::SleepingHead2)
      .field("SleepingHead3", &B::SleepingHead3)
      .field("SleepingHead4", &B::SleepingHead4)
      .field("SleepingHead5", &B::SleepingHead5)
      .method("HeadCLicked", &B::HeadCLicked);
}

TOVENDALE_COMPONENT(BedCollider);

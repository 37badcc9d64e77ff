/*
 * Runs one round of the star reward: boxOpen grows the box, a tap runs giftBox to choose an item,
 * and popItem shows it, records the win and starts the bar over. The candidates come from each
 * item's GiftItemLock until the CycleComplete preference is 1; after that the locks no longer
 * limit the choice. Stars and slots are looked up by tag before each use and hidden by zero scale,
 * and later steps are queued through invoke.
 */
#include "rewards/GiftBox.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "rewards/CollectableStar.h"
#include "rewards/GiftItemLock.h"
#include "rewards/StarScene.h"

namespace {

constexpr const char* kCycleComplete = "CycleComplete";  // every item has been won once
constexpr float kFirstStarsSeconds = 0.5f;
constexpr float kStarsBackSeconds = 5;
constexpr float kPopSoundSeconds = 0.4f;

GiftItemLock* lockOf(engine::GameObject& item) {
  auto* lock = item.getComponent<GiftItemLock>();
  if (!lock) engine::logError("stars", "gift item '" + item.path() + "' has no itemchk");
  return lock;
}

}  // namespace

void GiftBox::start() {
  invoke(&GiftBox::resetpos, kFirstStarsSeconds);
  resetBar();
}

void GiftBox::lookUp() {
  stars = stargame::tagged(stargame::kStarTag);
  checkPos = stargame::tagged(stargame::kSlotTag);
}

void GiftBox::resetBar() {
  lookUp();
  for (auto& slot : checkPos) slot->transform().setLocalScale({0, 0, 1});
}

void GiftBox::resetpos() {
  lookUp();
  for (auto& star : stars) {
    star->transform().setLocalScale({stargame::kStarScale, stargame::kStarScale, 1});
    stargame::setButton(*star, true);
  }
}

// Scales the stars to zero instead of deactivating them, because tagged() returns active objects
// only and resetpos could not find them again.
void GiftBox::zerostar() {
  lookUp();
  for (auto& star : stars) star->transform().setLocalScale({0, 0, 1});
}

void GiftBox::boxOpen() {
  engine::Tween::scaleTo(*giftbox, {.x = 2, .y = 2, .time = 1, .ease = engine::Ease::EaseOutBack, .local = true});
  lid->transform().setLocalRotation(0);
  col->setActive(true);
  giftbox->setActive(true);
  invoke(&GiftBox::waitSound, kPopSoundSeconds);
}

void GiftBox::waitSound() { stargame::playNamed("gift_pop"); }

void GiftBox::giftBox() {
  myList.clear();
  stargame::setButton(gameObject(), false);
  stargame::playNamed("gift_press");
  engine::Tween::rotateTo(*lid, {.z = 150, .time = 0.75f, .ease = engine::Ease::EaseOutBounce, .local = true});
  bool allWon = engine::prefs().getInt(kCycleComplete, 0) == 1;
  for (auto& item : items) {
    if (!item) continue;
    GiftItemLock* lock = lockOf(*item);
    // Until the cycle is complete an item without a lock is left out; afterwards it can be popped
    // too.
    if (allWon || (lock && !lock->itemUnlocked())) myList.push_back(item);
  }
  if (!myList.empty()) {
    // The draw is used directly as an index, so three candidates need 0, 1 or 2.
    randomno = engine::random().range(0, int(myList.size()));
    popItem(*myList[size_t(randomno)]);
  }
  // One candidate means the last unwon item has just been popped: with three items and two won the
  // list holds one, and from the next opening on all three compete.
  if (myList.size() == 1) engine::prefs().setInt(kCycleComplete, 1);
}

void GiftBox::popItem(engine::GameObject& item) {
  item.setActive(true);
  stargame::setButton(item, true);
  // This only writes the preference; the lock's update() then notices it and hides the
  // placeholder.
  if (GiftItemLock* lock = lockOf(item)) lock->unlock();
  engine::Tween::moveTo(item, {.y = 100, .time = 0.5f, .ease = engine::Ease::EaseOutBack, .local = true});
  invoke(&GiftBox::resetpos, kStarsBackSeconds);
  resetBar();
  CollectableStar::resetCount();
}

// Undoes the lid swing and the disabled button of giftBox; boxOpen later grows the box from this
// zero scale.
void GiftBox::resetBox() {
  lid->transform().setLocalRotation(0);
  giftbox->transform().setLocalScale({0, 0, 1});
  stargame::setButton(gameObject(), true);
}

void GiftBox::reflect(engine::TypeInfo<GiftBox>& t) {
  t.field("lid", &GiftBox::lid)
      .field("giftbox", &GiftBox::giftbox)
      .field("col", &GiftBox::col)
      .field("items", &GiftBox::items)
      .method("box_open", &GiftBox::boxOpen)
      .method("gift_box", &GiftBox::giftBox)
      .method("resetpos", &GiftBox::resetpos)
      .method("w8_sound", &GiftBox::waitSound)
      .method("reset_bar", &GiftBox::resetBar)
      .method("reset_box", &GiftBox::resetBox)
      .method("zerostar", &GiftBox::zerostar);
}

TOVENDALE_COMPONENT_NAMED(GiftBox, "gift_Script");

/*
 * Runs the gift round that follows a full bar: star_gotopos calls box_open, the child's tap calls
 * gift_box, and popItem records the win and clears the bar for new stars. The draw favours items
 * not yet won, until a stored flag opens it to all of them. The bar's count lives in
 * star_gotopos::counter, so this code must reset it whenever it starts a new round.
 */
#include "rewards/gift_Script.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "rewards/StarScene.h"
#include "rewards/itemchk.h"
#include "rewards/star_gotopos.h"

namespace {

constexpr const char* kCycleComplete = "CycleComplete";  // every item has been won once
constexpr float kFirstStarsSeconds = 0.5f;
constexpr float kStarsBackSeconds = 5;
constexpr float kPopSoundSeconds = 0.4f;
constexpr float kStarScale = 1.4f;

itemchk* lockOf(engine::GameObject& item) {
  auto* lock = item.getComponent<itemchk>();
  if (!lock) engine::logError("stars", "gift item '" + item.path() + "' has no itemchk");
  return lock;
}

}  // namespace

// The slots are cleared at once, the stars shown after 0.5 s. Both steps look their objects up
// again, so neither depends on the other's list.
void gift_Script::start() {
  invoke(&gift_Script::resetpos, kFirstStarsSeconds);
  reset_bar();
}

void gift_Script::lookUp() {
  stars = stargame::tagged(stargame::kStarTag);
  chk_pos = stargame::tagged(stargame::kSlotTag);
}

void gift_Script::reset_bar() {
  lookUp();
  for (auto& slot : chk_pos) slot->transform().setLocalScale({0, 0, 1});
}

void gift_Script::resetpos() {
  lookUp();
  for (auto& star : stars) {
    star->transform().setLocalScale({kStarScale, kStarScale, 1});
    stargame::setButton(*star, true);
  }
}

// Scale 0 keeps the stars active, so that resetpos can still find them by tag and bring them back.
void gift_Script::zerostar() {
  lookUp();
  for (auto& star : stars) star->transform().setLocalScale({0, 0, 1});
}

void gift_Script::box_open() {
  engine::Tween::scaleTo(*giftbox, {{"x", 2}, {"y", 2}, {"islocal", true}, {"easeType", "easeOutBack"}, {"time", 1}});
  lid->transform().setLocalRotation(0);
  col->setActive(true);
  giftbox->setActive(true);
  // Delayed so that the pop is heard 0.4 s into the 1 s growth.
  invoke(&gift_Script::w8_sound, kPopSoundSeconds);
}

void gift_Script::w8_sound() { stargame::playNamed("gift_pop"); }

void gift_Script::gift_box() {
  // The list is a field and still holds the last opening's candidates, which may have been won
  // since.
  MyList.clear();
  stargame::setButton(gameObject(), false);
  stargame::playNamed("gift_press");
  engine::Tween::rotateTo(*lid, {{"z", 150}, {"islocal", true}, {"easeType", "easeOutBounce"}, {"time", 0.75f}});
  bool allWon = engine::prefs().getInt(kCycleComplete, 0) == 1;
  for (auto& item : items) {
    if (!item) continue;
    itemchk* lock = lockOf(*item);
    // A missing lock counts as neither won nor unwon: the item is left out until allWon is set,
    // and popItem then gives it out without recording a win.
    if (allWon || (lock && !lock->ItemUnlocked())) MyList.push_back(item);
  }
  if (!MyList.empty()) {
    randomno = engine::random().range(0, int(MyList.size()));
    popItem(*MyList[size_t(randomno)]);
  }
  // Counted before the pop: one candidate means that the item just given out completed the set.
  // With 3 items and 2 won, the list holds 1, the flag becomes 1, and later taps draw from all 3.
  if (MyList.size() == 1) engine::prefs().setInt(kCycleComplete, 1);
}

void gift_Script::popItem(engine::GameObject& item) {
  item.setActive(true);
  stargame::setButton(item, true);
  if (itemchk* lock = lockOf(item)) lock->unlock();
  engine::Tween::moveTo(item, {{"y", 100}, {"islocal", true}, {"easeType", "easeOutBack"}, {"time", 0.5f}});
  // The stars return 5 s after the pop, while the slots and the count are cleared at once.
  invoke(&gift_Script::resetpos, kStarsBackSeconds);
  reset_bar();
  star_gotopos::counter = -1;
}

// Undoes an opening: the lid returns from 150, the box shrinks from 2 to 0, and the button that
// gift_box switched off works again.
void gift_Script::reset_box() {
  lid->transform().setLocalRotation(0);
  giftbox->transform().setLocalScale({0, 0, 1});
  stargame::setButton(gameObject(), true);
}

void gift_Script::reflect(engine::TypeInfo<gift_Script>& t) {
  t.field("lid", &gift_Script::lid)
      .field("giftbox", &gift_Script::giftbox)
      .field("col", &gift_Script::col)
      .field("items", &gift_Script::items)
      .method("box_open", &gift_Script::box_open)
      .method("gift_box", &gift_Script::gift_box)
      .method("resetpos", &gift_Script::resetpos)
      .method("w8_sound", &gift_Script::w8_sound)
      .method("reset_bar", &gift_Script::reset_bar)
      .method("reset_box", &gift_Script::reset_box)
      .method("zerostar", &gift_Script::zerostar);
}

TOVENDALE_COMPONENT(gift_Script);

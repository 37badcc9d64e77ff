/*
 * Runs the card on which a friend is put together. Opening it loads the palette and picks a random
 * look; each tapped swatch changes `look_` through choose, and refresh redraws everything from it.
 * Making the friend stores the look, hands the stored copy to the panel, closes the card and opens
 * the popup. Dragging is off from open until close, so every way out has to pass through close.
 */
#include "characters/FriendMaker.h"

#include "characters/DragController.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

using Choice = FriendPalette::Choice;
// Ties positions to choices: entry r here belongs to rows[r] and rings[r], so a new order here
// needs the same order in the scene.
constexpr Choice kRows[] = {Choice::Skin, Choice::Hair, Choice::Style, Choice::Top, Choice::Bottom};

void show(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
  if (image) image->sprite = sprite;
}

void play(const engine::Ref<engine::AudioSource>& sound) {
  if (sound) sound->play();
}

}  // namespace

void FriendMaker::awake() {
  if (panel) panel->setActive(false);
  // The ordinary pictures are kept before showWhetherFull may replace the card's, or the full
  // picture would be remembered as the free one.
  if (card) cardFree_ = card->sprite;
  if (tick) tickFree_ = tick->sprite;
  showWhetherFull();
}

void FriendMaker::update() {
  // Uses the cached `full_` rather than reading the store every frame, so showWhetherFull must run
  // whenever the number of friends changes here.
  const engine::Sprite& shown = full_ ? cardFull : cardFree_;
  if (card && card->sprite.name != shown.name) card->sprite = shown;
}

void FriendMaker::showWhetherFull() {
  full_ = Friends::count() >= Friends::kMostFriends;
  if (card) card->sprite = full_ ? cardFull : cardFree_;
}

bool FriendMaker::isOpen() const { return panel && panel->activeSelf(); }

// Each visit starts from a friend of its own, so that the first tick already makes someone new.
void FriendMaker::open() {
  palette_ = FriendPalette::load();
  engine::Random& random = engine::world().random();
  look_ = FriendLook{};
  // Four skins give the valid indices 0 to 3. A choice with no entries is skipped, and refresh
  // then draws nothing because no look fits such a palette.
  for (Choice c : kRows)
    if (palette_.count(c) > 0) look_.set(c, random.range(0, palette_.count(c)));
  if (panel) panel->setActive(true);
  // Taps on the card are for its swatches, not for picking up what lies behind it.
  if (auto drag = DragController::instance()) drag->setEnabled(false);
  raiseModal();
  refresh();
}

void FriendMaker::close() {
  if (panel) panel->setActive(false);
  if (auto drag = DragController::instance()) drag->setEnabled(true);
}

void FriendMaker::choose(Choice choice, int index) {
  // Keeps `look_` inside the palette; a bad index is logged and the last good look stays.
  if (index < 0 || index >= palette_.count(choice)) {
    engine::logError("friends", "'" + gameObject().path() + "': no swatch " + std::to_string(index));
    return;
  }
  look_.set(choice, index);
  refresh();
}

void FriendMaker::make() {
  // Checked first so that a full house gets its bounce and sound; the card stays open.
  if (Friends::count() >= Friends::kMostFriends) {
    bounceSeats();
    play(fullSound);
    return;
  }
  FriendLook made = Friends::add(look_);
  // Stored friends have ids from 1, so 0 means that add refused and nothing further may happen.
  if (made.id == 0) return;
  if (friends) friends->add(made, palette_);
  showWhetherFull();
  play(madeSound);
  close();
  if (popup) popup->showChildren();
}

void FriendMaker::bounceSeats() {
  for (auto& seat : seats)
    if (auto* hop = seat ? seat->gameObject().getComponent<engine::Animation>() : nullptr) hop->play();
  if (auto* shake = tick ? tick->gameObject().getComponent<engine::Animation>() : nullptr) shake->play();
}

// The preview, the swatches (drawn with the rest of the friend as chosen), the rings over the
// chosen ones, the friends so far and whether the house is full.
void FriendMaker::refresh() {
  // A look outside the palette leaves the whole card as it was, which keeps the lookups below
  // within range.
  if (!palette_.fits(look_)) return;
  show(head, palette_.picture("head", look_));
  show(lips, palette_.picture("mouth", look_));
  show(shirt, palette_.picture("shirt", look_));
  show(legs, palette_.picture("legs", look_));
  for (size_t r = 0; r < rows.size() && r < std::size(kRows); ++r) {
    if (!rows[r]) continue;
    engine::Transform& row = *rows[r];
    for (size_t i = 0; i < row.childCount(); ++i) {
      // Swatch objects beyond the palette's list are hidden: with 8 children and 6 colours,
      // children 6 and 7 go.
      bool offered = static_cast<int>(i) < palette_.count(kRows[r]);
      row.child(i)->gameObject().setActive(offered);
      if (auto* image = row.child(i)->gameObject().getComponent<engine::Image>(); image && offered)
        image->sprite = palette_.swatch(kRows[r], static_cast<int>(i), look_);
    }
    engine::Transform* swatch = row.child(static_cast<size_t>(look_.of(kRows[r])));
    if (r < rings.size() && rings[r] && swatch) {
      // The ring shares the row's parent, so the two local positions are added: a row at (0, -40)
      // and a swatch at (120, 0) put the ring at (120, -40). This holds while the row is neither
      // scaled nor rotated.
      engine::Vec3 at = row.localPosition() + swatch->localPosition();
      rings[r]->setLocalPosition({at.x, at.y, 0});
    }
  }
  std::vector<FriendLook> made = Friends::stored(palette_);
  // Seats fill in stored order, and those left over show the empty picture.
  for (size_t i = 0; i < seats.size(); ++i)
    show(seats[i], i < made.size() ? palette_.picture("head", made[i]) : emptySeat);
  if (tick) tick->sprite = made.size() >= Friends::kMostFriends ? tickFull : tickFree_;
}

void FriendMaker::reflect(engine::TypeInfo<FriendMaker>& t) {
  t.field("panel", &FriendMaker::panel)
      .field("head", &FriendMaker::head)
      .field("lips", &FriendMaker::lips)
      .field("shirt", &FriendMaker::shirt)
      .field("legs", &FriendMaker::legs)
      .field("rows", &FriendMaker::rows)
      .field("rings", &FriendMaker::rings)
      .field("seats", &FriendMaker::seats)
      .field("tick", &FriendMaker::tick)
      .field("tickFull", &FriendMaker::tickFull)
      .field("card", &FriendMaker::card)
      .field("cardFull", &FriendMaker::cardFull)
      .field("emptySeat", &FriendMaker::emptySeat)
      .field("friends", &FriendMaker::friends)
      .field("popup", &FriendMaker::popup)
      .field("madeSound", &FriendMaker::madeSound)
      .field("fullSound", &FriendMaker::fullSound)
      .method("Open", &FriendMaker::open)
      .method("Close", &FriendMaker::close)
      .method("ChooseSkin", &FriendMaker::chooseSkin)
      .method("ChooseHair", &FriendMaker::chooseHair)
      .method("ChooseStyle", &FriendMaker::chooseStyle)
      .method("ChooseTop", &FriendMaker::chooseTop)
      .method("ChooseBottom", &FriendMaker::chooseBottom)
      .method("Make", &FriendMaker::make);
}

TOVENDALE_COMPONENT(FriendMaker);

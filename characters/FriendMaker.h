// FriendMaker — the dressing-up corner's "make a friend" card: the child taps swatches for a
// skin tone, a hair colour and a hair style, a top and a bottom, sees the friend change as
// they tap, and taps the tick to make it. The friend joins the corner's panel at once and
// every place's panel from then on. Six friends fill the house: the card and the tick then
// show so, and the six friends' faces along the card's top hop instead of a seventh being made.
#pragma once

#include <vector>

#include "characters/CharacterPopupController.h"
#include "characters/Friends.h"
#include "characters/PanelFriends.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/input/ModalPanel.h"
#include "engine/ui/Image.h"

class FriendMaker : public engine::ModalPanel {
 public:
  engine::Ref<engine::GameObject> panel;
  // The friend as chosen so far, drawn with the character's layers.
  engine::Ref<engine::Image> head, lips, shirt, legs;
  // One row of swatch buttons per choice: skins, hairs, styles, tops, bottoms; each row's
  // children are its swatches in the palette's order.
  std::vector<engine::Ref<engine::Transform>> rows;
  // One ring per row, put over the chosen swatch (each ring a sibling of its row).
  std::vector<engine::Ref<engine::Transform>> rings;
  std::vector<engine::Ref<engine::Image>> seats;  // the friends made so far, one face each
  engine::Ref<engine::Image> tick;
  engine::Sprite tickFull;          // the tick's picture while six friends live here
  engine::Ref<engine::Image> card;  // the card in the room that opens the maker
  engine::Sprite cardFull;          // its picture while six friends live here
  engine::Sprite emptySeat;
  engine::Ref<PanelFriends> friends;            // the corner's panel, where a new friend goes
  engine::Ref<CharacterPopupController> popup;  // opened on the new friend, so the child sees them at once
  engine::Ref<engine::AudioSource> madeSound, fullSound;

  void awake() override;
  // The card keeps showing what the store says: a remembered layout, put back after the
  // components start, may bring a card that was full before the grown-ups tidied away.
  void update() override;
  bool modalOpen() const override { return isOpen(); }
  void back() override { close(); }

  void open();
  void close();
  bool isOpen() const;
  void chooseSkin(int index) { choose(FriendPalette::Choice::Skin, index); }
  void chooseHair(int index) { choose(FriendPalette::Choice::Hair, index); }
  void chooseStyle(int index) { choose(FriendPalette::Choice::Style, index); }
  void chooseTop(int index) { choose(FriendPalette::Choice::Top, index); }
  void chooseBottom(int index) { choose(FriendPalette::Choice::Bottom, index); }
  // Makes the friend as chosen; with six friends, shows that the house is full instead.
  void make();
  const FriendLook& look() const { return look_; }

  static void reflect(engine::TypeInfo<FriendMaker>& t);

 private:
  void choose(FriendPalette::Choice choice, int index);
  void refresh();
  void bounceSeats();
  void showWhetherFull();

  FriendPalette palette_;
  FriendLook look_;
  bool full_ = false;
  engine::Sprite cardFree_, tickFree_;  // as the scene file draws them
};

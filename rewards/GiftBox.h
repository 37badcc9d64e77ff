// GiftBox (content name "gift_Script") — the gift box: it grows when the star bar is full; a tap swings its lid and
// pops one item the child has not won yet (any item once all are won), which stays won for
// good. It also empties the bar and brings the stars back.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class GiftBox : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef lid;
  ObjectRef giftbox;                // the box picture; grows to 2 when the bar is full
  ObjectRef col;                    // shown when the box opens
  std::vector<ObjectRef> items;     // what the gift can pop, each with an GiftItemLock
  std::vector<ObjectRef> stars;     // run-time: objects tagged "star"
  std::vector<ObjectRef> checkPos;  // run-time: the slots
  int randomno = 0;                 // index into myList of the item popped last
  std::vector<ObjectRef> myList;    // run-time: the candidates of the current opening

  // Grows the box at the sixth star.
  void boxOpen();
  // The box's button: swings the lid and pops an item.
  void giftBox();
  // Brings every static star back at full size with its button on.
  void resetpos();
  // Plays the "gift_pop" sound.
  void waitSound();
  // Shows every slot of the bar as empty.
  void resetBar();
  // Closes and hides the box, ready for the next full bar.
  void resetBox();
  // Hides every static star.
  void zerostar();

  void start() override;
  static void reflect(engine::TypeInfo<GiftBox>& t);

 private:
  void lookUp();
  void popItem(engine::GameObject& item);
};

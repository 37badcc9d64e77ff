// CollectableStar (content name "star_gotopos") — a collectable star (each static star and the flying one). A tap sends
// a glittering copy of it into the star bar, where the next slot lights up 0.5 s later; the sixth star opens the gift
// box. The bar's count lasts the whole run (another visit shows the bar empty, but counts on).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class CollectableStar : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Stars counted into the bar in this run since it was last emptied (0 to 5).
  static int litSlots();
  // Empties the bar's count (a gift was opened).
  static void resetCount();

  engine::Ref<engine::Transform> posx;  // run-time: the "star_bar" object
  engine::Ref<engine::Transform> pos;   // where the glitter copy starts; follows the star
  ObjectRef giftBox;                    // run-time: the object tagged "giftBox"
  std::vector<ObjectRef> stars;         // run-time: the slots (tag "checkPos")
  std::vector<ObjectRef> star;          // run-time: the static stars (tag "star")
  ObjectRef copyTemplate;               // the glitter copy, with a particle effect
  bool chk = false;                     // the star being collected is the flying star
  ObjectRef tempObject;                 // the last glitter copy

  // A static star's button.
  void starPress();
  // The flying star's button.
  void flyingStarPress();
  // Counts the collected star: lights the next slot; the sixth opens the gift box.
  void stopPress();
  // Stops the glitter of the last copy.
  void stop();
  // Turns the static stars' buttons back on.
  void enable();
  // Starts the flying star's cycle afresh (the run under way ends).
  void w8fornewstar();
  // Empties the bar's count.
  void counterzero();

  void awake() override;
  static void reflect(engine::TypeInfo<CollectableStar>& t);

 private:
  void lookUp();
  // Makes the glitter copy at the star's place (`from`, world) and sends it to the bar.
  void sendGlitter(engine::Vec3 from);
  void lightSlot(int index);
  // The run's count: -1 empty, then the index of the last lit slot.
  static int& counter();
};

// CharacterBody — what every kind of draggable character has in common: it finds the drag
// controller, blinks (not while asleep), knows whether the finger carries it and which seat
// under it the finger aims at, goes back into the panel, sits on a chair and gets up again,
// and sleeps. WendlowCharacters, PlayerController and PlayerSittingController build on it
// and say where a character settles in the panel, how it sits and how it lies.
//
// A character of two whole bodies (standing and sitting) shuts the eyes of both.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class DragController;

class CharacterBody : public Carriable {
 public:
  engine::Ref<engine::Image> eyes;         // enabled: the eyes are shut
  engine::Ref<engine::Image> sittingEyes;  // the sitting body's, for the two-body kinds
  engine::Ref<DragController> tmpDrag;
  engine::Ref<engine::GameObject> tempChair;  // the seat sat on now
  bool inPanel = true;
  bool isSleeping = false;
  engine::Vec3 myLocalScale = engine::Vec3::one();  // local scale at start

  // Open the eyes and blink again in 1 s (nothing while asleep).
  void openEyes();
  // Shut the eyes; reopen in 0.4 s unless asleep.
  void closeEyes();
  // Gets up from the seat, when carried.
  virtual void chairColliderOn() = 0;

  // Finds the controller, notes the size and starts blinking.
  void start() override;
  // Carried, the character is out of the panel (it plays again) and off its seat (which
  // opens again): otherwise a visit to the panel would leave it unable to react for the
  // rest of the scene, and every seat it ever sat on would stay closed.
  void whileCarried() override;

 protected:
  enum class Bodies { One, Two };
  explicit CharacterBody(Bodies bodies) : bodies_(bodies) {}

  // A body field as a field of the kind C, for C's reflect() (which names it as C's content
  // does).
  template <class C, class F>
  static constexpr F C::*bodyField(F CharacterBody::*member) {
    return member;
  }

  void findController();
  bool carried() const;
  // Whether `seat` is, of the seats the character overlaps, the one nearest the finger (or
  // the point where the finger let go, or the character's own centre).
  bool nearestSeat(const engine::GameObject& seat) const;
  // The finger's point no longer counts once a seat took the character.
  void forgetFinger() { droppedByFinger_ = false; }

  // Out of the hand, still and a trigger again under the panel area's parent, where
  // settleInPanel puts it.
  void enterPanel(engine::GameObject& panelArea);
  virtual void settleInPanel(engine::Transform& panel) = 0;
  // Takes `seat`: closes it to the others and notes it for the controller.
  void takeSeat(engine::GameObject& seat);
  // Whether the finger carries the character off a seat it sat on; the seat opens again.
  bool leaveSeat();
  // Out of the hand and still under `bed`, laid in the bed's pose by liePose, asleep.
  void sleepIn(engine::GameObject& bed);
  // A kind that sleeps says how it lies in `bed`; by default as it was let go.
  virtual void liePose(engine::GameObject& bed) {}

 private:
  Bodies bodies_;
  // Where the finger was over the character in its last carry frame, until a seat takes it.
  engine::Vec2 fingerAtDrop_;
  bool droppedByFinger_ = false;
};

// DragController (content name "DragAndDropPelmo") — the one touch controller of a play scene: picks the object under
// a finger (from the scene or out of the character panel), carries it while the press lasts and drops it when the
// press ends.
//
// Every finger carries its own thing and lets go of it on its own; two fingers on one thing:
// the first keeps it. The primary finger (the mouse's, or the first touch's) is the one the
// rest of the game knows best: `draggedObject()` and the other primary accessors are its.
//
// While carried an object's box collider is a trigger, so characters, furniture and props
// see it pass; any of them may end the carry with `letGo`. After the drop the collider is
// solid again and the body falls with gravity. What a thing does of its own while carried
// (a character's body, a prop that tips or blows) lives in its Carriable components, which
// the controller calls at each step of the carry.
//
// With the parents' "Tap to pick up, tap to put down" on, the primary finger can also carry
// by taps: a tap on a thing lifts it (it bobs while it waits), the next tap elsewhere carries
// it there along a short glide and lets go, and a tap on the thing puts it down where it is.
#pragma once

#include <vector>

#include "characters/Carriable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ScrollRect.h"

class DragController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> itemParent;  // container of carried and spawned objects
  engine::Ref<engine::AudioSource> dropSound;
  engine::Ref<engine::ScrollRect> currentScroll;  // the panel; no horizontal scroll while carrying

  // The current world's controller, or null.
  static engine::Ref<DragController> instance();

  // The primary pointer in world units (x, y) through the main camera.
  static engine::Vec2 currentTouchPosition();
  // Whether the primary button or first touch is held.
  static bool hasInput();

  // --- The primary finger's carry --------------------------------------------------
  // A pick whose release is not handled yet.
  bool draggingItem() const { return primary_.draggingItem; }
  // What the primary finger carries, or null.
  engine::GameObject* draggedObject() const { return primary_.draggedObject.get(); }
  // Object minus touch at the pick, worldUnits.
  engine::Vec2 touchOffset() const { return primary_.touchOffset; }
  // The first of the carried thing's Carriable components (a character's body), from its
  // first carry frame until the drop.
  Carriable* tempPlayer() const { return primary_.tempPlayer.get(); }
  // Whether a thing lifted by a tap waits for the tap that carries it.
  bool holdsByTap() const { return primary_.tap == TapCarry::Held && primary_.draggedObject; }

  // --- Every finger's ---------------------------------------------------------------
  // Whether some finger carries `object`.
  bool carries(const engine::GameObject& object) const;
  // Whether `object` is in a hand now: a finger is down on it, or taps carry it.
  bool heldInHand(const engine::GameObject& object) const;
  // Where the finger that carries `object` is, worldUnits; the primary pointer when none does.
  engine::Vec2 fingerOf(const engine::GameObject& object) const;
  // Whether a finger (or taps) let go of `object` at the controller's last update.
  bool justDropped(const engine::GameObject& object) const;
  // Calls `f` with each thing a finger carries.
  template <class F>
  void forEachCarried(F&& f) const {
    if (engine::GameObject* object = primary_.draggedObject.get()) f(*object);
    for (const Hand& hand : fingers_)
      if (engine::GameObject* object = hand.draggedObject.get()) f(*object);
  }
  // Ends a carry without a drop, as a seat, a bed or a bin taking a thing does: the carry of
  // `object`, or, when no finger carries it, the primary finger's (whatever that holds).
  void letGo(const engine::GameObject& object);

  // Per frame while the primary press is held: carry the recorded object, or try a pick.
  void dragOrPickUp();
  // The primary release: drop the recorded object and clear the references.
  void dropItem();

  void update() override;
  void fixedUpdate() override;

  static void reflect(engine::TypeInfo<DragController>& t);

 private:
  enum class TapCarry { None, Held, Travelling };

  // One finger's carry.
  struct Hand {
    int finger = 0;      // pointer id
    bool down = false;   // the finger is on the screen this frame
    engine::Vec2 touch;  // the finger (or where taps carry the thing), worldUnits
    bool draggingItem = false;
    engine::Ref<engine::GameObject> draggedObject;
    engine::Vec2 touchOffset;
    engine::Ref<Carriable> tempPlayer;
    // The object last carried, until it is dropped or settled after a take-over.
    engine::Ref<engine::GameObject> lastCarried;
    bool carriedSincePick = false;
    bool lifted = false;  // drawn lifted this frame
    // Taken out of the hand by another component during the current press.
    engine::Ref<engine::GameObject> takenOver;
    // The Carriable components of the object picked last in this press.
    std::vector<engine::Ref<Carriable>> reactions;

    // Carrying by taps.
    TapCarry tap = TapCarry::None;
    bool ignorePress = false;  // the rest of this press began while the thing glided
    engine::Vec2 pressedAt;    // worldUnits
    float pressTravel = 0;     // farthest from pressedAt in this press, worldUnits
    engine::Vec2 from, to;     // the glide, worldUnits
    float tapSeconds = 0, glideSeconds = 0;
  };

  void updatePrimary();
  void updateFingers();
  bool othersCarry() const;
  void showLifted();
  Hand* handOf(const engine::GameObject& object);
  const Hand* handOf(const engine::GameObject& object) const;

  void dragOrPickUp(Hand& hand);
  void dropItem(Hand& hand);
  void carry(Hand& hand, engine::GameObject& object, engine::Vec2 touch);
  // Calls `hook` on each of the reactions of the hand's current pick.
  static void react(Hand& hand, void (Carriable::*hook)());
  static void endReactions(Hand& hand);
  void pick(Hand& hand, engine::Vec2 touch);
  bool withinReach(const Hand& hand, const engine::GameObject& object, engine::Vec2 touch) const;
  using Hit = std::vector<engine::RaycastHit2D>::const_iterator;
  static bool pickable(const engine::GameObject& object);
  Hit pickableInTie(const Hand& hand, Hit nearest, engine::Vec2 touch) const;
  void grab(Hand& hand, engine::GameObject& object);
  void drop(Hand& hand, engine::GameObject& object);
  void setScrolling(bool on);
  void catchReleasedCarry(Hand& hand);
  void watchUntilItFalls(engine::GameObject& object);
  void solidifyWhenFalling();
  void bringBackFallenThings();

  // Carrying by taps (the primary finger, with the parents' setting on); true when the
  // taps had the frame.
  bool followTaps(Hand& hand);
  void holdByTap(Hand& hand);
  void glideTo(Hand& hand, engine::Vec2 target);
  void glide(Hand& hand);

  Hand primary_;
  std::vector<Hand> fingers_;                                 // the further fingers, each while it is down
  std::vector<engine::Ref<engine::GameObject>> justDropped_;  // kept for its capacity
  std::vector<engine::RaycastHit2D> pickHits_;                // pick()'s ray hits, kept for their capacity
  // Things taken out of the hand and held somewhere as triggers: made solid once they fall.
  std::vector<engine::Ref<engine::GameObject>> heldAsTriggers_;
};

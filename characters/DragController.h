// DragController (content name "DragAndDropPelmo") — the one touch controller of a play scene: picks the object under
// the finger (from the scene or out of the character panel), carries it while the press lasts and drops it when the
// press ends.
//
// While carried an object's box collider is a trigger, so characters, furniture and props
// see it pass; any of them may end the carry by clearing `draggedObject`. After the drop
// the collider is solid again and the body falls with gravity. What a thing does of its
// own while carried (a character's body, a prop that tips or blows) lives in its Carriable
// components, which the controller calls at each step of the carry.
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
  bool draggingItem = false;                      // a pick whose release is not handled yet
  engine::Ref<engine::GameObject> draggedObject;  // being carried; others clear it to take over
  engine::Vec2 touchOffset;                       // object minus touch at pick, worldUnits
  engine::Ref<engine::GameObject> itemParent;     // container of carried and spawned objects
  engine::Ref<engine::AudioSource> dropSound;
  engine::Ref<engine::ScrollRect> currentScroll;  // the panel; no horizontal scroll while carrying
  bool isSitOnChair = false;                      // some character has sat; never cleared
  bool isSitOnBoat = false;                       // some character has boarded; never cleared
  // The first of the carried thing's Carriable components (a character's body), from its
  // first carry frame until the drop.
  engine::Ref<Carriable> tempPlayer_;

  // The current world's controller, or null.
  static engine::Ref<DragController> instance();

  // The primary pointer in world units (x, y) through the main camera.
  static engine::Vec2 currentTouchPosition();
  // Whether the primary button or first touch is held.
  static bool hasInput();

  // Per frame while the press is held: carry the recorded object, or try a pick.
  void dragOrPickUp();
  // The release: drop the recorded object and clear the references.
  void dropItem();

  void update() override;
  void fixedUpdate() override;

  static void reflect(engine::TypeInfo<DragController>& t);

 private:
  void carry(engine::GameObject& object, engine::Vec2 touch);
  void showLifted(engine::GameObject* object);
  // Calls `hook` on each of the reactions of the current pick.
  void react(void (Carriable::*hook)());
  void endReactions();
  void pick(engine::Vec2 touch);
  bool withinReach(const engine::GameObject& object, engine::Vec2 touch) const;
  using Hit = std::vector<engine::RaycastHit2D>::const_iterator;
  static bool pickable(const engine::GameObject& object);
  Hit pickableInTie(Hit nearest, engine::Vec2 touch) const;
  void grab(engine::GameObject& object);
  void drop(engine::GameObject& object);
  void setScrolling(bool on);
  void catchReleasedCarry();
  void watchUntilItFalls(engine::GameObject& object);
  void solidifyWhenFalling();
  void bringBackFallenThings();

  // The object last carried, until it is dropped or settled after a take-over.
  engine::Ref<engine::GameObject> lastCarried_;
  bool carriedSincePick_ = false;
  // Taken out of the hand by another component during the current press.
  engine::Ref<engine::GameObject> takenOver_;
  std::vector<engine::RaycastHit2D> pickHits_;  // pick()'s ray hits, kept for their capacity
  // Things taken out of the hand and held somewhere as triggers: made solid once they fall.
  std::vector<engine::Ref<engine::GameObject>> heldAsTriggers_;
  // The Carriable components of the object picked last in this press.
  std::vector<engine::Ref<Carriable>> reactions_;
};

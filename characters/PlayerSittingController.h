// PlayerSittingController — the character of the scenes with many kinds of seats (a tub,
// swings, a horse, a plane...). Two whole bodies as children, the first standing and the
// second sitting; it sits where it is dropped on a seat, placed by the seat's name, sleeps
// in beds, holds items, goes back into the panel and floats with water items. Its face
// carries a PlayerEatingController and it may carry a PlayerDressController.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class DragController;

class PlayerSittingController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> eyes, sittingEyes;       // closed-eyes overlays of both bodies
  engine::Ref<engine::Image> sitPicker, standPicker;  // held item on both bodies
  bool inPanel = true;
  engine::Vec3 myLocalScale = engine::Vec3::one();  // local scale at start
  engine::Vec3 myBedPosition;                       // local position taken in a bed
  engine::Ref<DragController> tmpDrag;
  engine::Ref<engine::GameObject> tempChair;
  bool isSleeping = false;

  // Open the eyes and blink again in 1 s (nothing while asleep).
  void openEyes();
  // Shut the eyes; reopen in 0.4 s unless asleep.
  void closeEyes();
  // Holds the item `other`: both held-item images take its sprite.
  void pickableItemsActivated(engine::GameObject* other);
  // Stands up from the seat, while carried and out of the panel.
  void chairColliderOn();
  // Activates the objects of both held-item images, sized to their sprites.
  void changePickingSprite(int index);
  // Disables the character's animator and stops the sound manager's sound.
  void disableAnimator();

  bool sitting() const { return bool(tempChair); }

  void start() override;
  void update() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  void onCollisionEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerSittingController>& t);

 private:
  bool carried() const;
  void enterPanel(engine::GameObject& panelArea);
  void sleepIn(engine::GameObject& bed);
  void liePose(const engine::GameObject& bed);
  bool nearestSeat(const engine::GameObject& seat) const;
  void sitOn(engine::GameObject& seat);
  void placeOn(engine::GameObject& seat);

  // Where the finger was over the character in its last carry frame, until a seat takes it.
  engine::Vec2 fingerAtDrop_;
  bool droppedByFinger_ = false;
};

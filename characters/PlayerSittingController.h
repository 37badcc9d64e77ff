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

class DragAndDropPelmo;

class PlayerSittingController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Eyes, SittingEyes;       // closed-eyes overlays of both bodies
  engine::Ref<engine::Image> SitPicker, StandPicker;  // held item on both bodies
  bool inPanel = true;
  engine::Vec3 myLocalScale = engine::Vec3::one();  // local scale at start
  engine::Vec3 myBedPosition;                       // local position taken in a bed
  engine::Ref<DragAndDropPelmo> TmpDrag;
  engine::Ref<engine::GameObject> TempChair;
  bool isSleeping = false;

  // Open the eyes and blink again in 1 s (nothing while asleep).
  void OpenEyes();
  // Shut the eyes; reopen in 0.4 s unless asleep.
  void CloseEyes();
  // Holds the item `other`: both held-item images take its sprite.
  void PickAbleItemsActivated(engine::GameObject* other);
  // Stands up from the seat, while carried and out of the panel.
  void ChairColliderOn();
  // Activates the objects of both held-item images, sized to their sprites.
  void ChangePickingSprite(int index);
  // Disables the character's animator and stops the sound manager's sound.
  void DisableAnimator();

  bool sitting() const { return bool(TempChair); }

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

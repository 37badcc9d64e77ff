// PlayerSittingController — the character of the scenes with many kinds of seats (a tub,
// swings, a horse, a plane...). Two whole bodies as children, the first standing and the
// second sitting; it sits where it is dropped on a seat, placed by the seat's name, sleeps
// in beds, holds items, goes back into the panel and floats with water items. Its face
// carries a PlayerEatingController and it may carry a PlayerDressController.
#pragma once

#include "characters/CharacterBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class PlayerSittingController : public CharacterBody {
 public:
  engine::Ref<engine::Image> sitPicker, standPicker;  // held item on both bodies
  engine::Vec3 myBedPosition;                         // local position taken in a bed

  PlayerSittingController() : CharacterBody(Bodies::Two) {}

  // Holds the item `other`: both held-item images take its sprite.
  void pickableItemsActivated(engine::GameObject* other);
  // Stands up from the seat, while carried and out of the panel.
  void chairColliderOn() override;

  bool sitting() const { return bool(tempChair); }

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  void onCollisionEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerSittingController>& t);

 private:
  void settleInPanel(engine::Transform& panel) override;
  void liePose(engine::GameObject& bed) override;
  void sitOn(engine::GameObject& seat);
  void placeOn(engine::GameObject& seat);
};

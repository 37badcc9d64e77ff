// PlayerController — the shop kind of character: two whole bodies as children (first
// standing, second sitting), each with its own closed eyes, held item, glasses and mouth.
// It blinks, holds shop items and bags by name, eats food of the kind being carried, wears
// glasses, sits 0.7 worldUnits above a chair and goes back to its panel group.
#pragma once

#include <string>
#include <vector>

#include "characters/CharacterBody.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Animator;
}

class PlayerController : public CharacterBody {
 public:
  std::vector<engine::Sprite> glasses;  // entry n-1 for the glasses named "GLasses<n>"
  engine::Ref<engine::Image> glassesSit, glassesStand;
  std::vector<engine::Ref<engine::Transform>> glassesPositions;  // where worn-on glasses are sent
  std::vector<engine::Sprite> pickableItems;                     // held-item looks by item index
  engine::Ref<engine::Image> sitPicker, standPicker;
  engine::Ref<engine::Image> normalPos, pickingPos;  // arm with empty hand / holding
  engine::Ref<engine::Image> standLips, sitLips;
  engine::Sprite normal, eating;  // mouth closed / chewing
  int randPosForGlasses = 0;

  PlayerController() : CharacterBody(Bodies::Two) {}

  // Shows the item named `name` in the hand (see the item table in the source).
  void pickableItemsActivated(const std::string& name);
  // Puts on the look of the glasses named "GLasses1" to "GLasses8".
  void glassesActivate(const std::string& name);
  // Stands up from the chair, while carried and out of the panel.
  void chairColliderOn() override;

  // The sprite index and object sound of a held item's name; index -1 when unknown.
  struct HeldItem {
    int index = -1;
    int sound = 0;  // 0: none
  };
  static HeldItem heldItem(const std::string& name);

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerController>& t);

 private:
  engine::Routine<> disableAnimator(engine::Ref<engine::Animator> animator);
  engine::Routine<> eatingAnim();
  void eat(engine::GameObject& food);
  void wearGlasses(engine::GameObject& glasses);
  void settleInPanel(engine::Transform& group) override;
  void sitOn(engine::GameObject& chair);
  void setMouths(const engine::Sprite& look);
};

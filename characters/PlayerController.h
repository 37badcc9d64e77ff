// PlayerController — the shop kind of character: two whole bodies as children (first
// standing, second sitting), each with its own closed eyes, held item, glasses and mouth.
// It blinks, holds shop items and bags by name, eats food of the kind being carried, wears
// glasses, sits 0.7 worldUnits above a chair and goes back to its panel group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class DragAndDropPelmo;
namespace engine {
class Animator;
}

class PlayerController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Eyes, SittingEyes;  // closed-eyes overlays of both bodies
  engine::Ref<DragAndDropPelmo> TmpDrag;
  bool inPanel = true;
  std::vector<engine::Sprite> Glasses;  // entry n-1 for the glasses named "GLasses<n>"
  engine::Ref<engine::Image> GlassesSit, GlassesStand;
  std::vector<engine::Ref<engine::Transform>> GlassesPositions;  // where worn-on glasses are sent
  std::vector<engine::Sprite> PickAbleItems;                     // held-item looks by item index
  engine::Ref<engine::Image> SitPicker, StandPicker;
  engine::Ref<engine::Image> NormalPos, PickingPos;  // arm with empty hand / holding
  engine::Ref<engine::Image> StandLips, SitLips;
  engine::Sprite Normal, Eating;  // mouth closed / chewing
  int RandPosForGlasses = 0;
  engine::Ref<engine::GameObject> TempChair;

  // Finds the drag controller and starts blinking.
  void Init();
  void OpenEyes();
  void CloseEyes();
  // Shows the item named `Name` in the hand (see the item table in the source).
  void PickAbleItemsActivated(const std::string& Name);
  // Puts on the look of the glasses named "GLasses1" to "GLasses8".
  void GlassesActivate(std::string GlassesName);
  // Stands up from the chair, while carried and out of the panel.
  void ChairColliderOn();
  // Removes the entry animation's animator for good.
  void EntryAnimDestroy();

  // The sprite index and object sound of a held item's name; index -1 when unknown.
  struct HeldItem {
    int index = -1;
    int sound = 0;  // 0: none
  };
  static HeldItem heldItem(const std::string& name);

  void start() override;
  void update() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerController>& t);

 private:
  engine::Routine<> DisableAnimator(engine::Ref<engine::Animator> TempObj);
  engine::Routine<> EatingAnim();
  bool carried() const;
  void eat(engine::GameObject& food);
  void wearGlasses(engine::GameObject& glasses);
  void enterPanel(engine::GameObject& panelArea);
  void sitOn(engine::GameObject& chair);
  void setMouths(const engine::Sprite& look);
};

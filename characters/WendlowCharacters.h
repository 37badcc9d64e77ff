// WendlowCharacters — a draggable character of the play scenes: it blinks, goes back into
// the panel, sleeps in beds, sits on chairs and swings, boards boats, stands under the
// shower, rides water items and takes items into its hand, putting back the one it held.
//
// Layers are UI images; "enabled" means the image component is enabled (drawn). Every
// reaction catches its own errors, logs them under "characters" and keeps what it did.
#pragma once

#include <string>
#include <vector>

#include "characters/CharacterBody.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class BoatController;
class PlayerDress;

class WendlowCharacters : public CharacterBody {
 public:
  engine::Ref<engine::Image> shirt;
  engine::Ref<engine::Image> pant;
  engine::Ref<engine::Image> frog;        // one-piece costume; replaces shirt and pant
  engine::Ref<engine::Image> itemPicker;  // enabled: something is in the hand
  bool isFemale = false;
  bool isSitting = false;

  engine::Sprite normalShirts, holdingShirts;
  engine::Sprite normalPant, sittingPant;
  engine::Sprite normalFrog, normalFrogHolding, sittingFrog, sittingFrogHolding;

  engine::Ref<engine::Transform> myBedPosition2;  // marker inside the bed
  bool yes = false;                               // logs the local position every frame

  engine::Ref<BoatController> boat;
  engine::Ref<engine::GameObject> tempBoat;
  engine::Ref<engine::GameObject> oldItem;
  engine::Sprite oldSprite;
  engine::Vec3 pickItemScale = engine::Vec3::one();
  bool sendScale = false;

  // Dressing: the folded-garment template copied for what is taken off, the folded looks
  // of what is worn now, and the folded copies the last change made.
  engine::Ref<engine::GameObject> myFoldingDress;
  engine::Sprite myFoldingShirt, myFoldingPant, myFoldingFrog;
  bool changeMyDress = false;  // a garment that fits is over the character
  bool tagchanged = false;     // the template's tag was already chosen
  engine::Ref<engine::GameObject> tempShirt, tempPent;

  WendlowCharacters() : CharacterBody(Bodies::One) {}

  // Make a panel character's own and first child's colliders triggers.
  void init();
  // Stand up from the chair or swing, when carried.
  void chairColliderOn() override;
  // Leave the boat, when carried.
  void boatColliderOn();
  // Free the bed and the shower once the character has left them (called at each drop).
  void afterSleepAwake();
  // Take `other` into the hand; an item held before goes back into the scene.
  void pickableItemsActivated(engine::GameObject* other);
  // Puts a copy of `obj` created under `pos` into the scene; returns the copy.
  engine::GameObject* generatePrefabs(engine::GameObject* obj, engine::Transform* pos);

  // Puts on the garment `other` (its tag says which part); the one taken off appears folded.
  void changeDress(engine::GameObject* other);
  void changePant(engine::GameObject* other);
  void changeShirt(engine::GameObject* other);
  void changeFrog(engine::GameObject* other);

  // The content problem of this character, empty when sound.
  std::string validate() const;

  void start() override;
  void update() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  void onCollisionEnter(engine::BoxCollider2D& other) override;

  // Carried, the whole body passes through everything and leaves its boat too; put down, it
  // is solid again at its own size and frees its bed and shower.
  void whileCarried() override;
  void dropped() override;
  void letGo() override;

  static void reflect(engine::TypeInfo<WendlowCharacters>& t);

 private:
  bool isChild() const;
  void stopCarry();
  void takeItem(engine::GameObject& item);
  void settleInPanel(engine::Transform& panel) override;
  void settleInRow(const engine::Transform& row);
  void liePose(engine::GameObject& bed) override;
  void standUnderShower(engine::GameObject& shower);
  void board(engine::GameObject& boatObject);
  void sitOn(engine::GameObject& chair);
  void stepOffHead(const WendlowCharacters& below);
  void sitOnSwing(engine::GameObject& swing);
  void sitOnBeachChair(engine::GameObject& chair);
  void showPose();
  bool holding() const;
  // Dressing steps.
  static void reflectDressing(engine::TypeInfo<WendlowCharacters>& t);
  struct WornPart {
    const char* femaleTag;  // the folded part's tag when a woman changes into a one-piece
    engine::Sprite simple, holding, folding;
    const char* note;  // a trace line, or none
  };
  engine::GameObject* foldWornPart(const engine::GameObject& garmentObject, const PlayerDress& garment,
                                   const WornPart& part);
  void describeWornFrog(engine::GameObject& folded, PlayerDress& look);
  void takeOffFrog();
  engine::GameObject* foldCopy();
  PlayerDress& foldingTemplate();

  // The colliders the last carry frame made triggers.
  std::vector<engine::Ref<engine::BoxCollider2D>> carriedColliders_;
};

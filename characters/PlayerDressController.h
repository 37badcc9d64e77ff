// PlayerDressController — whole dresses for a character of the sitting kind: a folded
// dress let go over the character is put on (standing and sitting looks), and the dress
// it wore appears folded where it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class PlayerSittingController;

class PlayerDressController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> standDress, sitDress;
  std::vector<engine::Sprite> dressCollection;                       // standing looks by dress index
  std::vector<engine::Sprite> sitDressCollection;                    // sitting looks
  std::vector<engine::Ref<engine::GameObject>> foldingDressPrefabs;  // entry n-1 for "Dress<n>"
  std::string wearingDressName;  // sprite name of the dress worn when a change starts
  bool changeMyDress = false;
  engine::Ref<PlayerSittingController> tempSitting;
  int dressNumber = 0;                        // folded template used last
  engine::Ref<engine::GameObject> tempDress;  // the folded dress made last

  // Puts on the folded dress `dress` when it fits the character's tag.
  void changeDress(engine::GameObject* dress);
  // Puts on the dress at `dressIndex` of the collections; the one worn appears folded.
  void changeDress(int dressIndex);
  // The dress worn appears folded where the character stands.
  void generateFoldingDress();

  void start() override;
  void update() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerDressController>& t);

 private:
  void changeDressObject(engine::GameObject* dress);
  bool fits(const engine::GameObject& dress) const;
  engine::Ref<engine::GameObject> overDress_;  // a folded dress lying over the character
};

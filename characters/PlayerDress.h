// PlayerDress — a garment: folded while it lies, worn-looking while the finger carries it;
// let go over a character that can wear it, the character changes into it (and the garment
// it wore before appears folded beside it).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class WendlowCharacters;

class PlayerDress : public engine::Behaviour {
 public:
  engine::Sprite newWearSimple;   // standing shirt, pant or one-piece; shown while carried
  engine::Sprite newWearHolding;  // shirt holding, sitting pant, or one-piece holding
  engine::Sprite newDressFolding;
  bool isFrog = false;  // a one-piece
  engine::Sprite newFrogSit, newFrogSitHolding;
  engine::Ref<engine::GameObject> mySibling;  // the other half of a one-piece taken off
  engine::Ref<engine::Image> myImage;
  engine::Ref<WendlowCharacters> tempPlayer;  // the character the garment is over

  // Whether a character tagged `characterTag` wears garments tagged `garmentTag`.
  static bool fits(std::string_view characterTag, std::string_view garmentTag);

  void start() override;
  void update() override;
  void lateUpdate() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<PlayerDress>& t);

 private:
  void pressed();
  void released();
  bool carriedNow() const;
  bool pressed_ = false;
  bool carriedLastFrame_ = false;
};

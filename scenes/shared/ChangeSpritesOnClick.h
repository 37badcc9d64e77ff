// ChangeSpritesOnClick — a picture that changes when tapped: either it cycles through a
// list of sprites (numbers say their number, birds sing) or it flips between two sprites
// (umbrellas open and shut; underwater, the shell and the treasure boxes glitter while open).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class JewelryGlitterSource;

class ChangeSpritesOnClick : public engine::Behaviour {
 public:
  engine::Sprite image1, image2;                // the two states of a two-state picture
  std::vector<engine::Sprite> changeSprites;    // a cycling picture's sprites; may be empty
  engine::Ref<engine::Image> myImage;           // own image (run time)
  engine::Ref<JewelryGlitterSource> tempScene;  // the underwater scene's controller, if any (run time)
  int tempIndex = 0;                            // next sprite of the cycle

  void start() override;
  void clicked();
  // Fills the first cup of the scene.
  void fillGlass();

  static void reflect(engine::TypeInfo<ChangeSpritesOnClick>& t);

 private:
  void cycle();
  void openUp();
  void shutDown();
  void glitter(int first, int last, bool on);
};

/*
 * Marks the spoon full when it touches the object named "Sand", using the visibility of spoonSand
 * as the full flag. The bucket reads and clears that flag itself; pourSandOut only makes the
 * sound.
 */
#include "scenes/beach/SandSpoonColliderController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"

void SandSpoonColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().name != "Sand") return;
  spoonSand->shown = true;
  // Both sounds share one source, so the clip has to be set before play().
  myAudio->clip = sandIn;
  myAudio->play();
}

void SandSpoonColliderController::pourSandOut() {
  myAudio->clip = sandOut;
  myAudio->play();
}

void SandSpoonColliderController::reflect(engine::TypeInfo<SandSpoonColliderController>& t) {
  using S = SandSpoonColliderController;
  t.field("spoonSand", &S::spoonSand)
      .field("myAudio", &S::myAudio)
      .field("sandIn", &S::sandIn)
      .field("sandOut", &S::sandOut)
      .method("SandOut", &S::pourSandOut);
}

TOVENDALE_COMPONENT(SandSpoonColliderController);

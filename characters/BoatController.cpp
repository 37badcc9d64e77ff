/*
 * Registers the four placement fields under their own names, so content can set them; there is no
 * behaviour to run.
 */
#include "characters/BoatController.h"

#include "engine/core/Reflection.h"

void BoatController::reflect(engine::TypeInfo<BoatController>& t) {
  t.field("parentPosition", &BoatController::parentPosition)
      .field("childPosition", &BoatController::childPosition)
      .field("parentScale", &BoatController::parentScale)
      .field("childScale", &BoatController::childScale);
}

TOVENDALE_COMPONENT(BoatController);

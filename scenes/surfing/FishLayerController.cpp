/*
 * Switches the object's own canvas between sorting orders 1 and -5, which puts it in front of or
 * behind canvases of order 0 on the same sorting layer.
 */
#include "scenes/surfing/FishLayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "scenes/shared/OutdoorRequired.h"

void FishLayerController::layerPositive() { setSortingOrder(1); }

void FishLayerController::layerNegative() { setSortingOrder(-5); }

void FishLayerController::setSortingOrder(int order) {
  requiredOn<engine::Canvas>(gameObject(), "canvas of its own").sortingOrder = order;
}

// The registered name LayerNegitive differs in spelling from the method, and content that calls it
// must use the registered one.
void FishLayerController::reflect(engine::TypeInfo<FishLayerController>& t) {
  t.method("LayerPositive", &FishLayerController::layerPositive)
      .method("LayerNegitive", &FishLayerController::layerNegative);
}

TOVENDALE_COMPONENT(FishLayerController);

/*
 * Moves a fish between two drawing orders by setting sortingOrder on its own canvas: 1 through
 * LayerPositive, -5 through LayerNegitive. Both go through setSortingOrder, which looks the canvas
 * up on each call and throws, naming the object's path, if there is none.
 */
#include "scenes/outdoor/FishLayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"

void FishLayerController::LayerPositive() { setSortingOrder(1); }

void FishLayerController::LayerNegitive() { setSortingOrder(-5); }

void FishLayerController::setSortingOrder(int order) {
  auto* canvas = gameObject().getComponent<engine::Canvas>();
  if (!canvas) throw engine::MissingReference("the fish '" + gameObject().path() + "' has no canvas of its own");
  canvas->sortingOrder = order;
}

void FishLayerController::reflect(engine::TypeInfo<FishLayerController>& t) {
  t.method("LayerPositive", &FishLayerController::LayerPositive)
      .method("LayerNegitive", &FishLayerController::LayerNegitive);
}

TOVENDALE_COMPONENT(FishLayerController);

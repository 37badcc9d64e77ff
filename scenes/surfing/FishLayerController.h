// FishLayerController — animation events of a leaping sea fish: in front of the waves
// while in the air, behind them under water.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class FishLayerController : public engine::Behaviour {
 public:
  // The own canvas's sorting order: 1 (in front) / -5 (behind).
  void layerPositive();
  void layerNegative();

  static void reflect(engine::TypeInfo<FishLayerController>& t);

 private:
  void setSortingOrder(int order);
};

/*
 * Hands out tissues on taps: a tap puts a new copy of tissuePrefab into tissueMask, plays the
 * box's sound and raises count, until five are out.
 */
#include "scenes/kitchen/TissueController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr int kTissuesPerBox = 5;
}

void TissueController::tissueBoxClicked() {
  // count runs from 0 to 5: the fifth tap sees 4 and still yields a tissue, the sixth sees 5 and
  // stops.
  if (count >= kTissuesPerBox) return;
  engine::GameObject* tissue = engine::instantiate(*tissuePrefab, &*tissueMask);
  tissue->transform().setLocalPosition({0, -30, 0});
  household::required<engine::AudioSource>(gameObject(), "audio source").play();
  ++count;
}

void TissueController::reflect(engine::TypeInfo<TissueController>& t) {
  t.field("TissuePrefab", &TissueController::tissuePrefab)
      .field("TissueMask", &TissueController::tissueMask)
      .field("count", &TissueController::count)
      .method("TissueBoxClicked", &TissueController::tissueBoxClicked);
}

TOVENDALE_COMPONENT(TissueController);

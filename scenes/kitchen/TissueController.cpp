#include "scenes/kitchen/TissueController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr int kTissuesPerBox = 5;
}

void TissueController::TissueBoxClicked() {
  if (count >= kTissuesPerBox) return;
  engine::GameObject* tissue = engine::instantiate(*TissuePrefab, &*TissueMask);
  tissue->transform().setLocalPosition({0, -30, 0});
  household::required<engine::AudioSource>(gameObject(), "audio source").play();
  ++count;
}

void TissueController::reflect(engine::TypeInfo<TissueController>& t) {
  t.field("TissuePrefab", &TissueController::TissuePrefab)
      .field("TissueMask", &TissueController::TissueMask)
      .field("count", &TissueController::count)
      .method("TissueBoxClicked", &TissueController::TissueBoxClicked);
}

TOVENDALE_COMPONENT(TissueController);

// TissueController — a tissue box: each tap pulls one tissue out, five per visit; the empty
// box stays silent.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class TissueController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> tissuePrefab;  // one tissue
  engine::Ref<engine::Transform> tissueMask;     // where new tissues go
  int count = 0;                                 // tissues made this visit

  void tissueBoxClicked();

  static void reflect(engine::TypeInfo<TissueController>& t);
};

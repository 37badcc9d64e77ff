// GeneratePrefab — a spawner in a scene that copies a template object into the scene's item
// container (a coconut tree, a heap of things to hand out).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class GeneratePrefab : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> prefabToGenerate;   // the template to copy
  engine::Ref<engine::Transform> posWhereToGenerate;  // the copy is created under it
  engine::Ref<engine::GameObject> tempObject;         // the last copy made
  int count = 0;                                      // coconuts made so far

  // A half-size copy 300 uiUnits to the right of the spawn point.
  void generate();
  // An active copy beside a character's hand at `itemScale`, sized to its sprite; returns it.
  engine::GameObject* generateItems(engine::Vec3 itemScale);
  // A coconut at the spawn point; at most five per spawner, with a fall sound 1 s later.
  void coconutGenerate();
  // Plays the spawner's own audio source.
  void playCoconutFallSound();

  static void reflect(engine::TypeInfo<GeneratePrefab>& t);
};

// GeneratePrefab — a spawner that copies a template object into the scene's item
// container: a scene's coconut tree, or a character's own helper that puts back the item
// it held (then it is created in code and attached to no object).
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
  void Generate();
  // An active copy beside a character's hand at `itemScale`, sized to its sprite; returns it.
  engine::GameObject* GenerateItems(engine::Vec3 itemScale);
  // A coconut at the spawn point; at most five per spawner, with a fall sound 1 s later.
  void CoconutGenerate();
  // Plays the spawner's own audio source.
  void PlayCoconutFallSound();

  void awake() override;
  static void reflect(engine::TypeInfo<GeneratePrefab>& t);

 private:
  engine::GameObject& copyAt(engine::Vec3 localPosition);
  engine::Ref<engine::GameObject> owner_;  // empty for a spawner attached to no object
};

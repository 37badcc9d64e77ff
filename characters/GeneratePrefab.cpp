/*
 * Spawns copies of one prefab at a set place, in three variants that differ in size and in how the
 * copy enters the scene. `tempObject` refers to the latest copy only, and both the prefab and the
 * place must be set before any variant is called.
 */
#include "characters/GeneratePrefab.h"

#include "characters/ItemSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr int kMaxCoconuts = 5;

}  // namespace

void GeneratePrefab::Generate() { tempObject = &item_spawner::halfSizeBeside(*prefabToGenerate, *posWhereToGenerate); }

GameObject* GeneratePrefab::GenerateItems(Vec3 itemScale) {
  GameObject& copy = item_spawner::besideHand(*prefabToGenerate, *posWhereToGenerate, itemScale);
  tempObject = &copy;
  return &copy;
}

void GeneratePrefab::CoconutGenerate() {
  // `count` is also a scene field and is not lowered here: a scene that starts it at 3 gets two
  // more coconuts, and further calls do nothing.
  if (count >= kMaxCoconuts) return;
  ++count;
  GameObject& copy = item_spawner::copyUnder(*prefabToGenerate, *posWhereToGenerate, {0, 0, 0});
  tempObject = &copy;
  copy.transform().setLocalScale(Vec3::one());
  item_spawner::makeSolid(copy);
  item_spawner::moveToItemParent(copy);
  // The sound follows one second after the spawn; a spawner without an AudioSource stays silent
  // and never schedules the call that would throw.
  if (gameObject().getComponent<engine::AudioSource>()) invoke(&GeneratePrefab::PlayCoconutFallSound, 1);
}

void GeneratePrefab::PlayCoconutFallSound() {
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("the coconut spawner has no AudioSource");
  source->play();
}

void GeneratePrefab::reflect(engine::TypeInfo<GeneratePrefab>& t) {
  t.field("prefabToGenerate", &GeneratePrefab::prefabToGenerate)
      .field("posWhereToGenerate", &GeneratePrefab::posWhereToGenerate)
      .field("count", &GeneratePrefab::count)
      .method("Generate", &GeneratePrefab::Generate)
      .method("CoconutGenerate", &GeneratePrefab::CoconutGenerate)
      .method("PlayCoconutFallSound", &GeneratePrefab::PlayCoconutFallSound);
}

TOVENDALE_COMPONENT(GeneratePrefab);

/*
 * Puts copies of a template into the scene's item container in three ways: at half size, beside a
 * hand, or as a coconut. The itemspawner functions do the copying and placing, and each way leaves
 * its copy in tempObject, so that field points at the newest one. Only the coconut way counts its
 * copies and stops at a limit.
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

void GeneratePrefab::generate() { tempObject = &itemspawner::halfSizeBeside(*prefabToGenerate, *posWhereToGenerate); }

GameObject* GeneratePrefab::generateItems(Vec3 itemScale) {
  GameObject& copy = itemspawner::besideHand(*prefabToGenerate, *posWhereToGenerate, itemScale);
  tempObject = &copy;
  return &copy;
}

void GeneratePrefab::coconutGenerate() {
  if (count >= kMaxCoconuts) return;
  // Nothing in this class lowers the count, so a coconut that goes away frees no place for
  // another.
  ++count;
  GameObject& copy = itemspawner::copyUnder(*prefabToGenerate, *posWhereToGenerate, {0, 0, 0});
  tempObject = &copy;
  copy.transform().setLocalScale(Vec3::one());
  itemspawner::makeSolid(copy);
  itemspawner::moveToItemParent(copy);
  // The sound is scheduled only when there is a source to play, because playCoconutFallSound
  // throws without one.
  if (gameObject().getComponent<engine::AudioSource>()) invoke(&GeneratePrefab::playCoconutFallSound, 1);
}

void GeneratePrefab::playCoconutFallSound() {
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("the coconut spawner has no AudioSource");
  source->play();
}

void GeneratePrefab::reflect(engine::TypeInfo<GeneratePrefab>& t) {
  t.field("prefabToGenerate", &GeneratePrefab::prefabToGenerate)
      .field("posWhereToGenerate", &GeneratePrefab::posWhereToGenerate)
      .field("count", &GeneratePrefab::count)
      .method("Generate", &GeneratePrefab::generate)
      .method("CoconutGenerate", &GeneratePrefab::coconutGenerate)
      .method("PlayCoconutFallSound", &GeneratePrefab::playCoconutFallSound);
}

TOVENDALE_COMPONENT(GeneratePrefab);

#include "characters/GeneratePrefab.h"

#include <cstdio>
#include <string>

#include "characters/DragAndDropPelmo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr int kMaxCoconuts = 5;

std::string describe(Vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
  return text;
}

void makeSolid(const GameObject& copy) {
  auto* collider = copy.getComponent<engine::BoxCollider2D>();
  if (!collider) throw engine::MissingReference("'" + copy.path() + "' has no BoxCollider2D");
  collider->setTrigger(false);
}

void moveToItemParent(GameObject& copy) {
  auto* controller = engine::world().findObjectOfType<DragAndDropPelmo>();
  if (!controller) throw engine::MissingReference("no DragAndDropPelmo in the scene");
  copy.transform().setParent(&controller->ItemParent->transform(), true);
}

}  // namespace

void GeneratePrefab::awake() { owner_ = &gameObject(); }

GameObject& GeneratePrefab::copyAt(Vec3 localPosition) {
  GameObject* copy = engine::instantiate(*prefabToGenerate, &*posWhereToGenerate);
  tempObject = copy;
  copy->transform().setLocalPosition(localPosition);
  return *copy;
}

void GeneratePrefab::Generate() {
  GameObject& copy = copyAt({300, 0, 0});
  makeSolid(copy);
  moveToItemParent(copy);
  engine::log("Scalling");
  copy.transform().setLocalScale({0.5f, 0.5f, 0});
}

GameObject* GeneratePrefab::GenerateItems(Vec3 itemScale) {
  engine::log(describe(itemScale));
  GameObject& copy = copyAt({-272, 419.3f, 0});
  moveToItemParent(copy);
  copy.setActive(true);
  makeSolid(copy);
  if (auto* image = copy.getComponent<engine::Image>()) image->setNativeSize();
  copy.transform().setLocalScale(itemScale);
  return &copy;
}

void GeneratePrefab::CoconutGenerate() {
  if (count >= kMaxCoconuts) return;
  ++count;
  GameObject& copy = copyAt({0, 0, 0});
  copy.transform().setLocalScale(Vec3::one());
  makeSolid(copy);
  moveToItemParent(copy);
  if (owner_ && owner_->getComponent<engine::AudioSource>()) invoke(&GeneratePrefab::PlayCoconutFallSound, 1);
}

void GeneratePrefab::PlayCoconutFallSound() {
  auto* source = owner_ ? owner_->getComponent<engine::AudioSource>() : nullptr;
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

/*
 * Keeps an overlay canvas alive across scenes and adapts it on each update: it picks up the
 * scene's "particles" object, binds the main camera and sets what is visible from the scene's
 * role. play() starts the particle effect after a delay of 0.2.
 */
#include "shell/Dont_Destroy.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/CanvasCamera.h"
#include "shell/SceneRole.h"

void Dont_Destroy::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void Dont_Destroy::update() {
  if (engine::GameObject* p = engine::find("particles")) particles = p;
  cam = bindCanvasToMainCamera(gameObject());
  SceneRoleKind role = SceneRole::of(engine::world());
  for (auto& button : placeOnly)
    if (button) button->setActive(role == SceneRoleKind::Place);
  engine::Transform* content = transform().child(0);
  if (!content) return;
  // Scale 0 hides the content while its object stays active.
  float s = SceneRole::showsOverlays(role) ? 0.6f : 0.0f;
  content->setLocalScale({s, s, 0});
}

void Dont_Destroy::play() { invoke(&Dont_Destroy::w8, 0.2f); }

// Needs particles to have been found by an earlier update(); an object without a particle system
// is logged and skipped.
void Dont_Destroy::w8() {
  auto* effect = particles->getComponent<engine::ParticleSystem>();
  if (!effect) return engine::logError("shell", "Dont_Destroy: '" + particles->path() + "' has no particle system");
  effect->play();
}

void Dont_Destroy::reflect(engine::TypeInfo<Dont_Destroy>& t) {
  t.field("placeOnly", &Dont_Destroy::placeOnly).method("play", &Dont_Destroy::play).method("w8", &Dont_Destroy::w8);
}

TOVENDALE_COMPONENT(Dont_Destroy);

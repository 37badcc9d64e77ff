/*
 * Carries the home overlay from scene to scene. Each update refreshes the particles reference and
 * the camera, moves the buttons if the scene name changed, and then shows or hides them by role.
 * Placement runs before the scale is set, so it cannot rely on the content's current scale.
 */
#include "shell/HomeOverlayCanvas.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/AchievementsOverlayCanvas.h"
#include "shell/CanvasCamera.h"
#include "shell/SceneRole.h"

namespace {
// Also used by placeButtons() to convert positions, so both uses must share one value.
constexpr float kShownScale = 0.6f;
}

void HomeOverlayCanvas::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void HomeOverlayCanvas::update() {
  if (engine::GameObject* p = engine::find("particles")) particles = p;
  cam = bindCanvasToMainCamera(gameObject());
  if (placedFor_ != engine::world().sceneName()) placeButtons();
  SceneRoleKind role = SceneRole::of(engine::world());
  for (auto& button : placeOnly)
    if (button) button->setActive(role == SceneRoleKind::Place);
  engine::Transform* content = transform().child(0);
  if (!content) return;
  float s = SceneRole::showsOverlays(role) ? kShownScale : 0.0f;
  content->setLocalScale({s, s, 0});
}

// A scene whose corners are taken gives its own places for the buttons: an object named
// "OverlayPlaces" whose children, named like the buttons, stand where they go (canvas
// uiUnits); every other scene has them where the overlay puts them.
void HomeOverlayCanvas::placeButtons() {
  placedFor_ = engine::world().sceneName();
  engine::Transform* content = transform().child(0);
  if (!content) return;
  // Recorded once, before any button has moved. The entries are matched to buttons by child index,
  // so the order of the children must not change afterwards.
  if (homePlaces_.empty())
    for (engine::Transform* button : content->children()) homePlaces_.push_back(button->localPosition());
  // Every button goes home first; otherwise one moved for the previous scene would stay there when
  // this scene gives it no place.
  for (size_t i = 0; i < content->childCount() && i < homePlaces_.size(); ++i)
    content->child(i)->setLocalPosition(homePlaces_[i]);
  engine::GameObject* places = engine::find("OverlayPlaces");
  if (!places) return;
  engine::Vec3 origin = content->localPosition();
  float scale = kShownScale;
  for (engine::Transform* place : places->transform().children()) {
    engine::Transform* button = content->find(place->gameObject().name);
    if (!button) {
      // A name such as "Trophy" may belong to the achievements overlay, which places it itself, so
      // only a name unknown to both is logged.
      auto achievements = engine::world().findObjectOfType<AchievementsOverlayCanvas>(true);
      if (achievements && achievements->hasButton(place->gameObject().name)) continue;
      engine::logError("shell", "OverlayPlaces: the overlay has no button '" + place->gameObject().name + "'");
      continue;
    }
    engine::Vec3 at = place->localPosition();
    // Undoes the content's offset and shown scale: with origin x 100, a place at x 160 gives (160
    // - 100) / 0.6 = 100, which is drawn at 100 * 0.6 + 100 = 160. The current scale would not do,
    // as it is 0 while the overlay is hidden.
    button->setLocalPosition({(at.x - origin.x) / scale, (at.y - origin.y) / scale, button->localPosition().z});
  }
}

void HomeOverlayCanvas::play() { invoke(&HomeOverlayCanvas::playSparkle, 0.2f); }

void HomeOverlayCanvas::playSparkle() {
  auto* effect = particles->getComponent<engine::ParticleSystem>();
  if (!effect) return engine::logError("shell", "Dont_Destroy: '" + particles->path() + "' has no particle system");
  effect->play();
}

// Content refers to playSparkle() as "w8", so that string has to stay even if the method is
// renamed.
void HomeOverlayCanvas::reflect(engine::TypeInfo<HomeOverlayCanvas>& t) {
  t.field("placeOnly", &HomeOverlayCanvas::placeOnly)
      .method("play", &HomeOverlayCanvas::play)
      .method("w8", &HomeOverlayCanvas::playSparkle);
}

TOVENDALE_COMPONENT_NAMED(HomeOverlayCanvas, "Dont_Destroy");

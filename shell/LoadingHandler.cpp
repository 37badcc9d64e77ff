/*
 * Shows a background load and decides when its scene may open. The routine loadAsync holds
 * activation, feeds the bar until it is full, then asks PlaceVisits whether the pause can be
 * skipped. A tap or the timeout leads to continueToScene, which records the visit and lets the
 * scene activate; it relies on sceneToLoad, which loadAsync sets first.
 */
#include "shell/LoadingHandler.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "shell/PlaceVisits.h"

namespace {
// The raw progress is divided by this, so 0.9 fills the bar and a raw 0.45 fills half of it.
constexpr float kHeldProgress = 0.9f;  // a held-back load stops here
constexpr float kPauseSeconds = 5.0f;  // after loading, before tap-to-continue
constexpr float kAutoContinueSeconds = 15.0f;
}  // namespace

void LoadingHandler::start() {
  loadingButton = gameObject().getComponent<engine::Button>();
  loadingButton->interactable = false;
  startRoutine(loadAsync());
}

// Seven significant digits at most: 0.25 gives "25%", while a repeating fraction is cut to seven
// digits. Only an exponent letter can be changed by the upper-casing.
std::string LoadingHandler::percentText(float progress) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", double(progress * 100));
  std::string s = buf;
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s + "%";
}

void LoadingHandler::showProgress() {
  progress = sceneToLoad->progress() / kHeldProgress;
  slider->fillAmount = progress;
  sliderText->text = percentText(progress);
}

engine::Routine<> LoadingHandler::loadAsync() {
  engine::logDebug("method called");
  engine::World& w = engine::world();
  sceneToLoad =
      sceneUnloking == SceneUnlocking::FromSceneIndex ? w.loadSceneAsync(sceneIndex) : w.loadSceneAsync(sceneName);
  sceneToLoad->allowSceneActivation = false;
  while (progress < 1) {
    if (sceneToLoad->failed()) {
      engine::logError("scene", "loading screen: the target scene could not be loaded");
      co_return;
    }
    showProgress();
    // Leaves in the same frame that fills the bar, without waiting for another one.
    if (progress >= 1) break;
    co_await engine::nextFrame();
  }
  // The child waited here once this run; the second time the place opens at once.
  if (PlaceVisits::of(w).visited(targetName())) {
    callToNextScene();
    co_return;
  }
  co_await engine::wait(kPauseSeconds);
  loadingButton->interactable = true;
  loadingGameObject->setActive(false);
  tapToContinueGameObject->setActive(true);
  // Counted from the moment the tap is offered, so an untouched screen continues 20 seconds after
  // loading.
  co_await engine::wait(kAutoContinueSeconds);
  callToNextScene();
}

void LoadingHandler::loadNextScene() { startRoutine(continueToScene()); }

void LoadingHandler::callToNextScene() { startRoutine(continueToScene()); }

// The visit is checked and recorded under this name, whichever way the scene was chosen. An index
// that names no scene gives an empty string.
std::string LoadingHandler::targetName() const {
  if (sceneUnloking == SceneUnlocking::FromSceneString) return sceneName;
  return engine::world().sceneNameOf(sceneIndex).value_or("");
}

engine::Routine<> LoadingHandler::continueToScene() {
  PlaceVisits::of(engine::world()).markVisited(targetName());
  sceneToLoad->allowSceneActivation = true;
  engine::world().unloadUnusedAssets();
  co_return;
}

void LoadingHandler::reflect(engine::TypeInfo<LoadingHandler>& t) {
  t.field("sceneUnloking", &LoadingHandler::sceneUnloking)
      .field("sceneIndex", &LoadingHandler::sceneIndex)
      .field("sceneName", &LoadingHandler::sceneName)
      .field("slider", &LoadingHandler::slider)
      .field("sliderText", &LoadingHandler::sliderText)
      .field("loadingGameObject", &LoadingHandler::loadingGameObject)
      .field("TapToContinueGameObject", &LoadingHandler::tapToContinueGameObject)
      .method("LoadNextScene", &LoadingHandler::loadNextScene)
      .method("CallToNextScene", &LoadingHandler::callToNextScene);
}

// Registered under the content name, which differs from the class name.
TOVENDALE_COMPONENT_NAMED(LoadingHandler, "LoadingHandeler_Kiv");

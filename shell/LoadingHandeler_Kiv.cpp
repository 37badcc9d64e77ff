/*
 * Runs a loading screen as a routine begun in start. LoadAsync begins the load with activation
 * held back, copies its progress to the bar and label frame by frame, then continues at once for a
 * visited place or pauses and offers the tap. The tap and the timeout both end in Continue, which
 * releases the held scene through the shared sceneToLoad.
 */
#include "shell/LoadingHandeler_Kiv.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "shell/PlaceVisits.h"

namespace {
// Dividing by this stretches the held range to a full bar: a raw 0.45 shows as 0.5, and 0.9 as 1.
constexpr float kHeldProgress = 0.9f;  // a held-back load stops here
constexpr float kPauseSeconds = 5.0f;  // after loading, before tap-to-continue
constexpr float kAutoContinueSeconds = 15.0f;
}  // namespace

void LoadingHandeler_Kiv::start() {
  loadingButton = gameObject().getComponent<engine::Button>();
  // Off until the load and the pause are over, so that a tap cannot continue too early.
  loadingButton->interactable = false;
  startRoutine(LoadAsync());
}

// Keeps up to seven significant digits without trailing zeros, so 0.5 gives "50%". The
// upper-casing matters only for a tiny value's exponent, where 1e-05 becomes 1E-05.
std::string LoadingHandeler_Kiv::percentText(float progress) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", double(progress * 100));
  std::string s = buf;
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s + "%";
}

void LoadingHandeler_Kiv::showProgress() {
  progress = sceneToLoad->progress() / kHeldProgress;
  slider->fillAmount = progress;
  sliderText->text = percentText(progress);
}

engine::Routine<> LoadingHandeler_Kiv::LoadAsync() {
  engine::log("method called");
  engine::World& w = engine::world();
  sceneToLoad =
      sceneUnloking == SceneUnlocking::FromSceneIndex ? w.loadSceneAsync(sceneIndex) : w.loadSceneAsync(sceneName);
  sceneToLoad->allowSceneActivation = false;
  while (progress < 1) {
    // Checked in each pass, so a failed load ends the routine with the button still off.
    if (sceneToLoad->failed()) {
      engine::logError("scene", "loading screen: the target scene could not be loaded");
      co_return;
    }
    showProgress();
    if (progress >= 1) break;
    co_await engine::nextFrame();
  }
  // The child waited here once this run; the second time the place opens at once.
  if (PlaceVisits::of(w).visited(targetName())) {
    CallToNextScene();
    co_return;
  }
  co_await engine::wait(kPauseSeconds);
  loadingButton->interactable = true;
  loadingGameObject->setActive(false);
  TapToContinueGameObject->setActive(true);
  co_await engine::wait(kAutoContinueSeconds);
  CallToNextScene();
}

void LoadingHandeler_Kiv::LoadNextScene() { startRoutine(Continue()); }

void LoadingHandeler_Kiv::CallToNextScene() { startRoutine(Continue()); }

// LoadAsync looks up visits by this name and Continue records them by it, so both must use the
// same one. An index without a scene gives an empty name.
std::string LoadingHandeler_Kiv::targetName() const {
  if (sceneUnloking == SceneUnlocking::FromSceneString) return sceneName;
  return engine::world().sceneNameOf(sceneIndex).value_or("");
}

engine::Routine<> LoadingHandeler_Kiv::Continue() {
  PlaceVisits::of(engine::world()).markVisited(targetName());
  sceneToLoad->allowSceneActivation = true;
  engine::world().unloadUnusedAssets();
  co_return;
}

void LoadingHandeler_Kiv::reflect(engine::TypeInfo<LoadingHandeler_Kiv>& t) {
  t.field("sceneUnloking", &LoadingHandeler_Kiv::sceneUnloking)
      .field("sceneIndex", &LoadingHandeler_Kiv::sceneIndex)
      .field("sceneName", &LoadingHandeler_Kiv::sceneName)
      .field("slider", &LoadingHandeler_Kiv::slider)
      .field("sliderText", &LoadingHandeler_Kiv::sliderText)
      .field("loadingGameObject", &LoadingHandeler_Kiv::loadingGameObject)
      .field("TapToContinueGameObject", &LoadingHandeler_Kiv::TapToContinueGameObject)
      .method("LoadNextScene", &LoadingHandeler_Kiv::LoadNextScene)
      .method("CallToNextScene", &LoadingHandeler_Kiv::CallToNextScene);
}

TOVENDALE_COMPONENT(LoadingHandeler_Kiv);

// LoadingHandler (content name "LoadingHandeler_Kiv") — the loading screen: loads its target scene in the background
// with activation held, shows the progress, pauses 5 seconds once loaded, then waits for a tap on its button or goes on
// by itself 15 seconds later. A place already opened through a loading screen in this run opens as soon as it is
// loaded.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

template <>
struct engine::EnumNames<SceneUnlocking> {
  static constexpr const char* names[] = {"FromSceneString", "FromSceneIndex"};
};

class LoadingHandler : public engine::Behaviour {
 public:
  SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
  int sceneIndex = 0;
  std::string sceneName;
  engine::Ref<engine::Image> slider;
  engine::Ref<engine::Text> sliderText;
  engine::Ref<engine::GameObject> loadingGameObject;
  engine::Ref<engine::GameObject> tapToContinueGameObject;

  engine::Ref<engine::Button> loadingButton;
  std::shared_ptr<engine::SceneLoad> sceneToLoad;
  float progress = 0;  // 0..1

  void start() override;
  // Continues to the loaded scene (the screen's button).
  void loadNextScene();
  // The same, when nobody tapped in time.
  void callToNextScene();

  // The percentage label for a progress of 0..1 ("55.55556%").
  static std::string percentText(float progress);

  static void reflect(engine::TypeInfo<LoadingHandler>& t);

 private:
  engine::Routine<> loadAsync();
  engine::Routine<> continueToScene();
  void showProgress();
  // The scene this screen opens, by name.
  std::string targetName() const;
};

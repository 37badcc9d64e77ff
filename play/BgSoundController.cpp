#include "play/BgSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<BgSoundController> BgSoundController::current() {
  return engine::world().findObjectOfType<BgSoundController>(true);
}

void BgSoundController::awake() {
  if (current() != this) {
    // Inactive at once, so that its own music source never starts before it goes.
    gameObject().setActive(false);
    engine::destroy(&gameObject());
    return;
  }
  engine::world().dontDestroyOnLoad(gameObject());
  if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->setMusic(true);
}

void BgSoundController::reflect(engine::TypeInfo<BgSoundController>&) {}

TOVENDALE_COMPONENT(BgSoundController);

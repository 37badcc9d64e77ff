#include "characters/CharacterParts.h"

#include "engine/core/Log.h"
#include "shell/SoundManager.h"

namespace charparts {

void playObjectSound(int number) {
  if (!SoundManager::Instance) {
    engine::logError("characters", "no SoundManager for object sound " + std::to_string(number));
    return;
  }
  SoundManager::Instance->PlayObjectsSounds(number);
}

void stopSound() {
  if (SoundManager::Instance) SoundManager::Instance->StopSound();
}

}  // namespace charparts

/*
 * Shared helpers for lining characters up in a row, animating a chewing mouth and reaching the
 * scene's sound manager. The sound helpers look the manager up on every call and hold no pointer
 * to it, and chew plays its sound through the same path.
 */
#include "characters/CharacterParts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "shell/SoundManager.h"

namespace charparts {

void settleInRow(engine::Transform& character, const engine::Transform& row) {
  engine::Vec3 at = character.localPosition();
  float halfRow = row.size().x / 2;
  // The absolute value keeps the width positive for a mirrored character. A 200 wide character at
  // scale -0.5 has a half width of 50, so in an 800 wide row x stays within -350 to 350.
  float halfSelf = character.size().x * std::abs(character.localScale().x) / 2;
  // A row no wider than the character would cross the clamp's limits, which std::clamp does not
  // allow, so the character is centred.
  float x = halfRow > halfSelf ? std::clamp(at.x, -halfRow + halfSelf, halfRow - halfSelf) : 0;
  character.setLocalPosition({x, 0, at.z});
}

// Arguments are taken by value because the coroutine needs them after its first suspension;
// anything the callback captures by reference must live as long.
engine::Routine<> chew(std::function<void(const engine::Sprite&)> setMouth, engine::Sprite eating,
                       engine::Sprite normal) {
  constexpr int kChewSound = 14;
  if (!eating || !normal) {
    co_await engine::nextFrame();
    co_return;
  }
  setMouth(eating);
  co_await engine::wait(0.2f);
  setMouth(normal);
  playObjectSound(kChewSound);
  co_await engine::wait(0.2f);
  setMouth(eating);
  co_await engine::wait(0.2f);
  setMouth(normal);
  co_await engine::wait(0.2f);
  setMouth(eating);
  co_await engine::wait(0.1f);
  setMouth(normal);
  co_await engine::nextFrame();
}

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

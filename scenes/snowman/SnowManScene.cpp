/*
 * Lets each call for a figure toggle its animation and whatever goes with it. PlayAnimations reads
 * whether the figure is playing, flips that, and carries the result in started to the fairy's
 * fade, the snowball or the patrol. The flag rotateBall links figure 1 to update, which turns the
 * ball; awake sets it, so the ball turns before any tap.
 */
#include "scenes/snowman/SnowManScene.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/shared/OutdoorRequired.h"
#include "play/SoundManager.h"

namespace {
constexpr float kBallDegreesPerFrame = 0.5f;
constexpr float kFairyInSeconds = 5;
constexpr float kFairyOutSeconds = 10;
}  // namespace

void SnowManScene::awake() {
  engine::input().setMultiTouchEnabled(false);
  rotateBall = true;
}

void SnowManScene::update() {
  if (!rotateBall) return;
  engine::Transform& t = snowBall->transform();
  t.setLocalRotation(t.localRotation() + kBallDegreesPerFrame);
}

void SnowManScene::PlayAnimations(int index) {
  engine::Animation& figure = *anim.at(size_t(index));
  // Taken before play or stop, as both change what isPlaying returns.
  bool started = !figure.isPlaying();
  if (started) figure.play();
  else figure.stop();
  switch (index) {
    case 0: {
      engine::GameObject& fairy = boyCharSnowFairy->gameObject();
      // Ends a fade still under way, so that it does not work against the new one.
      engine::SimpleTween::cancel(fairy);
      engine::SimpleTween::fade(fairy, started ? 1.0f : 0.0f, started ? kFairyInSeconds : kFairyOutSeconds);
      break;
    }
    case 1:
      rotateBall = started;
      setPatrolling(1, started);
      break;
    case 2:
      setPatrolling(2, started);
      SoundManager::current()->PlayCartoon();
      break;
    default: break;
  }
}

// Switches the component alone: a disabled MoveLeftRight keeps its heading and speed and goes on
// from there.
void SnowManScene::setPatrolling(int index, bool on) {
  requiredOn<MoveLeftRight>(anim.at(size_t(index))->gameObject(), "MoveLeftRight").setEnabled(on);
}

void SnowManScene::reflect(engine::TypeInfo<SnowManScene>& t) {
  t.field("anim", &SnowManScene::anim)
      .field("boyCharSnowFairy", &SnowManScene::boyCharSnowFairy)
      .field("snowBall", &SnowManScene::snowBall)
      .field("indicator", static_cast<engine::Ref<engine::GameObject> SnowManScene::*>(&SnowmanHintSource::indicator))
      .field("rotateBall", &SnowManScene::rotateBall)
      .method("PlayAnimations", &SnowManScene::PlayAnimations);
}

TOVENDALE_COMPONENT(SnowManScene);

/*
 * Starts and stops the snow field's figures by index, each with its own side effect. The new state
 * is worked out once, from whether the figure was playing, and then drives the fade of the fairy,
 * the turning of the ball or the patrol. Between calls update only turns the ball, as long as
 * rotateBall is set.
 */
#include "scenes/snowman/SnowmanScene.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "play/SoundManager.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {
constexpr float kBallDegreesPerFrame = 0.5f;
constexpr float kFairyInSeconds = 5;
constexpr float kFairyOutSeconds = 10;
}  // namespace

void SnowmanScene::awake() {
  engine::input().setMultiTouchEnabled(false);
  rotateBall = true;
}

void SnowmanScene::update() {
  if (!rotateBall) return;
  engine::Transform& t = snowBall->transform();
  t.setLocalRotation(t.localRotation() + kBallDegreesPerFrame);
}

void SnowmanScene::playAnimations(int index) {
  // An index outside the list throws here, negative ones included, since the cast makes them huge.
  engine::Animation& figure = *anim.at(size_t(index));
  bool started = !figure.isPlaying();
  if (started) figure.play();
  else figure.stop();
  switch (index) {
    case 0: {
      engine::GameObject& fairy = boyCharSnowFairy->gameObject();
      engine::SimpleTween::cancel(fairy);
      // The fade in takes 5 s and the fade out 10 s, each counted from the tap.
      engine::SimpleTween::fade(fairy, started ? 1.0f : 0.0f, started ? kFairyInSeconds : kFairyOutSeconds);
      break;
    }
    case 1:
      rotateBall = started;
      setPatrolling(1, started);
      break;
    case 2:
      setPatrolling(2, started);
      // Played on stopping as well as on starting, since it does not look at started.
      SoundManager::current()->playCartoon();
      break;
    default: break;
  }
}

void SnowmanScene::setPatrolling(int index, bool on) {
  requiredOn<MoveLeftRight>(anim.at(size_t(index))->gameObject(), "MoveLeftRight").setEnabled(on);
}

// The indicator is declared in the base SnowmanHintSource, so its member pointer is cast to one of
// SnowmanScene to match the others.
void SnowmanScene::reflect(engine::TypeInfo<SnowmanScene>& t) {
  t.field("anim", &SnowmanScene::anim)
      .field("boyCharSnowFairy", &SnowmanScene::boyCharSnowFairy)
      .field("snowBall", &SnowmanScene::snowBall)
      .field("indicator", static_cast<engine::Ref<engine::GameObject> SnowmanScene::*>(&SnowmanHintSource::indicator))
      .field("rotateBall", &SnowmanScene::rotateBall)
      .method("PlayAnimations", &SnowmanScene::playAnimations);
}

TOVENDALE_COMPONENT_NAMED(SnowmanScene, "SnowManScene");

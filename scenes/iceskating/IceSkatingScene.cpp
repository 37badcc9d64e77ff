/*
 * Plays the rink's pictures on tap and keeps two things going between taps: the fire and the
 * lift's wheels. The fire is a chain: startFirePass starts the fireAnimation routine, which steps
 * through the frames and then sets a timer for callFireAnimPass, which starts the next pass.
 * stopFire ends that chain at the close of a pass, and fireBtnClicked starts it afresh.
 * liftBtnClicked sets liftWorking, which lets update turn the wheels.
 */
#include "scenes/iceskating/IceSkatingScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "play/MotionSettings.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {

constexpr float kFireFrameSeconds = 0.1f;
constexpr float kSmokeSeconds = 2;
constexpr float kLiftWheelDegrees = -1;  // per frame, clockwise
constexpr const char* kFirePass = "fire";

engine::AudioSource& iceAudioOf(const engine::Component& c) {
  return requiredOn<engine::AudioSource>(c.gameObject(), "audio source");
}

// Plays `forward` when the picture faces its usual way (positive scale x), else `back`.
void playFacing(engine::Animation& anim, const std::string& forward, const std::string& back) {
  // The scale is read at the tap, so a picture mirrored since the last one gets the other clip; a
  // scale of exactly 0 counts as mirrored.
  anim.play(anim.transform().localScale().x > 0 ? forward : back);
}

}  // namespace

void IceSkatingScene::awake() { engine::input().setMultiTouchEnabled(false); }

void IceSkatingScene::start() { startFirePass(); }

void IceSkatingScene::update() {
  if (!liftWorking) return;
  const float turn = MotionSettings::turnStep(kLiftWheelDegrees);
  for (auto& wheel : liftCircle) {
    engine::Transform& t = wheel->transform();
    t.setLocalRotation(t.localRotation() + turn);
  }
}

void IceSkatingScene::liftBtnClicked() {
  // The picture on show decides the state, not liftWorking, which is rewritten from it on each
  // tap.
  bool running = liftOn->shown;
  liftOff->shown = running;
  liftOn->shown = !running;
  liftWorking = !running;
  if (running) {
    liftAnim->stop();
    iceAudioOf(*liftAnim).stop();
    return;
  }
  liftAnim->play();
  iceAudioOf(*liftAnim).play();
}

void IceSkatingScene::fireBtnClicked() {
  if (stopFire) {
    stopFire = false;
    fire->shown = true;
    iceAudioOf(*fire).play();
    smokeParticle->setActive(false);
    startFirePass();
    return;
  }
  fire->shown = false;
  iceAudioOf(*fire).stop();
  smokeParticle->setActive(true);
  stopFire = true;
  // Restarts the smoke's two seconds. Put out at 0 s, lit at 0.5 s and put out again at 1 s, the
  // first timer would otherwise clear the new smoke at 2 s instead of 3 s.
  cancelInvoke(&IceSkatingScene::stopSmoke);
  invoke(&IceSkatingScene::stopSmoke, kSmokeSeconds);
}

void IceSkatingScene::stopSmoke() { smokeParticle->setActive(false); }

void IceSkatingScene::callFireAnimPass() { startFirePass(); }

// One chain of passes at a time: lighting the fire again before the pass that was running
// when it went out has ended would otherwise leave two chains flickering over each other,
// one more for every quick off-and-on.
void IceSkatingScene::startFirePass() {
  // A chain is either inside a pass or waiting on the timer between two passes, so both have to be
  // cleared.
  stopRoutine(kFirePass);
  cancelInvoke(&IceSkatingScene::callFireAnimPass);
  startRoutine(fireAnimation(), kFirePass);
}

engine::Routine<> IceSkatingScene::fireAnimation() {
  for (const engine::Sprite& frame : fireAnim) {
    co_await engine::wait(kFireFrameSeconds);
    fire->sprite = frame;
  }
  // The last frame stays about 0.2 s: 0.1 s on this timer and 0.1 s of waiting at the head of the
  // next pass. Once stopFire is set, a running pass still plays out on the hidden image but sets
  // no timer.
  if (!stopFire) invoke(&IceSkatingScene::callFireAnimPass, kFireFrameSeconds);
}

void IceSkatingScene::car1Clicked() { playFacing(*car1, "IceCar1", "IceCar1Up"); }

void IceSkatingScene::car2Clicked() { playFacing(*car2, "IceCar2", "IceCar2Up"); }

void IceSkatingScene::skateboardClicked() {
  AchievementUpdater::addProgress(achievement::kSkateboard, 50);
  playFacing(*skateBoard, "SkateBoard1", "SkateBoardUp1");
}

void IceSkatingScene::penguinClicked() {
  auto& walk = requiredOn<MoveLeftRight>(peguin->gameObject(), "MoveLeftRight");
  // Read before the toggle, because the walk must follow the state the tap found: both stop
  // together and both start together.
  bool playing = peguin->isPlaying();
  if (playing) peguin->stop();
  else peguin->play();
  walk.setEnabled(!playing);
}

void IceSkatingScene::turtleClicked() { turtle->play(); }

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as for
// one past the end.
void IceSkatingScene::treeClicked(int index) { trees.at(size_t(index))->play(); }

void IceSkatingScene::reflect(engine::TypeInfo<IceSkatingScene>& t) {
  using S = IceSkatingScene;
  t.field("fire", &S::fire)
      .field("fireAnim", &S::fireAnim)
      .field("stopFire", &S::stopFire)
      .field("smokeParticle", &S::smokeParticle)
      .field("car1", &S::car1)
      .field("car2", &S::car2)
      .field("skateBoard", &S::skateBoard)
      .field("peguin", &S::peguin)
      .field("turtle", &S::turtle)
      .field("trees", &S::trees)
      .field("liftCircle", &S::liftCircle)
      .field("liftOn", &S::liftOn)
      .field("liftOff", &S::liftOff)
      .field("liftWorking", &S::liftWorking)
      .field("liftAnim", &S::liftAnim)
      .method("LiftBtnClicked", &S::liftBtnClicked)
      .method("FireBtnClicked", &S::fireBtnClicked)
      .method("StopSmoke", &S::stopSmoke)
      .method("CallFireAnimPass", &S::callFireAnimPass)
      .method("Car1Clicked", &S::car1Clicked)
      .method("Car2Clicked", &S::car2Clicked)
      .method("SkateBoardClicked", &S::skateboardClicked)
      .method("PeguinClicked", &S::penguinClicked)
      .method("TurtleClicked", &S::turtleClicked)
      .method("TreeClicked", &S::treeClicked);
}

TOVENDALE_COMPONENT(IceSkatingScene);

/*
 * Answers taps on the beach props by playing clips, starting routines or switching particles,
 * while update animates the submarine's fan every frame. The octopus runs as a chain of delayed
 * calls, from out to back to idle. The two showers share one audio source, so its state is worked
 * out from both sprays together, once at the tap and once a little later.
 */
#include "scenes/beach/BeachScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

constexpr int kFanFrames = 100;
constexpr int kFanFlipEvery = 10;
constexpr float kOctopusOutSeconds = 8;
constexpr float kOctopusBackSeconds = 1.5f;
constexpr float kShowerCheckSeconds = 1;

void playClip(engine::Animation& animation, const char* clip) {
  // Turns a refused play() into an exception, so a missing clip stops the octopus chain before its
  // next step is queued.
  if (!animation.play(clip)) throw engine::MissingReference("the octopus has no clip '" + std::string(clip) + "'");
}

}  // namespace

void BeachScene::update() {
  ++fanState;
  // The fan is mirrored for one frame in ten, at 10, 20 and so on up to 100.
  bool flipped = fanState % kFanFlipEvery == 0;
  submarineFan->transform().setLocalScale({1, flipped ? -1.0f : 1.0f, 1});
  // Wrapping after the flip test lets frame 100 still flip; the next frame counts as 1, so the
  // spacing stays at ten.
  if (fanState >= kFanFrames) fanState = 0;
}

void BeachScene::goldFishClicked() { goldFish->play(); }

// at() throws on an index outside the list, so a wrongly set button cannot reach past its end.
void BeachScene::warmClicked(int index) { startRoutine(household::duckAndReturn(warms.at(index)), "worm"); }

void BeachScene::sandBucketClicked() {
  // Runs 0, 1, 2, 1, 2: the initial 0 is left at the first tap and never sent to the animator.
  count = count == 2 ? 1 : count + 1;
  sandBucket->setInteger("State", count);
}

void BeachScene::submarineClicked() {
  // A tap while the door clip is running is ignored, so the movement is not restarted halfway.
  if (!submarineDoor->isPlaying()) submarineDoor->play();
}

void BeachScene::balloonClicked(int index) { balloons.at(index)->play(); }

void BeachScene::octopusClicked() {
  engine::logDebug("Change");
  playClip(*octupus, "Ocotupus_Beach");
  invoke(&BeachScene::octopusBack, kOctopusOutSeconds);
}

void BeachScene::octopusBack() {
  playClip(*octupus, "Ocotupus_back_Beach");
  invoke(&BeachScene::octopusDefaultState, kOctopusBackSeconds);
}

void BeachScene::octopusDefaultState() { playClip(*octupus, "Ocotupus_idel_Beach"); }

// Needs both showers in the list whenever shower 0 is off, since at(1) throws when the entry is
// missing.
bool BeachScene::anyShowerRunning() const { return shower.at(0)->isPlaying() || shower.at(1)->isPlaying(); }

void BeachScene::showerBtnClicked(int index) {
  engine::ParticleSystem& spray = *shower.at(index);
  if (spray.isPlaying()) {
    engine::logDebug("StopParticle");
    spray.stop();
  } else {
    engine::logDebug("PlayParticle");
    spray.play();
  }
  // Tested after the switch and over both showers: turning off shower 0 while shower 1 runs must
  // keep the water sounding.
  if (anyShowerRunning()) {
    engine::logDebug("PlaySound");
    showerAudio->play();
  } else {
    engine::logDebug("StopSound");
    showerAudio->stop();
  }
  startRoutine(showerSoundCheck(), "shower sound");
}

// Looks at the sprays again a second after each tap, so the sound also stops if the last spray
// ended in the meantime.
engine::Routine<> BeachScene::showerSoundCheck() {
  co_await engine::wait(kShowerCheckSeconds);
  if (anyShowerRunning()) co_return;
  engine::logDebug("StopSound");
  showerAudio->stop();
}

void BeachScene::reflect(engine::TypeInfo<BeachScene>& t) {
  using B = BeachScene;
  t.field("goldFish", &B::goldFish)
      .field("octupus", &B::octupus)
      .field("warms", &B::warms)
      .field("sandBucket", &B::sandBucket)
      .field("submarineFan", &B::submarineFan)
      .field("submarineDoor", &B::submarineDoor)
      .field("balloons", &B::balloons)
      .field("shower", &B::shower)
      .field("fanState", &B::fanState)
      .field("showerAudio", &B::showerAudio)
      .field("count", &B::count)
      .method("GlodFishClicked", &B::goldFishClicked)
      .method("WarmClicked", &B::warmClicked)
      .method("SandBucketClicked", &B::sandBucketClicked)
      .method("SubmarineClicked", &B::submarineClicked)
      .method("BalloonClicked", &B::balloonClicked)
      .method("OctupusClicked", &B::octopusClicked)
      .method("OctupusBack", &B::octopusBack)
      .method("OcotupusDefaultState", &B::octopusDefaultState)
      .method("ShowerBtnClicked", &B::showerBtnClicked);
}

TOVENDALE_COMPONENT(BeachScene);

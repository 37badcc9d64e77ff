/*
 * Keeps two endless picture loops going and works the fishing line. The bird and the fire each
 * play one pass and then book a call that starts the next. A tap tweens the line's scale, and when
 * a tween that lets it out completes, landFish shows a random catch. catchFish links the two by
 * holding the direction of the latest tap.
 */
#include "scenes/fishing/FishingScene.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

namespace {

constexpr float kLakeFrameSeconds = 0.1f;
constexpr float kReeledIn = 0.3f;  // the line's scale x when reeled in
constexpr float kShortestLine = 0.6f, kLongestLine = 2.0f;

// Waits a frame's time before each sprite; the last stays until the next pass.
engine::Routine<> lakeFramePass(engine::Ref<engine::Image> image, const std::vector<engine::Sprite>& frames) {
  // The list is held by reference across the waits, so it must outlive the pass, as the scene's
  // own fields do.
  for (const engine::Sprite& frame : frames) {
    co_await engine::wait(kLakeFrameSeconds);
    image->sprite = frame;
  }
}

}  // namespace

void FishingScene::awake() { engine::input().setMultiTouchEnabled(false); }

void FishingScene::start() {
  startRoutine(birdFly());
  startRoutine(fireAnimation());
}

engine::Routine<> FishingScene::birdFly() {
  co_await lakeFramePass(bird, birdAnim);
  // With 5 frames a pass takes 0.5 s. This 0.1 s gap and the next pass's first wait keep the last
  // frame up for about 0.2 s.
  invoke(&FishingScene::callBirdAnimPass, kLakeFrameSeconds);
}

engine::Routine<> FishingScene::fireAnimation() {
  co_await lakeFramePass(fire, fireAnim);
  invoke(&FishingScene::callFireAnimPass, kLakeFrameSeconds);
}

void FishingScene::callBirdAnimPass() { startRoutine(birdFly()); }

void FishingScene::callFireAnimPass() { startRoutine(fireAnimation()); }

void FishingScene::fishingRodClicked() {
  // The comparison is exact: a line at any scale other than 0.3, even in mid-tween, counts as let
  // out and is reeled in.
  bool reeledIn = fishingString->transform().localScale().x == kReeledIn;
  float target = reeledIn ? engine::random().range(kShortestLine, kLongestLine) : kReeledIn;
  engine::TweenDef line{.x = target, .time = 1, .ease = engine::Ease::Linear, .local = true};
  if (reeledIn) {
    // The catch comes up with the line and goes back into the water with it.
    fish->shown = false;
    // This is the name reflect registers for landFish, so the two strings must stay the same.
    line.onComplete = "CatchFish";
    line.onCompleteTarget = engine::Ref<engine::GameObject>(&gameObject());
  }
  catchFish = reeledIn;
  engine::Tween::scaleTo(*fishingString, line);
}

void FishingScene::landFish() {
  // Drops the call when a later tap has already begun to reel the line in.
  if (!catchFish) return;
  // The picks by index rely on range leaving out its upper bound, so this draws 0 to 9; 0 and 5
  // give rubbish, 2 in 10.
  bool rubbish = engine::random().range(0, 10) % 5 == 0;
  const Sprites& pictures = rubbish ? trash : fishes;
  fish->sprite = pictures.at(size_t(engine::random().range(0, int(pictures.size()))));
  fish->shown = true;
}

void FishingScene::reflect(engine::TypeInfo<FishingScene>& t) {
  using F = FishingScene;
  t.field("bird", &F::bird)
      .field("birdAnim", &F::birdAnim)
      .field("fire", &F::fire)
      .field("fireAnim", &F::fireAnim)
      .field("fishingString", &F::fishingString)
      .field("fish", &F::fish)
      .field("fishes", &F::fishes)
      .field("trash", &F::trash)
      .method("FishingRodClicked", &F::fishingRodClicked)
      .method("CatchFish", &F::landFish)
      .method("CallBirdAnimPass", &F::callBirdAnimPass)
      .method("CallFireAnimPass", &F::callFireAnimPass);
}

TOVENDALE_COMPONENT(FishingScene);

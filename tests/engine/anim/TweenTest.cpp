/*
 * Starts tweens on a small scene, steps the game in frames of a sixtieth of a second and checks
 * the values reached, the tweens still alive and the completion calls. The Tween functions take
 * named arguments, the SimpleTween functions plain parameters and chained settings. Expected
 * numbers follow from frames: 30 steps are half a second, and a one-second tween ends on step 60.
 * SetUp has already run one frame before a test begins.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "engine/anim/NamedPaths.h"
#include "engine/anim/SimpleTween.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using engine::LoopType;
using engine::SimpleTween;
using engine::Tween;
using engine::TweenKind;
using engine::Vec3;
using engine::testing::Harness;

namespace {

// One object at the origin (with a recorder for completions), under a parent at (10, 0).
struct TweenFixture : ::testing::Test {
  Harness h;
  engine::GameObject* box = nullptr;
  void SetUp() override {
    h.addObjects(R"({"objects": [
      {"name": "Box", "Recorder": {}},
      {"name": "Other", "Recorder": {}},
      {"name": "Parent", "pos": [10, 0], "children": [{"name": "Kid"}]}
    ]})");
    h.step();
    // The world in the harness owns the object, so this pointer is valid until a test destroys
    // Box.
    box = &h.object("Box");
  }
  float x() const { return box->transform().position().x; }
  animtest::Recorder& recorder(const char* name) { return h.component<animtest::Recorder>(name); }
};

struct EaseCase {
  const char* ease;  // absent from the arguments when null
  float halfway;     // x at half time, going 0 → 1
};

TEST_F(TweenFixture, EachEaseReachesItsHalfwayValueAndEndsExactlyOnTime) {
  // The values are the ease curves at 0.5; easeOutSine, for one, gives sin(45°) = 0.70711. Those
  // above 1 overshoot the target before they settle. The name in capitals shows that case does not
  // matter.
  const EaseCase cases[] = {
      {"linear", 0.5f},
      {"easeOutSine", 0.70711f},
      {"easeOutBack", 1.08770f},
      {"easeOutBounce", 0.765625f},
      {"EASEOUTELASTIC", 1.015625f},
      {nullptr, 0.96875f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.ease ? c.ease : "default");
    // The previous case ended at 1; from there a move to 1 would show nothing.
    box->transform().setPosition({0, 0, 0});
    engine::TweenArgs args{{"x", 1}, {"time", 1}};
    if (c.ease) args.set("easetype", c.ease);
    Tween::moveTo(*box, args);
    h.step(30);
    EXPECT_NEAR(x(), c.halfway, 2e-3);
    // 59 of the 60 frames are done, so the tween must still exist; the next one puts it exactly on
    // 1 and removes it.
    h.step(29);
    EXPECT_EQ(Tween::count(*box), 1) << "still running one frame before the end";
    h.step(1);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(Tween::count(*box), 0);
  }
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(TweenFixture, LoopTypesRestartOrRunBackAndForth) {
  struct Case {
    const char* loop;
    float at1_25, at2_0;
    int countAfter;
  };
  // At 1.25 seconds a loop is 0.25 into its second pass, while ping-pong has come back from 1 to
  // 0.75. At 2.0 the loop stands at the start of a new pass and ping-pong is back at its origin,
  // so both read 0.
  const Case cases[] = {{"none", 1, 1, 0}, {"loop", 0.25f, 0, 1}, {"pingPong", 0.75f, 0, 1}, {"PINGPONG", 0.75f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    // A looping tween does not end by itself and would carry over into the next case.
    Tween::stop(*box);
    box->transform().setPosition({0, 0, 0});
    Tween::moveTo(*box, {{"x", 1}, {"time", 1}, {"easeType", "linear"}, {"loopType", c.loop}});
    h.step(75);
    EXPECT_NEAR(x(), c.at1_25, 2e-3);
    h.step(45);
    EXPECT_NEAR(x(), c.at2_0, 2e-3);
    EXPECT_EQ(Tween::count(*box), c.countAfter);
  }
}

TEST_F(TweenFixture, PathTweenPassesThroughEveryPointAndEndsOnTheLast) {
  const std::vector<Vec3> points{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
  Tween::moveTo(*box, {{"path", points}, {"time", 3}, {"easeType", "linear"}});
  // Starts far above any real distance, so the first frame replaces it.
  std::vector<float> nearest(points.size(), 1e9f);
  for (int frame = 0; frame < 180; ++frame) {
    h.step();
    Vec3 p = box->transform().position();
    for (size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], (p - points[i]).length());
  }
  // The box is seen once per frame and may step over a point, so coming within 0.05 counts as
  // passing through it.
  for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 0.05f) << "point " << i;
  EXPECT_EQ(box->transform().position(), points.back());
}

TEST_F(TweenFixture, NamedPathComesFromContentAndAMissingOneIsLogged) {
  engine::NamedPaths::current().addText("test", R"({"test_arc": [[1, 1], [3, 1]]})");
  Tween::moveTo(*box, {{"path", "test_arc"}, {"time", 0.5f}});
  h.advance(0.5f);
  EXPECT_EQ(box->transform().position(), Vec3(3, 1, 0));
  Tween::moveTo(*box, {{"path", "no_such_path"}, {"time", 0.5f}});
  // A missing path starts no tween at all; the box stays at the end of the first one.
  EXPECT_EQ(Tween::count(*box), 0);
  EXPECT_TRUE(engine::logging::containsError("no path named 'no_such_path'"));
}

TEST_F(TweenFixture, ANewTweenOfAKindReplacesTheRunningOrPausedOneButNotOtherKinds) {
  Tween::moveTo(*box, {{"x", 5}, {"time", 1}});
  Tween::scaleTo(*box, {{"x", 2}, {"y", 2}, {"time", 1}});
  h.step(10);
  // The pause matters: a paused tween still counts as the one of its kind and has to give way.
  Tween::find(*box, TweenKind::Move).pause();
  // Names only y, so x has no target and keeps the value it had at this moment.
  Tween::moveTo(*box, {{"y", -3}, {"time", 0.5f}, {"easeType", "linear"}});
  // The new move and the untouched scale; the paused move is gone.
  EXPECT_EQ(Tween::count(*box), 2);
  float xWhenReplaced = x();
  h.advance(1);
  EXPECT_FLOAT_EQ(x(), xWhenReplaced) << "the replaced move no longer runs";
  EXPECT_FLOAT_EQ(box->transform().position().y, -3);
  EXPECT_EQ(box->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndSpeedSetsTheDuration) {
  box->transform().setPosition({1, 0, 0});
  // The speed wins over the time of 99 seconds, which would otherwise leave the box almost still.
  Tween::moveTo(*box, {{"x", 5}, {"speed", 2}, {"delay", 0.5f}, {"easeType", "linear"}, {"time", 99}});
  h.step(29);
  EXPECT_FLOAT_EQ(x(), 1);
  // The start value is read when the delay ends: 2 units left, so 1 second.
  box->transform().setPosition({3, 0, 0});
  // Frame 60 is half a second after the delay: 3 plus 0.5 × 2 gives 4. Had the start been read at
  // the call, x would be 2.
  h.step(31);
  EXPECT_NEAR(x(), 4, 2e-3);
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_EQ(Tween::count(*box), 0);
}

TEST_F(TweenFixture, RotateByTurnsAndRotateToDoesNotWrap) {
  // For rotateBy, z counts whole turns, so -1 is -360 degrees and takes 4 seconds at 90 a second.
  Tween::rotateBy(*box, {{"z", -1}, {"speed", 90}, {"easeType", "linear"}});
  h.advance(2);
  EXPECT_NEAR(box->transform().rotation(), -180, 0.1);
  h.advance(2);
  EXPECT_NEAR(box->transform().rotation(), -360, 1e-3);
  // From -360 to 360 is the same direction, so a tween along the shortest way would not move; this
  // one goes through both turns and ends on 360.
  Tween::rotateTo(*box, {{"z", 360}, {"time", 1}, {"islocal", true}});
  h.advance(1);
  EXPECT_NEAR(box->transform().localRotation(), 360, 1e-3);
}

TEST_F(TweenFixture, PunchScaleSwingsAndSettlesBackAtTheStartScale) {
  Tween::punchScale(*box, {{"x", 0.5f}, {"y", 0.5f}, {"time", 1}});
  float largest = 1;
  // Watches the first 59 of 60 frames for the peak; the last frame must restore the start scale
  // exactly.
  for (int i = 0; i < 59; ++i) {
    h.step();
    largest = std::max(largest, box->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.2f);
  h.step();
  EXPECT_EQ(box->transform().localScale(), Vec3::one());
}

TEST_F(TweenFixture, OnCompleteCallsTheNamedMethodOnceOnItsTarget) {
  auto& other = h.object("Other");
  Tween::scaleTo(*box,
                 {{"scale", Vec3{2, 2, 1}}, {"time", 0.25f}, {"onComplete", "Ping"}, {"onCompleteTarget", other}});
  Tween::moveTo(*box, {{"x", 1}, {"time", 0.5f}, {"oncomplete", "Ping"}});  // own object by default
  // Far longer than both tweens, so a completion that repeated would show up in the counts.
  h.advance(2);
  EXPECT_EQ(recorder("Other").pings, 1);
  EXPECT_EQ(recorder("Box").pings, 1);
  ASSERT_EQ(recorder("Other").times.size(), 1u);
  // The recorder stores the game clock, which includes the frame from SetUp, so one frame of
  // tolerance is allowed.
  EXPECT_NEAR(recorder("Other").times[0], 0.25, 1.0 / 60 + 1e-6);

  Tween::moveTo(*box, {{"x", 0}, {"time", 0.1f}, {"onComplete", ""}});  // empty: nothing to call
  Tween::scaleTo(*box, {{"x", 1}, {"time", 0.1f}, {"onComplete", "NoSuchMethod"}});
  h.advance(0.5f);
  EXPECT_EQ(recorder("Box").pings, 1);
  EXPECT_TRUE(engine::logging::containsError("no method 'NoSuchMethod'"));
}

TEST_F(TweenFixture, LocalMovesUseTheParentSpace) {
  auto& kid = h.object("Parent/Kid");
  Tween::moveTo(kid, {{"x", 2}, {"islocal", true}, {"time", 0.5f}});
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(kid.transform().localPosition().x, 2);
  // The parent stands at x = 10, so local 2 is 12 in the world.
  EXPECT_FLOAT_EQ(kid.transform().position().x, 12);
  // Without islocal the target is a world position, whatever the parent's place.
  Tween::moveTo(kid, {{"position", Vec3{1, 1, 0}}, {"time", 0.5f}});
  h.advance(0.5f);
  EXPECT_EQ(kid.transform().position(), Vec3(1, 1, 0));
}

TEST_F(TweenFixture, PauseResumeAndStopAffectOnlyThatObject) {
  auto& other = h.object("Other");
  Tween::moveTo(*box, {{"x", 1}, {"time", 1}, {"easeType", "linear"}});
  Tween::moveTo(other, {{"x", 1}, {"time", 1}, {"easeType", "linear"}});
  h.advance(0.5f);
  Tween::pause(*box);
  h.advance(0.25f);
  EXPECT_NEAR(x(), 0.5f, 2e-3);
  EXPECT_NEAR(other.transform().position().x, 0.75f, 2e-3);
  Tween::resume(*box);
  // The box goes on from 0.5 and does not catch up on the quarter second it was paused.
  h.advance(0.25f);
  EXPECT_NEAR(x(), 0.75f, 2e-3);
  Tween::stop(*box);
  h.advance(1);
  EXPECT_NEAR(x(), 0.75f, 2e-3);
  EXPECT_FLOAT_EQ(other.transform().position().x, 1);
}

TEST_F(TweenFixture, TweensEndWithTheirObjectAndWaitWhileItIsInactive) {
  auto& other = h.object("Other");
  Tween::moveTo(other, {{"x", 1}, {"time", 1}, {"easeType", "linear"}});
  Tween::moveTo(*box, {{"x", 1}, {"time", 1}, {"easeType", "linear"}});
  // Time spent inactive does not count: after the box returns, half a second brings it to 0.5 and
  // not to 1.
  box->setActive(false);
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 0);
  box->setActive(true);
  h.advance(0.5f);
  EXPECT_NEAR(x(), 0.5f, 2e-3);

  auto* tweens = h.world().system<engine::TweenSystem>();
  h.world().destroy(&other);
  h.step(2);
  EXPECT_EQ(tweens->size(), 1u);
}

TEST_F(TweenFixture, HandlesOfEndedTweensDoNothing) {
  engine::TweenHandle first = Tween::moveTo(*box, {{"x", 1}, {"time", 0.1f}});
  h.advance(0.2f);
  engine::TweenHandle second = Tween::scaleTo(*box, {{"x", 3}, {"time", 1}});  // may reuse the slot
  EXPECT_FALSE(first.isAlive());
  // If the old handle reached whatever now sits in its slot, these calls would stop or pause the
  // second tween.
  first.stop();
  first.pause();
  EXPECT_TRUE(second.isAlive());
  EXPECT_FALSE(second.isPaused());
}

TEST_F(TweenFixture, SimpleStyleMovesScalesAndChainsSettings) {
  auto& kid = h.object("Parent/Kid");
  int done = 0;
  // The delay comes on top of the duration, so this move stands still at 0.5 seconds and ends at
  // 1.5. The callback writes to a local variable, which has to live until then.
  SimpleTween::moveLocalX(kid, 4, 1).setDelay(0.5f).setOnComplete([&] { ++done; });
  SimpleTween::moveY(*box, 2, 1);
  SimpleTween::scale(*box, {3, 3, 1}, 0.5f).setEase(engine::Ease::EaseOutBack);
  h.advance(0.5f);
  EXPECT_NEAR(kid.transform().localPosition().x, 0, 1e-3);
  EXPECT_NEAR(box->transform().position().y, 1, 2e-3) << "linear by default";
  EXPECT_EQ(box->transform().localScale(), Vec3(3, 3, 1));
  h.advance(1);
  EXPECT_FLOAT_EQ(kid.transform().localPosition().x, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(SimpleTween::isTweening(kid));

  SimpleTween::moveX(*box, 9, 1);
  SimpleTween::moveY(*box, 9, 1);
  // Ends the moves on both axes at once, before a frame has run, so x is still 0.
  SimpleTween::cancel(*box);
  h.advance(1);
  EXPECT_FALSE(SimpleTween::isTweening(*box));
  EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(TweenFixture, FadeChangesOnlyTheImageOpacity) {
  h.addObjects(R"({"objects": [{"name": "Panel", "Image": {"color": [1, 0.5, 0, 1]}}]})");
  auto& panel = h.object("Panel");
  SimpleTween::fade(panel, 0, 0.5f);
  h.advance(0.25f);
  auto& image = h.component<engine::Image>("Panel");
  EXPECT_NEAR(image.color.a, 0.5f, 2e-2);
  h.advance(0.25f);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  // Green keeps the 0.5 from the scene, so the fade writes alpha and leaves the colour alone.
  EXPECT_FLOAT_EQ(image.color.g, 0.5f);

  // Box has no image: the call still returns a handle, but one that is not alive, and logs the
  // error.
  EXPECT_FALSE(SimpleTween::fade(*box, 0, 1).isAlive());
  EXPECT_TRUE(engine::logging::containsError("has no image or sprite to fade"));
}

}  // namespace

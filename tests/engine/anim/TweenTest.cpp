/*
 * Starts tweens on objects in a harness world, steps it frame by frame and checks positions,
 * scales, opacity, completion calls and the number of tweens left. Arguments come in three forms
 * that are all covered here: a JSON table read into a TweenDef, a TweenDef filled in directly, and
 * the chained SimpleTween calls. Starting a tween changes nothing by itself; the world's steps
 * move it, so each check follows a step or an advance. Frame counts are in sixtieths of a second.
 * The last test reads tables alone and needs no world.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "engine/anim/CalmMotion.h"
#include "engine/anim/NamedPaths.h"
#include "engine/anim/SimpleTween.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/TweenTable.h"
#include "engine/core/Json.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using engine::LoopType;
using engine::SimpleTween;
using engine::Tween;
using engine::TweenKind;
using engine::Vec3;
using engine::testing::Harness;

namespace {

// A tween as content writes it; a table with problems fails the test.
engine::TweenDef table(const engine::Json& args) {
  std::vector<std::string> problems;
  engine::TweenDef def = engine::readTweenTable(args, "test", problems);
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  return def;
}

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
    // One frame runs before a test starts its tweens, so game time is already a frame past zero in
    // every test of this fixture.
    h.step();
    box = &h.object("Box");
  }
  // The world position, not the local one; the two agree for Box because it has no parent.
  float x() const { return box->transform().position().x; }
  animtest::Recorder& recorder(const char* name) { return h.component<animtest::Recorder>(name); }
};

struct EaseCase {
  const char* ease;  // absent from the arguments when null
  float halfway;     // x at half time, going 0 → 1
};

// The numbers are each curve at t = 0.5: easeOutSine gives sin(45°) = 0.70711, and the default
// gives 1 - 1/32 = 0.96875. Values above 1 are right for the back and elastic curves, which
// overshoot before they settle. The name in capitals checks that case does not matter.
TEST_F(TweenFixture, EachEaseReachesItsHalfwayValueAndEndsExactlyOnTime) {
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
    // The case before left the box at x = 1; without this there would be no way left to go and the
    // halfway value would be wrong.
    box->transform().setPosition({0, 0, 0});
    engine::Json args = {{"x", 1}, {"time", 1}};
    if (c.ease) args["easetype"] = c.ease;
    Tween::moveTo(*box, table(args));
    h.step(30);
    EXPECT_NEAR(x(), c.halfway, 2e-3);
    // Frame 59 must still have the tween and frame 60 must end it, so rounding in the summed frame
    // times may not cost or save a frame.
    h.step(29);
    EXPECT_EQ(Tween::count(*box), 1) << "still running one frame before the end";
    h.step(1);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(Tween::count(*box), 0);
  }
  EXPECT_TRUE(h.errors().empty());
}

// After 75 frames, 1.25 seconds, a loop is a quarter into its second pass at 0.25, while pingPong
// is a quarter of the way back at 0.75. At 2 seconds both are at 0 and still counted; the plain
// tween rests at 1 and is gone.
TEST_F(TweenFixture, LoopTypesRestartOrRunBackAndForth) {
  struct Case {
    const char* loop;
    float at1_25, at2_0;
    int countAfter;
  };
  const Case cases[] = {{"none", 1, 1, 0}, {"loop", 0.25f, 0, 1}, {"pingPong", 0.75f, 0, 1}, {"PINGPONG", 0.75f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    // The looping cases do not end by themselves, so the last one is stopped before the box is put
    // back at its start.
    Tween::stop(*box);
    box->transform().setPosition({0, 0, 0});
    Tween::moveTo(*box, table({{"x", 1}, {"time", 1}, {"easeType", "linear"}, {"loopType", c.loop}}));
    h.step(75);
    EXPECT_NEAR(x(), c.at1_25, 2e-3);
    h.step(45);
    EXPECT_NEAR(x(), c.at2_0, 2e-3);
    EXPECT_EQ(Tween::count(*box), c.countAfter);
  }
}

// The path does not contain the start; the box travels to the first point from where it stands. In
// straight lines the way is about 8.5 units, or 0.047 a frame over 180 frames, so a point passed
// between two frames is missed by about half of that, inside the 0.05 allowed.
TEST_F(TweenFixture, PathTweenPassesThroughEveryPointAndEndsOnTheLast) {
  const std::vector<Vec3> points{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
  Tween::moveTo(*box, {.path = points, .time = 3, .ease = engine::Ease::Linear});
  std::vector<float> nearest(points.size(), 1e9f);
  for (int frame = 0; frame < 180; ++frame) {
    h.step();
    Vec3 p = box->transform().position();
    for (size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], (p - points[i]).length());
  }
  for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 0.05f) << "point " << i;
  // Exact equality: the end is the last point itself and not a value near it.
  EXPECT_EQ(box->transform().position(), points.back());
}

TEST_F(TweenFixture, NamedPathComesFromContentAndAMissingOneIsLogged) {
  engine::NamedPaths::current().addText("test", R"({"test_arc": [[1, 1], [3, 1]]})");
  Tween::moveTo(*box, {.pathName = "test_arc", .time = 0.5f});
  h.advance(0.5f);
  EXPECT_EQ(box->transform().position(), Vec3(3, 1, 0));
  // An unknown path logs an error and starts nothing. The count of 0 also relies on the first move
  // having ended.
  Tween::moveTo(*box, {.pathName = "no_such_path", .time = 0.5f});
  EXPECT_EQ(Tween::count(*box), 0);
  EXPECT_TRUE(engine::logging::containsError("no path named 'no_such_path'"));
}

TEST_F(TweenFixture, ANewTweenOfAKindReplacesTheRunningOrPausedOneButNotOtherKinds) {
  Tween::moveTo(*box, {.x = 5, .time = 1});
  Tween::scaleTo(*box, {.x = 2, .y = 2, .time = 1});
  h.step(10);
  // Paused, the first move still holds the place of its kind. If only running tweens were
  // replaced, the count below would be 3 and the old move could be resumed later.
  Tween::find(*box, TweenKind::Move).pause();
  // Only y is given, so x is left where the first move had brought it in 10 frames.
  Tween::moveTo(*box, {.y = -3, .time = 0.5f, .ease = engine::Ease::Linear});
  EXPECT_EQ(Tween::count(*box), 2);
  float xWhenReplaced = x();
  h.advance(1);
  EXPECT_FLOAT_EQ(x(), xWhenReplaced) << "the replaced move no longer runs";
  EXPECT_FLOAT_EQ(box->transform().position().y, -3);
  // The scale tween ran on beside both moves, and z, which it was not given, is still 1.
  EXPECT_EQ(box->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndSpeedSetsTheDuration) {
  box->transform().setPosition({1, 0, 0});
  // The speed wins over the time: at 99 seconds the box would hardly have moved by the end of this
  // test.
  Tween::moveTo(*box, {.x = 5, .time = 99, .speed = 2, .delay = 0.5f, .ease = engine::Ease::Linear});
  h.step(29);
  EXPECT_FLOAT_EQ(x(), 1);
  // The start value is read when the delay ends: 2 units left, so 1 second.
  box->transform().setPosition({3, 0, 0});
  // The delay ends at frame 30 and this reaches frame 60: half a second at 2 units a second takes
  // x from 3 to 4. Had the start been read when the tween was made, it would have been 1 and not
  // 3.
  h.step(31);
  EXPECT_NEAR(x(), 4, 2e-3);
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_EQ(Tween::count(*box), 0);
}

// For rotateBy, z counts whole turns, so -1 is -360 degrees and takes 4 seconds at 90 degrees a
// second. The angle is kept as it is and not folded into one turn: -360 does not become 0, and
// rotateTo then travels all the way up to 360.
TEST_F(TweenFixture, RotateByTurnsAndRotateToDoesNotWrap) {
  Tween::rotateBy(*box, {.z = -1, .speed = 90, .ease = engine::Ease::Linear});
  h.advance(2);
  EXPECT_NEAR(box->transform().rotation(), -180, 0.1);
  h.advance(2);
  EXPECT_NEAR(box->transform().rotation(), -360, 1e-3);
  Tween::rotateTo(*box, {.z = 360, .time = 1, .local = true});
  h.advance(1);
  EXPECT_NEAR(box->transform().localRotation(), 360, 1e-3);
}

TEST_F(TweenFixture, PunchScaleSwingsAndSettlesBackAtTheStartScale) {
  Tween::punchScale(*box, {.x = 0.5f, .y = 0.5f, .time = 1});
  float largest = 1;
  // The peak is taken over the 59 frames before the end, since the 60th puts the scale back to
  // exactly one.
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
  // The call goes to Other although the tween runs on Box; without a target, as in the move below,
  // it goes to the tweened object.
  Tween::scaleTo(*box, {.to = Vec3{2, 2, 1},
                        .time = 0.25f,
                        .onComplete = "Ping",
                        .onCompleteTarget = engine::Ref<engine::GameObject>(&other)});
  Tween::moveTo(*box, {.x = 1, .time = 0.5f, .onComplete = "Ping"});  // own object by default
  // Runs well past both ends, so a completion that was called again on later frames would show up
  // in the counts.
  h.advance(2);
  EXPECT_EQ(recorder("Other").pings, 1);
  EXPECT_EQ(recorder("Box").pings, 1);
  // Ends the test here if there is no entry, because the next line reads times[0]. Its tolerance
  // of one frame covers the frame that SetUp ran before the tween began.
  ASSERT_EQ(recorder("Other").times.size(), 1u);
  EXPECT_NEAR(recorder("Other").times[0], 0.25, 1.0 / 60 + 1e-6);

  Tween::moveTo(*box, {.x = 0, .time = 0.1f, .onComplete = ""});  // empty: nothing to call
  Tween::scaleTo(*box, {.x = 1, .time = 0.1f, .onComplete = "NoSuchMethod"});
  h.advance(0.5f);
  // Still 1 after two more tweens on Box: the empty name calls nothing, and the unknown one only
  // logs an error.
  EXPECT_EQ(recorder("Box").pings, 1);
  EXPECT_TRUE(engine::logging::containsError("no method 'NoSuchMethod'"));
}

// The parent stands at x = 10, so a local target of 2 is 12 in the world. The second move has no
// local flag and aims at world (1, 1), which is x = -9 in the parent's space.
TEST_F(TweenFixture, LocalMovesUseTheParentSpace) {
  auto& kid = h.object("Parent/Kid");
  Tween::moveTo(kid, {.x = 2, .time = 0.5f, .local = true});
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(kid.transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(kid.transform().position().x, 12);
  Tween::moveTo(kid, {.to = Vec3{1, 1, 0}, .time = 0.5f});
  h.advance(0.5f);
  EXPECT_EQ(kid.transform().position(), Vec3(1, 1, 0));
}

// Box spends 0.25 seconds paused and falls behind Other by just that: 0.5 against 0.75. Resuming
// goes on from 0.5, and stopping leaves the box at 0.75 without sending it to either end.
TEST_F(TweenFixture, PauseResumeAndStopAffectOnlyThatObject) {
  auto& other = h.object("Other");
  Tween::moveTo(*box, {.x = 1, .time = 1, .ease = engine::Ease::Linear});
  Tween::moveTo(other, {.x = 1, .time = 1, .ease = engine::Ease::Linear});
  h.advance(0.5f);
  Tween::pause(*box);
  h.advance(0.25f);
  EXPECT_NEAR(x(), 0.5f, 2e-3);
  EXPECT_NEAR(other.transform().position().x, 0.75f, 2e-3);
  Tween::resume(*box);
  h.advance(0.25f);
  EXPECT_NEAR(x(), 0.75f, 2e-3);
  Tween::stop(*box);
  h.advance(1);
  EXPECT_NEAR(x(), 0.75f, 2e-3);
  EXPECT_FLOAT_EQ(other.transform().position().x, 1);
}

// The time an object is inactive does not count towards its tween: after half a second off and
// half a second on, the box is at 0.5 and not at 1.
TEST_F(TweenFixture, TweensEndWithTheirObjectAndWaitWhileItIsInactive) {
  auto& other = h.object("Other");
  Tween::moveTo(other, {.x = 1, .time = 1, .ease = engine::Ease::Linear});
  Tween::moveTo(*box, {.x = 1, .time = 1, .ease = engine::Ease::Linear});
  box->setActive(false);
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 0);
  box->setActive(true);
  h.advance(0.5f);
  EXPECT_NEAR(x(), 0.5f, 2e-3);

  auto* tweens = h.world().system<engine::TweenSystem>();
  h.world().destroy(&other);
  h.step(2);
  // size covers the tweens of the whole world, unlike Tween::count, which looks at one object. The
  // one left is the box's, which is only half way.
  EXPECT_EQ(tweens->size(), 1u);
}

TEST_F(TweenFixture, HandlesOfEndedTweensDoNothing) {
  engine::TweenHandle first = Tween::moveTo(*box, {.x = 1, .time = 0.1f});
  h.advance(0.2f);
  engine::TweenHandle second = Tween::scaleTo(*box, {.x = 3, .time = 1});  // may reuse the slot
  EXPECT_FALSE(first.isAlive());
  // The handle must know that its own tween is over, even if another now sits in the same slot.
  // Otherwise these two calls would stop or pause the scale tween.
  first.stop();
  first.pause();
  EXPECT_TRUE(second.isAlive());
  EXPECT_FALSE(second.isPaused());
}

TEST_F(TweenFixture, SimpleStyleMovesScalesAndChainsSettings) {
  auto& kid = h.object("Parent/Kid");
  int done = 0;
  // The callback holds done by reference, which is fine only because the tween finishes inside
  // this test, while done still exists.
  SimpleTween::moveLocalX(kid, 4, 1).setDelay(0.5f).setOnComplete([&] { ++done; });
  SimpleTween::moveY(*box, 2, 1);
  SimpleTween::scale(*box, {3, 3, 1}, 0.5f).setEase(engine::Ease::EaseOutBack);
  h.advance(0.5f);
  EXPECT_NEAR(kid.transform().localPosition().x, 0, 1e-3);
  // Half of the way to 2 at half time. The same move through Tween would take its own default ease
  // and be nearly there.
  EXPECT_NEAR(box->transform().position().y, 1, 2e-3) << "linear by default";
  // easeOutBack goes past its goal on the way, yet the tween must finish on exactly 3.
  EXPECT_EQ(box->transform().localScale(), Vec3(3, 3, 1));
  h.advance(1);
  EXPECT_FLOAT_EQ(kid.transform().localPosition().x, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(SimpleTween::isTweening(kid));

  SimpleTween::moveX(*box, 9, 1);
  SimpleTween::moveY(*box, 9, 1);
  // Cancelled before any frame has run, so neither move may leave a trace: x is still 0 after a
  // second.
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
  EXPECT_FLOAT_EQ(image.color.g, 0.5f);

  // Box has nothing with an opacity, so the call logs an error and gives back a handle that is not
  // alive, which callers can still use.
  EXPECT_FALSE(SimpleTween::fade(*box, 0, 1).isAlive());
  EXPECT_TRUE(engine::logging::containsError("has no image or sprite to fade"));
}

TEST_F(TweenFixture, CalmMotionHalvesAnAmbientSwingAndItsPaceButLeavesPlayAlone) {
  auto& other = h.object("Other");
  h.world().system<engine::TweenSystem>()->setCalm(true);
  // A repeating tween counts as ambient with no flag set, while the one-way move below does not.
  // The range 0 to 2 has its middle at 1 and keeps half its width, so it runs from 0.5 to 1.5.
  Tween::moveTo(*box, {.x = 2, .time = 1, .ease = engine::Ease::Linear, .loop = LoopType::PingPong});
  Tween::moveTo(other, {.x = 2, .time = 1, .ease = engine::Ease::Linear});  // answers the child
  float lowest = 9, highest = -9, highestAt = 0;
  for (int frame = 1; frame <= 240; ++frame) {
    // Stepping before reading matters for the lowest value: the box starts at 0, outside the
    // narrowed range, and the first frame brings it in.
    h.step();
    if (frame == 30) {
      EXPECT_NEAR(other.transform().position().x, 1, 2e-3) << "play keeps its pace";
    }
    if (x() > highest) {
      highest = x();
      highestAt = float(frame) / 60;
    }
    lowest = std::min(lowest, x());
  }
  EXPECT_NEAR(lowest, 0.5f, 0.02f) << "a swing between 0 and 2 narrows about its middle";
  EXPECT_NEAR(highest, 1.5f, 0.02f);
  EXPECT_NEAR(highestAt, 2, 0.05f) << "each way takes twice as long";
  EXPECT_FLOAT_EQ(other.transform().position().x, 2) << "and its full way";

  // Four seconds at half pace make one whole round trip of 2 seconds, so the swing is at its low
  // end again, near 0.5.
  h.world().system<engine::TweenSystem>()->setCalm(false);
  float before = x();
  h.step();
  EXPECT_NEAR(x(), before, 0.05f) << "turned off, the swing widens without a jump";
  // With the step above this makes 1 second, just the time of one way at full pace, so the box
  // should be at the far end, 2.
  h.advance(1 - 1.0f / 60);
  EXPECT_NEAR(x(), 2, 0.02f) << "and is back to its full way and pace";
}

TEST_F(TweenFixture, CalmMotionSlowsAFastSpinToTheLimitAndKeepsItWhole) {
  auto& other = h.object("Other");
  h.world().system<engine::TweenSystem>()->setCalm(true);
  // Half of 720 would still be 360 degrees a second, so the limit decides here. For the slower
  // spin below, half of 40 is 20, which is under the limit and stands.
  Tween::rotateBy(*box, {.z = -1, .speed = 720, .ease = engine::Ease::Linear, .loop = LoopType::Loop});
  Tween::rotateBy(other, {.z = -1, .speed = 40, .ease = engine::Ease::Linear, .loop = LoopType::Loop});
  h.advance(1);
  EXPECT_NEAR(box->transform().rotation(), -engine::kCalmSpinDegreesPerSecond, 1);
  EXPECT_NEAR(other.transform().rotation(), -20, 0.5f) << "a slow spin at half its pace";
  // Four seconds in all at the limit bring the box to about -240. A turn narrowed to half its
  // range would span only 180 degrees and could not get there.
  h.advance(3);
  EXPECT_NEAR(box->transform().rotation(), -240, 1) << "on round the whole turn, not narrowed to half of one";
}

// One list collects the problems of both tables, so it must still be empty after the first for the
// count of four to hold. A key starting with // is skipped and not reported as unknown.
TEST(TweenTable, ReadsTheContentsArgumentsRegardlessOfCaseAndNamesEachProblem) {
  std::vector<std::string> problems;
  engine::TweenDef def = engine::readTweenTable(
      engine::Json::parse(R"({"X": 1.5, "easetype": "easeOutBack", "LOOPTYPE": "pingPong", "islocal": true,
                              "scale": [2, 3], "speed": 4, "path": "star_path1", "onComplete": "Ping",
                              "ambient": false, "// note": "comments are skipped"})"),
      "motions/test.json: object 'Arrow'", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(def.x, 1.5f);
  EXPECT_EQ(def.ease, engine::Ease::EaseOutBack);
  EXPECT_EQ(def.loop, LoopType::PingPong);
  EXPECT_TRUE(def.local);
  // "scale" fills the same target as a position would, and the third number, which was not given,
  // becomes 0.
  EXPECT_EQ(def.to, Vec3(2, 3, 0));
  EXPECT_EQ(def.speed, 4);
  EXPECT_EQ(def.pathName, "star_path1");
  EXPECT_EQ(def.onComplete, "Ping");
  EXPECT_EQ(def.ambient, false);

  def = engine::readTweenTable(
      engine::Json::parse(R"({"time": 2, "easeTyp": "linear", "speed": -1, "loopType": "bounce", "x": "far"})"),
      "motions/test.json: object 'Arrow'", problems);
  std::string all;
  // Joined into one text so that the checks do not depend on the order of the problems; the line
  // break at the end of each expected text makes sure that the message stops there.
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_EQ(problems.size(), 4u) << all;
  for (const char* expected :
       {"motions/test.json: object 'Arrow' field 'easeTyp': no tween argument has that name\n",
        "motions/test.json: object 'Arrow' field 'loopType': expected \"none\", \"loop\" or \"pingPong\"\n",
        "motions/test.json: object 'Arrow' field 'speed': expected a number above 0\n",
        "motions/test.json: object 'Arrow' field 'x': expected a number\n"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected;
  EXPECT_EQ(def.time, 2) << "what could be read is kept";
  EXPECT_EQ(def.speed, 0) << "the rest keeps its default";
  // x may be absent, and a value that could not be read leaves it so. A 0 in its place would be a
  // real target and would send the object to x = 0.
  EXPECT_FALSE(def.x);
}

}  // namespace

/*
 * Runs small JSON clips and a state machine through a real harness world and checks what they do
 * to objects. Each fixture first loads the clips into the current library, then adds objects whose
 * components name those clips, then steps the world and reads transforms, images, recorded calls
 * and logged errors. That order matters, because an object naming an unknown clip or controller
 * does not load. Expected values follow from the key times and the 60 frames that make a second.
 * The last test reads the content folder into a library of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AnimFixtures.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CalmMotion.h"
#include "engine/anim/NamedPaths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using engine::Animation;
using engine::Animator;
using engine::Vec3;
using engine::testing::Harness;

namespace {

// Lengths are short and round so that a value can be worked out from the time: t_spin turns 360
// degrees in 1 second, so 0.25 seconds gives 90. Clips with no "length" run to their last key, as
// t_lamp does at 1 second. Changing a key or a length here changes the numbers expected below.
const char* kClips = R"({
  "clips": {
    "t_events_once":     { "wrap": "once",     "length": 1, "events": [{"time": 0, "method": "Ping"}, {"time": 0.5, "method": "Recorder.Add", "arg": 1}] },
    "t_events_loop":     { "wrap": "loop",     "length": 1, "events": [{"time": 0, "method": "Ping"}, {"time": 0.5, "method": "Recorder.Add", "arg": 1}] },
    "t_events_pingPong": { "wrap": "pingPong", "length": 1, "events": [{"time": 0, "method": "Ping"}, {"time": 0.5, "method": "Recorder.Add", "arg": 1}] },
    "t_lamp": { "tracks": [
        { "path": "Glow", "property": "active", "keys": [[0, false], [0.5, true]] },
        { "property": "sprite", "keys": [[0, "lamp_off"], [0.5, "lamp_on"]] },
        { "property": "opacity", "keys": [[0, 0], [1, 1]] },
        { "property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]] } ] },
    "t_spin": { "wrap": "loop", "tracks": [{ "property": "rotation", "keys": [[0, 0], [1, 360]] }] },
    "t_bad_event": { "events": [{"time": 0.1, "method": "Missing"}] },
    "t_idle": { "wrap": "loop", "tracks": [{ "property": "scale.x", "keys": [[0, 1], [1, 1.1]] }] },
    "t_short": { "length": 0.5, "tracks": [{ "property": "scale.y", "keys": [[0, 1], [0.5, 2]] }] },
    "t_rock": { "wrap": "pingPong", "tracks": [{ "property": "rotation", "keys": [[0, -8], [1, 8]] }] },
    "t_bob": { "wrap": "loop", "tracks": [{ "property": "position.y", "keys": [[0, 0], [1, 1], [2, 0]] }] },
    "t_swing_door": { "wrap": "pingPong", "ambient": false, "tracks": [{ "property": "rotation", "keys": [[0, -8], [1, 8]] }] }
  },
  "animators": {
    "t_bucket": {
      "parameters": { "State": 0, "PickIce": "trigger", "Open": false },
      "initial": "Idle",
      "states": { "Idle": { "clip": "t_idle" }, "One": { "clip": "t_idle" }, "Two": { "clip": "t_idle" },
                  "Pick": { "clip": "t_short" }, "Opened": {} },
      "transitions": [
        { "from": "any", "to": "One", "when": [["State", "==", 1]] },
        { "from": "any", "to": "Two", "when": [["State", "==", 2]] },
        { "from": "Idle", "to": "Pick", "when": [["PickIce"]] },
        { "from": "Pick", "to": "Idle", "exitTime": 1 },
        { "from": "Idle", "to": "Opened", "when": [["Open", "==", true]] } ] }
  }
})";

// Returns void because ASSERT_GT can only leave a void function; it ends this helper and not the
// calling test. The log is cleared first, so a line found afterwards comes from loading these
// clips, and each one fails the test.
void addTestClips() {
  engine::logging::clear();
  ASSERT_GT(engine::AnimationLibrary::current().addText("test clips", kClips), 0u);
  EXPECT_TRUE(engine::AnimationLibrary::current().missingStateClips().empty());
  for (const auto& line : engine::logging::lines()) ADD_FAILURE() << line.text;
}

// SetUp runs before the test body, so the clips are in the library by the time a test adds objects
// that name them.
struct ClipFixture : ::testing::Test {
  Harness h;
  void SetUp() override { addTestClips(); }
};

// The pingPong numbers come from the way back: the playhead passes 0.5 at 0.5 and 1.5 seconds,
// giving two adds, and is at 0 at the start and at 2 seconds, giving two pings 2 seconds apart.
// The loop passes 0 at 0, 1 and 2 seconds, giving three pings.
TEST(ClipEvents, FireOncePerPassAtTheirTime) {
  struct Case {
    const char* clip;
    int pings, adds;
    double secondPingAt;  // seconds after the first ping, or < 0 when there is none
  };
  // 2.25 seconds of a 1-second clip with events at 0 (Ping) and 0.5 (Add 1).
  const Case cases[] = {{"t_events_once", 1, 1, -1}, {"t_events_loop", 3, 2, 1.0}, {"t_events_pingPong", 2, 2, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // A harness for each case starts the recorder's counts at zero and leaves no object from the
    // case before; the clips are loaded again once it exists.
    Harness run;
    addTestClips();
    std::string fixture =
        std::string(R"({"objects": [{"name": "Fish", "Recorder": {}, "Animation": {"clip": ")") + c.clip + R"("}}]})";
    run.addObjects(std::string_view(fixture));
    run.advance(2.25f);
    auto& rec = run.component<animtest::Recorder>("Fish");
    EXPECT_EQ(rec.pings, c.pings);
    EXPECT_EQ(rec.total, c.adds);
    // The size check keeps times[1] in range when the second ping did not come; the count above
    // has already failed in that case.
    if (c.secondPingAt >= 0 && rec.times.size() >= 2) {
      EXPECT_NEAR(rec.times[1] - rec.times[0], c.secondPingAt, 0.02);
    }
    // The once clip is the one case with a single ping, and it ended at 1 second; the two
    // repeating clips are still running at 2.25.
    EXPECT_EQ(run.component<Animation>("Fish").isPlaying(), c.pings > 1);
  }
}

// Flags and sprites hold their key until the next one, while numbers are blended: at 0.25 seconds
// Glow is still off and the sprite is lamp_off, but the opacity is already 0.25. At 0.5 both held
// values switch.
TEST_F(ClipFixture, KeysDriveActiveFlagSpriteOpacityAndPosition) {
  h.addObjects(R"({"objects": [{"name": "Lamp", "Image": {}, "Animation": {"clip": "t_lamp"},
                                 "children": [{"name": "Glow"}]}]})");
  auto& glow = h.object("Lamp/Glow");
  auto& image = h.component<engine::Image>("Lamp");
  h.advance(0.25f);
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_EQ(image.sprite.name, "lamp_off");
  EXPECT_NEAR(image.color.a, 0.25f, 2e-2);
  h.advance(0.25f);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_EQ(image.sprite.name, "lamp_on");
  // This takes the clock to 1.5 seconds, past the last key at 1. The clip stops there and leaves
  // the last values in place, without overshooting or going back to the first keys.
  h.advance(1);
  EXPECT_EQ(h.object("Lamp").transform().localPosition(), Vec3(2, 4, 0));
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_FALSE(h.component<Animation>("Lamp").isPlaying());
}

TEST_F(ClipFixture, PlayNamedClipsRestartStopAndReport) {
  h.addObjects(R"({"objects": [{"name": "Octopus", "Recorder": {},
      "Animation": {"clip": "t_spin", "clips": ["t_events_once"], "playAutomatically": false}}]})");
  auto& anim = h.component<Animation>("Octopus");
  auto& t = h.object("Octopus").transform();
  h.advance(0.5f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(t.localRotation(), 0);

  // With no name given, play takes the component's own "clip", here t_spin; half a second at 360
  // degrees a second is 180.
  anim.play();
  h.advance(0.5f);
  EXPECT_TRUE(anim.isPlaying("t_spin"));
  EXPECT_NEAR(t.localRotation(), 180, 1);
  // Had the clip gone on from where it was, the next 0.25 seconds would end at 270 degrees;
  // starting over gives 90.
  anim.play("t_spin");  // restarts
  h.advance(0.25f);
  EXPECT_NEAR(t.localRotation(), 90, 1);
  anim.stop();
  h.advance(0.25f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_NEAR(t.localRotation(), 90, 1) << "the pose stays where it stopped";

  EXPECT_TRUE(anim.play("t_events_once"));
  EXPECT_EQ(anim.currentClip(), "t_events_once");
  // A refused play returns false, logs an error and leaves the current clip as it was. That t_lamp
  // is in the library is not enough: the component has to list it.
  EXPECT_FALSE(anim.play("t_lamp")) << "not one of this object's clips";
  EXPECT_TRUE(engine::logging::containsError("has no clip named 't_lamp'"));
  EXPECT_EQ(anim.currentClip(), "t_events_once");
}

// Calm motion: repeating clips that call nothing go half as far and half as fast; a spin
// keeps turning whole; clips marked otherwise, and clips with events, keep their motion.
TEST_F(ClipFixture, CalmMotionNarrowsAndSlowsAmbientClipsOnly) {
  h.addObjects(R"({"objects": [{"name": "Boat", "Animation": {"clip": "t_rock"}},
                                 {"name": "Duck", "Animation": {"clip": "t_bob"}},
                                 {"name": "Wheel", "Animation": {"clip": "t_spin"}},
                                 {"name": "Door", "Animation": {"clip": "t_swing_door"}},
                                 {"name": "Fish", "Recorder": {}, "Animation": {"clip": "t_events_loop"}}]})");
  h.world().system<engine::AnimationSystem>()->setCalm(true);
  auto rotation = [&](const char* name) { return h.object(name).transform().localRotation(); };
  // The starting values lie outside the range of the motion, so the first frame replaces them.
  float lowest = 99, highest = -99, duckHighest = -99, duckHighestAt = 0;
  // 240 frames are 4 seconds, the time the slowed rock needs to go there and back at 2 seconds
  // each way. The slowed bob reaches its 1-second key at 2 seconds, at half its height.
  for (int frame = 1; frame <= 240; ++frame) {
    h.step();
    lowest = std::min(lowest, rotation("Boat"));
    highest = std::max(highest, rotation("Boat"));
    float y = h.object("Duck").transform().localPosition().y;
    if (y > duckHighest) {
      duckHighest = y;
      duckHighestAt = float(frame) / 60;
    }
    // After 1 second the door is at the far end of its swing, 8 degrees; calmed, it would only be
    // half way through a narrowed swing.
    if (frame == 60) {
      EXPECT_NEAR(rotation("Wheel"), engine::kCalmSpinDegreesPerSecond, 2) << "no faster than the limit, a whole turn";
      EXPECT_NEAR(rotation("Door"), 8, 0.5f) << "marked as not ambient";
    }
    // Frame 150 is 2.5 seconds: pings at 0, 1 and 2 make three. At half pace the clip would have
    // reached 1.25 seconds and pinged twice.
    if (frame == 150) {
      EXPECT_EQ(h.component<animtest::Recorder>("Fish").pings, 3) << "a clip that calls methods keeps its time";
    }
  }
  EXPECT_NEAR(lowest, -4, 0.1f) << "a rock between -8 and 8 narrows about its middle";
  EXPECT_NEAR(highest, 4, 0.1f);
  EXPECT_NEAR(duckHighest, 0.5f, 0.01f) << "a bob narrows towards where it starts";
  EXPECT_NEAR(duckHighestAt, 2, 0.05f);
}

// At 360 degrees a second one frame turns the wheel by 6 degrees, so the tolerance of 7 allows for
// starting or stopping one frame to either side.
TEST_F(ClipFixture, PlayAutomaticallyStartsOnEachActivation) {
  h.addObjects(R"({"objects": [{"name": "Wheel", "active": false, "Animation": {"clip": "t_spin"}}]})");
  auto& wheel = h.object("Wheel");
  auto& anim = h.component<Animation>("Wheel");
  h.advance(0.5f);
  EXPECT_FALSE(anim.isPlaying());
  wheel.setActive(true);
  h.advance(0.25f);
  EXPECT_TRUE(anim.isPlaying());
  EXPECT_NEAR(wheel.transform().localRotation(), 90, 7);
  wheel.setActive(false);
  h.advance(0.25f);
  EXPECT_NEAR(wheel.transform().localRotation(), 90, 7) << "an inactive object's clip does not run";
}

// The clip loads without a message, since the method is looked up on the object when the event
// comes due at 0.1 seconds. The error therefore appears only after the world has run.
TEST_F(ClipFixture, ABrokenEventIsLoggedAndTheClipGoesOn) {
  h.addObjects(R"({"objects": [{"name": "Toy", "Animation": {"clip": "t_bad_event"}}]})");
  h.advance(0.5f);
  EXPECT_TRUE(engine::logging::containsError("event 'Missing' on 'Toy': no such method"));
}

// An unknown name makes addObjects throw, so a misspelled clip or controller is found on loading
// and not when it should first play.
TEST_F(ClipFixture, SceneFieldsNamingMissingClipsOrControllersDoNotLoad) {
  EXPECT_THROW(h.addObjects(R"({"objects": [{"name": "A", "Animation": {"clip": "t_no_such_clip"}}]})"),
               std::runtime_error);
  EXPECT_THROW(h.addObjects(R"({"objects": [{"name": "B", "Animator": {"controller": "t_no_such_machine"}}]})"),
               std::runtime_error);
}

// The base SetUp has to run first: t_bucket must be in the library before the object that names it
// is added, or addObjects throws. The pointer belongs to the harness's world and is good for as
// long as the Bucket object lives.
struct AnimatorFixture : ClipFixture {
  Animator* bucket = nullptr;
  void SetUp() override {
    ClipFixture::SetUp();
    h.addObjects(R"({"objects": [{"name": "Bucket", "Animator": {"controller": "t_bucket"}}]})");
    h.step();
    bucket = &h.component<Animator>("Bucket");
  }
};

// The transitions to One and Two start from any state, so changing State moves straight between
// them without passing through Idle.
TEST_F(AnimatorFixture, IntegerParameterSelectsStates) {
  EXPECT_EQ(bucket->currentState(), "Idle");
  const std::pair<int, const char*> taps[] = {{1, "One"}, {2, "Two"}, {1, "One"}, {2, "Two"}};
  for (auto [value, state] : taps) {
    bucket->setInteger("State", value);
    h.step();
    EXPECT_EQ(bucket->currentState(), state);
    // Unlike a trigger, an integer keeps its value after the transition it caused.
    EXPECT_EQ(bucket->getInteger("State"), value);
  }
  // State is still 2, so the condition for Two holds on every frame. If the machine entered Two
  // again each time, stateTime would keep falling back to zero and could not grow.
  double before = bucket->stateTime();
  h.advance(0.5f);
  EXPECT_GT(bucket->stateTime(), before) << "a holding condition does not restart its state";
}

TEST_F(AnimatorFixture, TriggerFiresOnceAndExitTimeReturns) {
  bucket->setTrigger("PickIce");
  // Resetting before the next step takes the trigger back, because transitions are looked at when
  // the world steps and not when a parameter is set.
  bucket->resetTrigger("PickIce");
  h.step();
  EXPECT_EQ(bucket->currentState(), "Idle");

  bucket->setTrigger("PickIce");
  h.step();
  EXPECT_EQ(bucket->currentState(), "Pick");
  EXPECT_FALSE(bucket->getBool("PickIce")) << "used up by the transition";
  // The exitTime of 1 means one whole pass of the state's clip, and t_short is 0.5 seconds long.
  // The scale of 2 is its last key; it stays after the return because t_idle only drives scale.x.
  h.advance(0.5f);
  EXPECT_EQ(bucket->currentState(), "Idle");
  EXPECT_FLOAT_EQ(h.object("Bucket").transform().localScale().y, 2) << "the clip ran to its end first";
  // More frames in Idle show that the used trigger does not send the machine to Pick a second
  // time.
  h.step(5);
  EXPECT_EQ(bucket->currentState(), "Idle");
}

TEST_F(AnimatorFixture, PlayRebindAndEnabling) {
  EXPECT_TRUE(bucket->play("Opened"));
  h.step();
  EXPECT_EQ(bucket->currentState(), "Opened");
  EXPECT_FALSE(bucket->play("Nowhere"));
  EXPECT_TRUE(engine::logging::containsError("has no state 'Nowhere'"));

  // No step comes between the two calls, so rebind itself must put back both the initial state and
  // the initial parameters.
  bucket->setInteger("State", 2);
  bucket->rebind();
  EXPECT_EQ(bucket->currentState(), "Idle");
  EXPECT_EQ(bucket->getInteger("State"), 0);

  bucket->setEnabled(false);
  // Open is set while the animator is disabled, and enabling resets it to false. If the value
  // survived, the step after enabling would move Idle to Opened.
  bucket->setBool("Open", true);
  h.step(3);
  EXPECT_EQ(bucket->currentState(), "Idle") << "a disabled animator does not move";
  bucket->setEnabled(true);
  h.step();
  EXPECT_EQ(bucket->currentState(), "Idle") << "enabling starts over with initial values";
  bucket->setBool("Open", true);
  h.step();
  EXPECT_EQ(bucket->currentState(), "Opened");

  bucket->setInteger("Missing", 1);
  // State exists but is an integer, so setting it as a bool is refused with an error just like an
  // unknown name.
  bucket->setBool("State", true);
  EXPECT_TRUE(engine::logging::containsError("has no int parameter 'Missing'"));
  EXPECT_TRUE(engine::logging::containsError("has no bool parameter 'State'"));
}

TEST(AnimationContent, ShippedClipsControllersAndPathsLoadCleanly) {
  engine::logging::clear();
  auto dir = std::filesystem::path(TOVENDALE_SOURCE_DIR) / "content";
  // A separate library holds only what the content files give it, so the test clips cannot hide a
  // clip that is missing from the content.
  engine::AnimationLibrary fresh;
  for (const auto& e : std::filesystem::directory_iterator(dir / "animations")) {
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    // Each file must add at least one entry, so an empty file fails as well as one that cannot be
    // read.
    EXPECT_GT(fresh.addText(e.path().filename().string(), ss.str()), 0u) << e.path();
  }
  for (const auto& e : engine::logging::lines()) ADD_FAILURE() << e.text;
  // Checked after all files are in, since a state may name a clip from a file read later.
  for (const auto& m : fresh.missingStateClips()) ADD_FAILURE() << "state names a missing clip: " << m;
  EXPECT_TRUE(engine::NamedPaths::forContent(dir).find("star_path1"));
  EXPECT_TRUE(engine::NamedPaths::forContent(dir).find("star_path4"));
}

}  // namespace

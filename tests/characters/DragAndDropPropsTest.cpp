/*
 * Checks what a carry does to a prop beyond moving it: tilting, animating, blowing, repeating a
 * sound, showing a hint or going back to a rack. The carry tests share one path: load a
 * DragFixture scene holding the prop, press on it, let time pass or move the finger, check the
 * carried state, then release and check the dropped one. Tests with a table load a new scene for
 * each row, so nothing passes from one row to the next. The last test needs no finger: it writes
 * small scene files to a temporary directory and runs the content checker over them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "characters/CarryHint.h"
#include "characters/DragController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/ContentChecker.h"
#include "engine/ui/Image.h"
#include "tests/characters/DragAndDropFixture.h"

using dragtest::DragFixture;
using dragtest::item;
using dragtest::ui;
using engine::Vec3;

namespace {

// Reads the Image's own flag, which says nothing about whether the object is active.
bool shown(const DragFixture& f, const char* name) { return f.h.component<engine::Image>(name).shown; }

TEST(DragAndDropProps, ATowelDroppedAnywhereHangsOnItsRackAgain) {
  // The towel is a child of the rack, so its local (0, 30) is the canvas point (600, 30) that the
  // press below aims at.
  DragFixture f(R"({"name": "Rack", "pos": [600, 0], "size": [200, 200], "Image": {}, "children": [
      {"name": "EmptyRack", "size": [200, 200], "Image": {"shown": false}},
      {"name": "Towel", "pos": [0, 30], "size": [100, 100], "Image": {"shown": false}, "HangsBackOnRack": {},
       "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [100, 100], "isTrigger": true}}]})");
  auto& towel = f.h.object("Towel");
  f.h.pressWorld(ui(600, 30));
  ASSERT_EQ(f.carried(), &towel);
  // The pick swaps three pictures at once: the full rack goes, the empty rack and the loose towel
  // appear. The drop must turn all three back.
  EXPECT_FALSE(shown(f, "Rack"));
  EXPECT_TRUE(shown(f, "EmptyRack"));
  EXPECT_TRUE(shown(f, "Towel"));
  f.h.moveWorld(ui(-200, -300));
  f.h.moveWorld(ui(-400, -350));
  f.h.release();

  EXPECT_EQ(f.carried(), nullptr);
  EXPECT_FALSE(f.drag().draggingItem());
  // Going home means both the old parent and the old local place; a matching position under the
  // item container would not do.
  EXPECT_EQ(towel.transform().parent(), &f.h.object("Rack").transform());
  EXPECT_EQ(towel.transform().localPosition(), (Vec3{0, 30, 0}));
  EXPECT_TRUE(shown(f, "Rack"));
  EXPECT_FALSE(shown(f, "EmptyRack"));
  EXPECT_FALSE(shown(f, "Towel"));
  f.h.step(30);  // it stays there: no gravity, no velocity
  EXPECT_NEAR(towel.transform().localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(towel.transform().localPosition().y, 30, 1e-3f);
  // The towel began as a trigger, yet it hangs solid after the drop, so its first collider state
  // is not what comes back.
  EXPECT_FALSE(f.h.component<engine::BoxCollider2D>("Towel").isTrigger());
}

TEST(DragAndDropProps, AFireLeansItsFlameWhileCarriedAndPutsItsSparksOutAtTheDrop) {
  // Flame is the first child and Sparks the second. The clip does not start by itself, so a
  // playing Animation further down is the work of the carry.
  DragFixture f(item("Torch", -600, 0, R"("TorchFlame": {}, "Image": {},
      "Animation": {"clip": "dragtest_wiggle", "playAutomatically": false}, "children": [
        {"name": "Flame", "size": [40, 60], "Image": {}}, {"name": "Sparks", "size": [40, 40], "Image": {}}])"));
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-300, 0));
  EXPECT_TRUE(f.h.component<engine::Animation>("Torch").isPlaying());
  EXPECT_FLOAT_EQ(f.h.object("Flame").transform().rotation(), -20);
  f.h.release();
  EXPECT_FALSE(f.h.component<engine::Animation>("Torch").isPlaying());
  // The flame does not go back to 0 at the drop but rests at 8.514 degrees. The sparks are put out
  // by a zero scale, not by being hidden.
  EXPECT_FLOAT_EQ(f.h.object("Flame").transform().rotation(), 8.514f);
  EXPECT_EQ(f.h.object("Sparks").transform().localScale(), (Vec3{0, 0, 0}));
}

TEST(DragAndDropProps, PouringAndRestingAnglesWhileCarriedAndAfterTheDrop) {
  struct Case {
    const char* name;
    float start, carried, dropped;  // local rotation, degrees
    const char* tilt;               // the prop's angles, if it has any
  };
  // The cannon and the jug name no droppedRotation and end at 0, while the net must name -60 to
  // keep its angle. The spoon has no tilt at all: it keeps its 15 degrees in the hand and is still
  // straightened to 0 by the drop.
  const Case cases[] = {{"WaterCannon", 0, 30, 0, R"({"carriedRotation": 30})"},
                        {"CoffeeJug", 0, 60, 0, R"({"carriedRotation": 60})"},
                        {"Net", -60, -60, -60, R"({"carriedRotation": -60, "droppedRotation": -60})"},
                        {"Spoon", 15, 15, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This text follows the "rot" value inside the same object, so it brings its own comma; a row
    // without a tilt adds nothing.
    std::string tilt = c.tilt ? std::string(R"(, "TiltWhileCarried": )") + c.tilt : "";
    DragFixture f(item(c.name, -600, 0, R"("rot": )" + std::to_string(c.start) + tilt));
    auto& t = f.h.object(c.name).transform();
    f.h.pressWorld(ui(-600, 0));
    f.h.moveWorld(ui(-400, 0));
    EXPECT_FLOAT_EQ(t.localRotation(), c.carried);
    f.h.release();
    EXPECT_FLOAT_EQ(t.localRotation(), c.dropped);
  }
}

TEST(DragAndDropProps, SpraysAndTheHammerAnimateOnlyWhileCarried) {
  // Each entry supplies the name, and for the bottle a tag, so the object is written out below
  // instead of coming from item.
  const char* extras[] = {R"("name": "Hammer", "AnimateWhileCarried": {})",
                          R"("name": "Bottle", "tag": "Spray", "AnimateWhileCarried": {})"};
  for (const char* extra : extras) {
    SCOPED_TRACE(extra);
    DragFixture f(R"({)" + std::string(extra) + R"(, "pos": [-600, 0], "size": [100, 100], "Image": {},
        "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [100, 100]},
        "Animation": {"clip": "dragtest_wiggle", "playAutomatically": false}})");
    // The prop's name differs between the two rows, so the Animation is found by type; the scene
    // holds just this one.
    auto& animation = *f.h.world().findObjectOfType<engine::Animation>();
    f.h.pressWorld(ui(-600, 0));
    f.h.step(5);
    EXPECT_TRUE(animation.isPlaying());
    f.h.release();
    EXPECT_FALSE(animation.isPlaying());
  }
}

TEST(DragAndDropProps, TheDryerBlowsWhileCarriedAndTheGarooStopsBlowingAtTheDrop) {
  struct Case {
    const char* name;
    bool playOnAwake, whileCarried;
    const char* blow;  // how the prop blows, if it does
  };
  // The dryer is silent until the pick starts it. The garoo already blows on its own and does not
  // start at the pick, but the drop still has to stop it. The fan has no blowing component and is
  // the counter-example.
  const Case cases[] = {
      {"Dryer", false, true, "{}"}, {"Garoo", true, true, R"({"playAtPick": false})"}, {"Fan", false, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The children list follows directly, so this piece ends with a comma when it is there.
    std::string blow = c.blow ? std::string(R"("BlowWhileCarried": )") + c.blow + ", " : "";
    DragFixture f(item(c.name, -600, 0,
                       blow + R"("children": [{"name": "Puff", "size": [20, 20],
        "ParticleSystem": {"playOnAwake": )" +
                           std::string(c.playOnAwake ? "true" : "false") + "}}]"));
    auto& puff = f.h.component<engine::ParticleSystem>("Puff");
    f.h.pressWorld(ui(-600, 0));
    f.h.step(5);
    EXPECT_EQ(puff.isEmitting(), c.whileCarried);
    f.h.release();
    EXPECT_FALSE(puff.isEmitting());
  }
}

TEST(DragAndDropProps, TheToothBrushAndHairDryerSoundsRepeatForTheWholeCarry) {
  struct Case {
    const char* name;
    bool repeats;
  };
  // The rattle has the same sound but no repeating component, which shows that the pick alone does
  // not keep a sound going.
  const Case cases[] = {{"ToothBursh", true}, {"Hair Dryer", true}, {"Rattle", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string repeat = c.repeats ? R"(, "RepeatSoundWhileCarried": {})" : "";
    DragFixture f(item(c.name, -600, 0, R"("AudioSource": {"clip": "pick_up", "playOnAwake": false})" + repeat));
    auto& sound = f.h.component<engine::AudioSource>(c.name);
    f.h.pressWorld(ui(-600, 0));
    f.h.advance(1);
    // One second of carrying must give at least four plays for a repeating prop and at most three
    // for the rattle. The count is printed when the check fails.
    EXPECT_EQ(f.plays("pick_up") > 3, c.repeats) << f.plays("pick_up");
    EXPECT_EQ(sound.isPlaying(), c.repeats);
    f.h.release();
    // Both kinds must be quiet after the release, so a repeat may not start another round once the
    // carry is over.
    EXPECT_FALSE(sound.isPlaying());
  }
}

TEST(DragAndDropProps, TheSnowmanHintShowsWhileASnowmanPartIsCarried) {
  struct Case {
    const char* name;
    bool hint;
  };
  // The carrot gets no HintWhileCarried, so the hint must stay hidden throughout its carry.
  const Case cases[] = {{"UpperBody", true},  {"Hand1", true}, {"Hand2", true},
                        {"SkarfPart2", true}, {"Cap", true},   {"Carrot", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string part = c.hint ? R"("HintWhileCarried": {"hint": "Canvas/Hint"})" : "";
    // The hint starts inactive and is a sibling of the part, reached by its path from the scene's
    // root.
    DragFixture f(item(c.name, -600, 0, part) +
                  R"(, {"name": "Hint", "active": false, "pos": [0, 200], "size": [80, 80]})");
    auto& hint = f.h.object("Hint");
    f.h.pressWorld(ui(-600, 0));
    f.h.moveWorld(ui(-500, 0));
    EXPECT_EQ(hint.activeSelf(), c.hint);
    f.h.release();
    EXPECT_FALSE(hint.activeSelf());
  }
}

TEST(DragAndDropProps, ASnowmanPartInASceneWithoutASnowmanShowsNoHint) {
  // The component is there but names no hint, so its reference stays null and pick, move and drop
  // all have to cope with that.
  DragFixture f(item("Cap", -600, 0, R"("HintWhileCarried": {})"));
  // Messages from loading the scene are dropped, so the check at the end covers the carry alone.
  f.h.clearLog();
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-500, 0));
  f.h.release();
  EXPECT_EQ(f.h.component<CarryHint>("Cap").hint.get(), nullptr);
  EXPECT_TRUE(f.h.errors().empty());
}

// A prop whose way of being carried lacks the part it works on is reported by the content
// checker, naming the object and what is missing; one with its parts passes.
TEST(DragAndDropProps, APropWithoutThePartItsCarryWorksOnIsReportedByTheContentChecker) {
  struct Case {
    const char* object;   // a scene object entry
    const char* missing;  // what the report says, or nothing when the prop is sound
  };
  // The first five rows each lack a part and must give one report. The last two have what they
  // need: a tilt asks for no other component, and the second brush has its AudioSource.
  const Case cases[] = {
      {R"({"name": "Hammer", "AnimateWhileCarried": {}})", "needs an Animation"},
      {R"({"name": "Brush", "RepeatSoundWhileCarried": {}})", "needs an AudioSource"},
      {R"({"name": "Dryer", "BlowWhileCarried": {}, "children": [{"name": "Nozzle"}]})",
       "needs a first child with a ParticleSystem"},
      {R"({"name": "Torch", "TorchFlame": {}, "Animation": {}, "children": [{"name": "Flame"}]})",
       "needs a flame and sparks (two children)"},
      {R"({"name": "Towel", "HangsBackOnRack": {}, "Image": {}})", "needs a rack with an Image"},
      {R"({"name": "Jug", "TiltWhileCarried": {"carriedRotation": 60}})", nullptr},
      {R"({"name": "Brush", "RepeatSoundWhileCarried": {}, "AudioSource": {}})", nullptr},
  };
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tovendale-prop-validation";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // The directory is emptied for every row, so a scene from the row before, or from an earlier
    // run, cannot add problems of its own.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/index.json") << R"(["0.Room"])";
    // The file name must match the entry in index.json. Both streams are temporaries, closed at
    // the end of their statements, so the files are complete before the checker reads them.
    std::ofstream(dir / "scenes/0.Room.json") << R"({"objects": [)" << c.object << "]}";
    std::vector<std::string> problems = engine::testing::checkContent(dir);
    if (!c.missing) {
      // The message is built only when the check fails, that is when the list has an entry, so
      // front() is never called on an empty list.
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.missing), std::string::npos) << problems[0];
  }
  fs::remove_all(dir);
}

}  // namespace

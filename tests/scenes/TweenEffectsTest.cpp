// The components that are each one motion of content/motions: every one registered under its
// content name, moving as its motion says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/ContentChecker.h"
#include "engine/testing/Harness.h"

namespace {

using Reading = std::function<float(const engine::Transform&)>;

float y(const engine::Transform& t) { return t.position().y; }
float x(const engine::Transform& t) { return t.position().x; }
// The angle is not wrapped at 360: the Rotation case reads 405 after two seconds, not 45.
float turn(const engine::Transform& t) { return t.localRotation(); }
float width(const engine::Transform& t) { return t.localScale().x; }
float height(const engine::Transform& t) { return t.localScale().y; }

// Each case puts one component on a bare object in a harness of its own and reads a single value
// at rest and at two later times. Two times are needed to tell a motion that goes back from one
// that goes on.
TEST(TweenEffects, EachPlaysItsOwnMotionWithoutEnd) {
  struct Case {
    const char* type;
    Reading read;
    float atRest;                      // the reading before it starts (the object at (1, 2), unturned, unscaled)
    float seconds, reading;            // after this long it reads this...
    float laterSeconds, laterReading;  // ...and this a while later, back or on
    float within;                      // about two frames of its motion
  };
  // DownArrowEffect sinks from 2 to 1.8 in 0.5 s and is back at 2 after 1 s, while Rotation goes
  // on from 205 to 405 degrees in its second second.
  const Case cases[] = {
      {"DownArrowEffect", y, 2, 0.5f, 1.8f, 1, 2, 0.02f},
      {"LeftArrowEffect", x, 1, 0.5f, 1.2f, 1, 1, 0.02f},
      {"ButtonEffect", turn, 0, 10.0f / 45, -5, 20.0f / 45, 5, 1.6f},
      {"Rotation", turn, 0, 1, 205, 2, 405, 7},
      {"RotationAnim", turn, 0, 1, -65, 2, -130, 2.5f},
      {"PlayButtonTween", height, 1, 0.3f, 1.06f, 0.6f, 1, 0.01f},
      {"ArrowEffect", width, 1, 0.2f, 0.98f, 0.4f, 1, 0.002f},
      {"ScaleBtnEffect", width, 1, 0.5f, 1.1f, 1.5f, 1.1f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::testing::Harness h;
    h.addObjects(std::string(R"({"objects": [{"name": "Thing", "pos": [1, 2], ")") + c.type + R"(": {}}]})");
    const engine::Transform& t = h.object("Thing").transform();
    EXPECT_NEAR(c.read(t), c.atRest, 1e-4);
    h.advance(c.seconds);
    EXPECT_NEAR(c.read(t), c.reading, c.within);
    // laterSeconds counts from the start, so just the difference is advanced: for ScaleBtnEffect
    // 1.5 - 0.5 = 1 s.
    h.advance(c.laterSeconds - c.seconds);
    EXPECT_NEAR(c.read(t), c.laterReading, c.within);
    for (const auto& e : h.errors()) ADD_FAILURE() << e;
  }
}

// Writes a tiny content folder with two faults, a misspelt argument in the motion of Hint and no
// motion at all for Wheel, and expects the checker to report both in one run.
TEST(TweenEffects, ABrokenMotionFailsTheContentCheckNamingFileObjectAndField) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder, and
  // the first remove_all clears what an earlier process with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("tovendale-motions-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  fs::create_directories(dir / "motions");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before checkContent reads them.
  std::ofstream(dir / "scenes/index.json") << R"(["0.Only"])";
  std::ofstream(dir / "scenes/0.Only.json") << R"({"objects": [{"name": "Hint", "DownArrowEffect": {}},
                                                                 {"name": "Wheel", "Rotation": {}}]})";
  std::ofstream(dir / "motions/effects.json")
      << R"({"DownArrowEffect": {"tween": "moveTo", "args": {"time": 0.5, "easeTyp": "linear"}}})";
  auto problems = engine::testing::checkContent(dir);
  fs::remove_all(dir);
  // Joining the messages makes the test independent of their order, and a failure prints them all.
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_NE(all.find("motions/effects.json: object 'DownArrowEffect' field 'easeTyp': no tween argument"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("object 'Wheel' component 'Rotation': no motion named 'Rotation'"), std::string::npos) << all;
}

}  // namespace

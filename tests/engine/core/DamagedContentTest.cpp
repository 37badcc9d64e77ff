// Content from disk must never crash the game: each damaged file below is refused with a
// message that names the file (and object and field where there is one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/ContentFiles.h"
#include "engine/testing/Harness.h"
#include "tests/engine/core/CoreFixtures.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

namespace fs = std::filesystem;

// A content folder on disk with an index, one good scene and room for a bad one. Its path joins
// the process id and the running test's name, so tests in parallel processes don't overwrite each
// other's files. current_test_info() is null outside a running test, so build this only inside a
// test body.
struct ContentFolder {
  fs::path dir = fs::temp_directory_path() / ("tovendale-damaged-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ContentFolder() {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    // The index already lists "1.Bad", but the constructor doesn't write that file. Each test
    // writes its own version before it loads the scene.
    write("scenes/index.json", R"(["0.Good", "1.Bad"])");
    write("scenes/0.Good.json", R"({"objects": [{"name": "Still"}]})");
  }
  ~ContentFolder() { fs::remove_all(dir); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the next line runs. Writing to an existing name replaces the file.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
};

// Builds deep text with loops rather than recursion, so the helper itself has no depth limit:
// nested(2, "[", "", "]") gives "[[]]".
std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// What loading "1.Bad" straight away (as --scene does) reports: its exception and the log.
std::string loadErrors(Harness& h) {
  // A mistake may be thrown or only logged. Joining both into one text lets the caller search for
  // the message without knowing which way it came.
  std::string all;
  try {
    h.world().loadSceneNow("1.Bad");
  } catch (const std::exception& e) {
    all = e.what();
  }
  for (const std::string& line : h.errors()) all += "\n" + line;
  return all;
}

struct Damage {
  const char* what;
  std::string scene;
  const char* expected;  // a part of the message
};

// Runs each damaged scene through a real load and looks for a fixed part of the message. To add a
// case, add a row; "expected" needs only the part that matters, since it is matched anywhere in
// the collected text.
TEST(DamagedContent, EveryMistakeNamesTheFileAndWhatWasExpected) {
  const Damage cases[] = {
      {"a name that is a number", R"({"objects": [{"name": 5}]})",
       "scenes/1.Bad.json: object 'GameObject' field 'name': expected a text"},
      {"a tag that is a number", R"({"objects": [{"name": "A", "tag": 5}]})",
       "object 'A' field 'tag': expected a text"},
      {"active that is a text", R"({"objects": [{"name": "A", "active": "yes"}]})",
       "object 'A' field 'active': expected true or false"},
      {"children that are not a list", R"({"objects": [{"name": "A", "children": 3}]})",
       "scenes/1.Bad.json: object 'A' field 'children': must be a list of objects, not number"},
      {"a set that is not an object", R"({"objects": [{"name": "A", "children": [{"name": "B"}], "set": {"B": 5}}]})",
       "\"set\" of 'B' must be an object of fields, not number"},
      {"3000 nested children", "{\"objects\": [" + nested(3000, "{\"name\": \"N\", \"children\": [", "", "]}") + "]}",
       "scenes/1.Bad.json: nested deeper than"},
      {"a 100000-deep list in an ignored field",
       "{\"objects\": [{\"name\": \"A\", \"_note\": " + nested(100000, "[", "", "]") + "}]}",
       "scenes/1.Bad.json: nested deeper than"},
      {"a template that refers to itself", R"({"objects": [{"template": "Heart"}]})",
       "templates/Heart.json -> templates/Heart.json"},
      {"two templates that refer to each other", R"({"objects": [{"template": "Ping"}]})",
       "templates/Pong.json -> templates/Ping.json -> templates/Pong.json"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // The folder and harness are new for each case, so one case's log can't satisfy the next. The
    // harness is declared after the folder and so is destroyed first, while its files still exist.
    ContentFolder content;
    content.write("scenes/1.Bad.json", d.scene);
    // The templates are written for all cases, but only the last two scenes name one. Heart points
    // at itself, while Ping and Pong point at each other, which gives one loop of length one and
    // one of length two.
    content.write("templates/Heart.json", R"({"name": "Heart", "Holder": {"target": "$Heart"}})");
    content.write("templates/Ping.json", R"({"name": "Ping", "Holder": {"target": "$Pong"}})");
    content.write("templates/Pong.json", R"({"name": "Pong", "Holder": {"target": "$Ping"}})");
    Harness h(HarnessOptions{.contentDir = content.dir});
    std::string error = loadErrors(h);
    EXPECT_NE(error.find(d.expected), std::string::npos) << error.substr(0, 600);
  }
}

// Checks that both ways of changing scene, when the new file can't be parsed, log the failure and
// leave the old scene running. The doubled comma makes the file invalid JSON.
TEST(DamagedContent, AFailedSceneChangeLeavesTheChildOnTheSceneTheyWereOn) {
  ContentFolder content;
  content.write("scenes/1.Bad.json", R"({"objects": [{"name": "A",, }]})");
  Harness h(HarnessOptions{.contentDir = content.dir});
  h.loadScene("0.Good");
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "through a background load" : "a direct change");
    if (background) h.world().loadSceneAsync(1);
    else h.world().loadScene(1);
    // The failure is waited for rather than expected at once, as a background load may take
    // several frames. The two extra frames then show that no late change follows the error.
    h.stepUntil([&] { return !h.errors().empty(); });
    h.step(2);
    EXPECT_EQ(h.world().sceneName(), "0.Good");
    EXPECT_NO_THROW(h.object("Still"));
    // This must be an ASSERT, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(h.errors().empty());
    EXPECT_NE(h.errors().back().find("cannot change to '1.Bad'; staying on '0.Good'"), std::string::npos)
        << h.errors().back();
    // Without clearing, the second round's wait would end at once on the first round's message and
    // prove nothing.
    h.clearLog();
  }
}

}  // namespace

#include "engine/anim/AnimationLibrary.h"
#include "engine/render/SpriteLibrary.h"

namespace {

TEST(DamagedContent, SpriteAndAnimationFilesWithWrongTypesAreLoggedWithTheirFile) {
  Harness h;
  engine::SpriteLibrary sprites;
  // Zero is expected although "b" has the right type: it is built on "a", whose own "like" is a
  // number, so it can't stand either.
  EXPECT_EQ(sprites.addText("sprites/bad.json", R"({"a": {"like": 5}, "b": {"like": "a"}, "c": {"stack": 7}})"), 0u);
  engine::AnimationLibrary clips;
  clips.addText("animations/bad.json", R"({"clips": {"x": {"length": "long", "tracks": 3}}, "animators": 4})");
  ASSERT_FALSE(h.errors().empty());
  for (const std::string& e : h.errors())
    EXPECT_TRUE(e.find("sprites/bad.json") != std::string::npos || e.find("animations/bad.json") != std::string::npos)
        << e;
}

}  // namespace

namespace {

// Found by the scene fuzzer.
TEST(DamagedContent, FuzzedObjectEntriesAreRefusedWithoutACrash) {
  // A list, so that further scenes can be added as rows.
  const char* scenes[] = {
      R"({"objects": [{"name": [1, 2], "children": []}]})",
  };
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    Harness h;
    EXPECT_THROW(h.addObjects(scene), std::runtime_error);
    // A step after the refusal shows that the world can still run a frame once the entry was
    // thrown out.
    h.step();
  }
}

}  // namespace

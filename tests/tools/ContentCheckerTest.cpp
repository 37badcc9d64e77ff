/*
 * Runs the content checker over the game's real content, which must give no problems, and over
 * small broken folders, which must give telling ones. Each broken case writes its JSON into a
 * temporary Folder, runs the checker there and searches the joined messages for the file, object
 * path or name at fault. Lever is a component made for these tests, so the fixtures have known
 * fields and a known method to get wrong.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/MethodCall.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/testing/ContentChecker.h"

namespace fs = std::filesystem;

namespace {

// A checked method and fields for the fixtures below.
class Lever : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> door;
  std::vector<engine::MethodCall> onPull;
  // The body stays empty because only the name and the int parameter matter: "Lever.Push" has no
  // match, and the argument "twice" does not fit an int.
  void Pull(int times) {}
  static void reflect(engine::TypeInfo<Lever>& t) {
    t.field("door", &Lever::door).field("onPull", &Lever::onPull).method("Pull", &Lever::Pull);
  }
};
TOVENDALE_COMPONENT(Lever);

struct Folder {
  // The process id and test name keep parallel runs apart. GoogleTest has a current test only
  // while one is running, so a Folder must be created inside a test body.
  fs::path dir = fs::temp_directory_path() / ("tovendale-check-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Folder() {
    // Clears anything an interrupted run with the same name left behind.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    write("scenes/index.json", R"(["0.Only"])");
  }
  ~Folder() { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // checker reads it. Writing to an existing file replaces it.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
};

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& e : v) s += e + "\n";
  return s;
}

}  // namespace

TEST(ContentChecker, TheGamesContentIsSound) {
  auto problems = engine::testing::checkContent(TOVENDALE_SOURCE_DIR "/content");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ContentChecker, CatchesBrokenContentWithFileAndPath) {
  struct Case {
    const char* what;
    const char* scene;
    std::vector<const char*> mustMention;
  };
  const Case cases[] = {
      {"a missing method",
       R"({"objects": [{"name": "Hall", "children": [{"name": "L", "Lever": {"onPull": [{"target": ".", "method": "Lever.Push", "arg": 1}]}}]}]})",
       {"scenes/0.Only.json", "Hall/L", "Push"}},
      {"a wrong argument type",
       R"({"objects": [{"name": "L", "Lever": {"onPull": [{"target": "L", "method": "Lever.Pull", "arg": "twice"}]}}]})",
       {"scenes/0.Only.json", "'L'", "Pull"}},
      {"a dangling reference",
       R"({"objects": [{"name": "Room", "children": [{"name": "L", "Lever": {"door": "Room/Door"}}]}]})",
       {"scenes/0.Only.json", "Room/L", "door", "Room/Door"}},
      {"an unknown component", R"({"objects": [{"name": "X", "Levr": {}}]})", {"scenes/0.Only.json", "Levr"}},
      {"a missing template", R"({"objects": [{"name": "X", "template": "Nothing"}]})", {"Nothing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Folder for each case reuses the same path, which works because the previous one is
    // deleted at the end of its round.
    Folder f;
    f.write("scenes/0.Only.json", c.scene);
    auto problems = engine::testing::checkContent(f.dir);
    ASSERT_FALSE(problems.empty());
    std::string all = joined(problems);
    for (const char* needle : c.mustMention) EXPECT_NE(all.find(needle), std::string::npos) << needle << " in\n" << all;
  }
}

TEST(ContentChecker, ChecksTemplatesAndTheBuildList) {
  Folder f;
  // Replaces the constructor's list with one that also names 1.Gone, a scene that is never
  // written.
  f.write("scenes/index.json", R"(["0.Only", "1.Gone"])");
  f.write("scenes/0.Only.json", R"({"objects": [{"name": "A", "template": "Prop"}]})");
  // The door points at a child the template does not have, and the message must name the
  // template's file.
  f.write("templates/Prop.json", R"({"name": "Prop", "Lever": {"door": "Prop/Nope"}})");
  std::string all = joined(engine::testing::checkContent(f.dir));
  EXPECT_NE(all.find("1.Gone"), std::string::npos) << all;
  EXPECT_NE(all.find("templates/Prop.json"), std::string::npos) << all;
}

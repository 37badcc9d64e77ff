/*
 * Checks direct and background scene changes against a temporary two-scene content folder, and how
 * mistakes in object fields are reported. A folder is written first, then a Harness is built on
 * it, and stepping the harness carries out the changes asked of its world. Keeper::instance is
 * static and outlives each harness, so the tests that load Keeper objects reset it before building
 * one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/core/CoreFixtures.h"

using coretest::Keeper;
using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

namespace fs = std::filesystem;

// A content folder of two scenes, each with a Keeper object.
struct SceneFolder {
  fs::path dir = fs::temp_directory_path() / ("tovendale-scenes-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  SceneFolder() {
    fs::create_directories(dir / "scenes");
    write("scenes/index.json", R"(["0.First", "1.Second"])");
    write("scenes/0.First.json", R"({"objects": [{"name": "Music", "Keeper": {}}, {"name": "Only1"}]})");
    write("scenes/1.Second.json", R"({"objects": [{"name": "Music", "Keeper": {}}, {"name": "Only2"}]})");
  }
  ~SceneFolder() { fs::remove_all(dir); }
  // Writing an existing name replaces the file, which is how a test swaps in its own version of a
  // scene after the constructor has run.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
};

// Skips objects that have asked to be destroyed, as they can still be in the world's list.
// Otherwise a duplicate on its way out would be counted.
int count(Harness& h, const std::string& name) {
  int n = 0;
  for (auto* go : h.world().objects())
    if (go->name == name && !go->destroyRequested()) ++n;
  return n;
}

}  // namespace

TEST(Scenes, PersistentObjectSurvivesAndTheDuplicateSingletonRemovesItself) {
  SceneFolder content;
  Keeper::instance = nullptr;
  Harness h(HarnessOptions{.contentDir = content.dir});
  h.loadScene("0.First");
  // The address is kept to compare later. A second "Music" object with the same name would pass a
  // lookup by name, but not the pointer comparison after the change.
  engine::GameObject* first = &h.object("Music");
  ASSERT_EQ(Keeper::instance.get(), first->getComponent<Keeper>());

  h.world().loadScene(1);
  h.step(2);
  EXPECT_EQ(h.world().sceneName(), "1.Second");
  EXPECT_THROW(h.object("Only1"), std::runtime_error);
  EXPECT_NO_THROW(h.object("Only2"));
  EXPECT_EQ(count(h, "Music"), 1) << "the second scene's copy destroyed its own object";
  EXPECT_EQ(&h.object("Music"), first);
  EXPECT_EQ(Keeper::instance.get(), first->getComponent<Keeper>());
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
  SceneFolder content;
  Keeper::instance = nullptr;
  Harness h(HarnessOptions{.contentDir = content.dir});
  h.loadScene("0.First");
  auto load = h.world().loadSceneAsync("1.Second");
  // Set before the first step, so the load can't activate the scene before the test has seen it
  // held.
  load->allowSceneActivation = false;
  ASSERT_TRUE(h.stepUntil([&] { return load->progress() >= 0.9f; }));
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  // Five more frames show that the load is really held at 0.9, and not just passing through that
  // value.
  h.step(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->done());
  EXPECT_EQ(h.world().sceneName(), "0.First");

  load->allowSceneActivation = true;
  // One step after the release is enough: progress goes from 0.9 to 1.0 and the scene changes in
  // the same frame.
  h.step();
  EXPECT_TRUE(load->done());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(h.world().sceneName(), "1.Second");
}

TEST(Scenes, ABadSceneFileNamesTheFileObjectAndField) {
  SceneFolder content;
  // Q sits inside P so that the message has to give the whole path, "P/Q", and not just the
  // object's own name.
  content.write("scenes/1.Second.json",
                R"({"objects": [{"name": "P", "children": [{"name": "Q", "Holder": {"count": "many"}}]}]})");
  Harness h(HarnessOptions{.contentDir = content.dir});
  try {
    h.world().loadSceneNow("1.Second");
    FAIL() << "a bad scene must not load";
  } catch (const std::exception& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("scenes/1.Second.json"), std::string::npos) << m;
    EXPECT_NE(m.find("P/Q"), std::string::npos) << m;
    EXPECT_NE(m.find("count"), std::string::npos) << m;
  }
}

// Content files take // comments, so a key that only looks like a note is a mistake to report.
TEST(Scenes, ASlashedKeyIsACommentAndAnUnderscoredOneIsAnUnknownField) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "Box", "BoxCollider2D": {"// why": "notes for people", "size": [2, 3]}}]})");
  EXPECT_TRUE(h.errors().empty());
  // "size" comes after the slashed key, so reading 3 here shows that the comment was skipped
  // without losing the fields behind it.
  EXPECT_EQ(h.component<engine::BoxCollider2D>("Box").size().y, 3);
  try {
    h.addObjects(R"({"objects": [{"name": "Crate", "BoxCollider2D": {"_why": "notes for people"}}]})");
    ADD_FAILURE() << "an unknown field loaded without a word";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("object 'Crate' component 'BoxCollider2D' field '_why'"), std::string::npos)
        << e.what();
  }
}

// A load waiting for release lives only as long as its caller keeps the handle. Dropping the
// handle abandons the load, and the current scene stays.
TEST(Scenes, AHeldLoadThatNobodyHoldsAnyMoreIsDropped) {
  SceneFolder content;
  Keeper::instance = nullptr;
  Harness h(HarnessOptions{.contentDir = content.dir});
  h.loadScene("0.First");
  auto load = h.world().loadSceneAsync("1.Second");
  load->allowSceneActivation = false;
  ASSERT_TRUE(h.stepUntil([&] { return load->progress() >= 0.9f; }));
  // The weak pointer watches the load without keeping it alive. If it has expired after the step,
  // the world has let go of its own reference too.
  std::weak_ptr<engine::SceneLoad> left = load;
  load.reset();
  h.step();
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(h.world().sceneName(), "0.First");
}

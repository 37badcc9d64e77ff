/*
 * Follows objects through their life: references between them, copying, lookup, and destruction,
 * which takes effect at the end of the frame. The tests build objects from JSON in a harness, act
 * on them, and step a frame wherever a deferred effect has to happen. What is checked before a
 * step and what after it is therefore part of each test's meaning.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/core/CoreFixtures.h"

using coretest::Holder;
using engine::testing::Harness;

namespace {

// "./Lid" is looked up from Box itself and points inside its tree, while "Lamp" points out of it;
// the copying test depends on that difference.
const char* kTree = R"({"objects": [
  {"name": "Lamp"},
  {"name": "Box", "Holder": {"target": "./Lid", "outside": "Lamp", "count": 3},
   "children": [{"name": "Lid"}]}
]})";

}  // namespace

TEST(Objects, ReferenceReadsEmptyOnceTheTargetIsDestroyed) {
  Harness h;
  h.addObjects(kTree);
  Holder& holder = h.component<Holder>("Box");
  ASSERT_EQ(holder.outside.get(), &h.object("Lamp"));

  engine::destroy(&h.object("Lamp"));
  EXPECT_TRUE(holder.outside) << "destruction waits for the end of the frame";
  h.step();
  EXPECT_FALSE(holder.outside);
  // Reading through an empty reference throws instead of touching freed memory, and the message
  // must name the field that was empty.
  try {
    (void)holder.outside->name;
    FAIL() << "an empty reference must throw";
  } catch (const engine::MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("outside"), std::string::npos) << e.what();
  }
}

TEST(Objects, InstantiateRemapsReferencesInsideTheCopyOnly) {
  Harness h;
  h.addObjects(kTree);
  engine::GameObject& box = h.object("Box");
  engine::GameObject* copy = engine::instantiate(box);
  Holder& c = *copy->getComponent<Holder>();

  EXPECT_EQ(c.count, 3);
  ASSERT_TRUE(c.target);
  // A different Lid from the original's, and the next check shows it is the one under the copy.
  // The Lamp was not copied, so both boxes share it.
  EXPECT_NE(c.target.get(), box.getComponent<Holder>()->target.get());
  EXPECT_TRUE(c.target->transform().isChildOf(copy->transform()));
  EXPECT_EQ(c.outside.get(), &h.object("Lamp"));
}

TEST(Objects, DestructionIsDeferredToTheEndOfTheFrame) {
  Harness h;
  h.addObjects(kTree);
  engine::GameObject& lid = h.object("Lid");
  engine::destroy(&h.object("Box"));
  EXPECT_NO_THROW(h.object("Lamp"));
  EXPECT_EQ(lid.name, "Lid") << "children stay readable until the frame ends";
  h.step();
  EXPECT_THROW(h.object("Box"), std::runtime_error);
  EXPECT_THROW(h.object("Lid"), std::runtime_error);
}

TEST(Objects, LookupsByNameTagAndTypeSkipInactiveUnlessAsked) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "A", "tag": "Boy", "active": false, "Holder": {}},
    {"name": "B", "tag": "Boy", "Holder": {}}
  ]})");
  auto& w = h.world();
  EXPECT_EQ(w.find("A"), nullptr);
  EXPECT_EQ(w.findWithTag("Boy")->name, "B");
  EXPECT_EQ(w.findAllWithTag("Boy").size(), 1u);
  // One match, B; passing true also lets in the inactive A.
  EXPECT_EQ(w.findObjectsOfType<Holder>().size(), 1u);
  EXPECT_EQ(w.findObjectsOfType<Holder>(true).size(), 2u);
}

TEST(Objects, ALifetimeDestroysItsObjectWhenItRunsOut) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "Spark", "Lifetime": {"seconds": 0.5}}]})");
  h.advance(0.4f);
  EXPECT_NO_THROW(h.object("Spark"));
  // 0.4 s and 0.2 s make 0.6 s, past the lifetime of 0.5 s.
  h.advance(0.2f);
  EXPECT_THROW(h.object("Spark"), std::runtime_error);
}

TEST(Objects, AnObjectMadeAndDestroyedInOneFrameNeverStarts) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "Maker"}]})");
  engine::GameObject* made = h.world().createObject("Brief");
  made->addComponent<coretest::Counter>();
  // The control: its entry in the journal shows that starts did run in these frames, so the
  // missing "Brief:start" means something.
  h.world().createObject("Kept")->addComponent<coretest::Counter>();
  engine::destroy(made);
  coretest::journal().clear();
  h.step(2);  // the sanitizer build also catches a start on freed memory
  EXPECT_EQ(coretest::journal(), std::vector<std::string>{"Kept:start"});
  EXPECT_THROW(h.object("Brief"), std::runtime_error);
}

TEST(ObjectsDeathTest, AComponentAttachedToNoObjectFailsLoudlyWhenAskedForIt) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is an assertion of debug builds";
#else
  coretest::Counter detached;
  // The expression has to end the process, so the death test runs it in a child process and
  // compares the text printed there.
  EXPECT_DEATH((void)detached.gameObject(), "attached to no object");
  EXPECT_DEATH((void)detached.type(), "attached to no object");
#endif
}

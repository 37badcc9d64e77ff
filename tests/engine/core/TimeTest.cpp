/*
 * Tests timer calls, routines and random ranges by moving the harness's clock and reading what the
 * fixture components recorded. Time passes only through step and advance, so the expected counts
 * and frame numbers are exact.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "tests/engine/core/CoreFixtures.h"

using coretest::Counter;
using coretest::Stepper;
using engine::testing::Harness;

namespace {

// Adds one object with a Counter. The component belongs to the harness's world, so the reference
// must not be used after the harness is gone.
Counter& counter(Harness& h) {
  h.addObjects(R"({"objects": [{"name": "C", "Counter": {}}]})");
  return h.component<Counter>("C");
}

}  // namespace

TEST(TimerCalls, SchedulingTwiceFiresTwiceAndCancelCancelsAll) {
  Harness h;
  Counter& c = counter(h);
  c.invoke(&Counter::Fire, 0.1f);
  c.invoke(&Counter::Fire, 0.1f);
  c.invoke("Fire", 0.2f);
  EXPECT_TRUE(c.isInvoking(&Counter::Fire));
  EXPECT_TRUE(c.isInvoking("Fire")) << "by name and by method are the same call";
  // 0.15 s is past both calls set for 0.1 s but short of the one at 0.2 s, so two have fired. The
  // next 0.1 s brings the total to 0.25 s and the third.
  h.advance(0.15f);
  EXPECT_EQ(c.fired, 2);
  h.advance(0.1f);
  EXPECT_EQ(c.fired, 3);
  EXPECT_FALSE(c.isInvoking("Fire"));

  c.invoke(&Counter::Fire, 0.1f);
  c.invoke("Fire", 0.3f);
  c.cancelInvoke("Fire");
  EXPECT_FALSE(c.isInvoking(&Counter::Fire));
  h.advance(0.5f);
  EXPECT_EQ(c.fired, 3);
}

TEST(TimerCalls, DieWithTheirComponent) {
  Harness h;
  Counter& c = counter(h);
  h.step();
  c.invoke(&Counter::Fire, 0.1f);
  engine::destroy(&c.gameObject());
  // The journal is shared and may already hold this counter's start note. Once it is cleared, any
  // entry must come from a call that outlived its component.
  coretest::journal().clear();
  h.advance(0.3f);
  EXPECT_TRUE(coretest::journal().empty()) << coretest::journal().front();
}

TEST(Routines, WaitsLandOnTheExpectedFrames) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "R"}]})");
  auto* s = h.object("R").addComponent<Stepper>();
  h.step();  // frame 1 done
  s->startRoutine(s->run());
  // Started after frame 1: 0.09 s at 1/60 s per frame ends in frame 7 (7/60 >= 1/60 + 0.09).
  h.step(15);
  ASSERT_EQ(s->frames.size(), 5u);
  EXPECT_EQ(s->frames[0], 1u);
  EXPECT_EQ(s->frames[1], 7u);
  EXPECT_EQ(s->frames[2], 8u);
  EXPECT_EQ(s->frames[3], 8u) << "end of frame is the same frame";
  EXPECT_EQ(s->frames[4], 42u) << "the value the child routine returned";
}

TEST(Routines, StopWhenTheObjectIsDeactivated) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "R"}]})");
  auto* s = h.object("R").addComponent<Stepper>();
  auto id = s->startRoutine(s->run());
  EXPECT_TRUE(s->isRunning(id));
  h.object("R").setActive(false);
  EXPECT_FALSE(s->isRunning(id));
  h.object("R").setActive(true);
  h.step(20);
  // The single entry was made by startRoutine before the object was deactivated. Activating it
  // again doesn't resume the routine, even after 20 frames.
  EXPECT_EQ(s->frames.size(), 1u);
}

TEST(Random, BoundsAreExclusiveForIntsAndInclusiveForFloats) {
  Harness h;
  auto& r = h.world().random();
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    // The integer range gives 1, 2 or 3. With 2000 draws, missing the lower bound by chance is
    // practically impossible.
    sawLow |= v == 1;
    float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(r.range(3, 3), 3) << "an empty range gives its lower bound";
}

/*
 * Feeds raw touches, pointer moves and keys into the harness and reads back the per-frame state of
 * the input system. The pressed and released flags last for one frame while the held state
 * persists, so each check has to follow directly on the event or step that produced it. The last
 * test covers the mapping from canvas to window pixels.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using engine::testing::Harness;

TEST(Input, MultiTouchOffReportsOnlyTheFirstFinger) {
  for (bool multi : {true, false}) {
    SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
    Harness h;
    auto& in = engine::input();
    // Set before the first touch, so that both fingers arrive under the mode being tested.
    in.setMultiTouchEnabled(multi);
    h.touchDown(1, {100, 100});
    h.touchDown(2, {800, 500});
    ASSERT_EQ(in.touches().size(), multi ? 2u : 1u);
    EXPECT_EQ(in.touches()[0].id, 1);
    EXPECT_EQ(in.primaryScreen().x, 100);
    h.touchMove(2, {900, 500});
    EXPECT_EQ(in.primaryScreen().x, 100) << "the second finger never moves the primary pointer";
    h.touchUp(1);
    EXPECT_TRUE(in.primaryReleasedThisFrame());
  }
}

TEST(Input, PressAndReleaseAreSeenForOneFrameEach) {
  Harness h;
  auto& in = engine::input();
  h.press({960, 540});
  EXPECT_TRUE(in.primaryPressedThisFrame());
  EXPECT_TRUE(in.primaryHeld());
  // Moving goes on to a new frame, which is why the press flag is already gone here.
  h.move({1000, 540});
  EXPECT_FALSE(in.primaryPressedThisFrame());
  EXPECT_EQ(in.primaryScreen().x, 1000);
  h.release();
  EXPECT_TRUE(in.primaryReleasedThisFrame());
  EXPECT_FALSE(in.primaryHeld());
  h.step();
  EXPECT_FALSE(in.primaryReleasedThisFrame());
}

TEST(Input, TheBackKeyIsPressedThenReleased) {
  Harness h;
  auto& in = engine::input();
  in.keyDown(engine::Key::Escape);
  // The key event shows up in the frame this step runs.
  h.step();
  EXPECT_TRUE(in.keyPressedThisFrame(engine::Key::Escape));
  EXPECT_TRUE(in.keyHeld(engine::Key::Escape));
  in.keyUp(engine::Key::Escape);
  h.step();
  EXPECT_TRUE(in.keyReleasedThisFrame(engine::Key::Escape));
  EXPECT_FALSE(in.keyHeld(engine::Key::Escape));
}

TEST(Input, ALetterboxedWindowMapsPointerToTheCanvas) {
  Harness h(engine::testing::HarnessOptions{.screenWidth = 1000, .screenHeight = 1000});
  // 1920 × 1080 fitted into 1000 × 1000: scale 1000/1920, bars above and below.
  engine::Vec2 centre = h.screenOf({960, 540});
  EXPECT_NEAR(centre.x, 500, 1.0);  // the bars are whole pixels
  EXPECT_NEAR(centre.y, 500, 1.0);
  engine::Vec2 corner = h.screenOf({0, 0});
  // The canvas is 1080 * 1000 / 1920 = 562.5 pixels high, so its edge lies 281.25 from the middle,
  // at 218.75.
  EXPECT_NEAR(corner.y, 500 - 1080 * 1000.0 / 1920 / 2, 1.0);
}

#include <gtest/gtest.h>

#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;

// A mouse held down can leave the window; what it carries stays at the screen's edge.
TEST(DragController, WhatTheFingerCarriesStaysOnTheScreenWhenThePointerLeavesIt) {
  kt::Room room(kt::Json::array({kt::from("ShopItem", "Cash1", {0, 0})}));
  room.h.press(kt::px(0, 0));
  for (float x : {600.0f, 1200.0f, 1800.0f}) room.h.move(kt::px(x, 0));
  // Held at the edge, a little inside it (the room's margin), not beyond.
  EXPECT_LE(room.canvasOf("Cash1").x, 960);
  EXPECT_GT(room.canvasOf("Cash1").x, 900);
  room.h.move(kt::px(-2000, 900));
  EXPECT_GE(room.canvasOf("Cash1").x, -960);
  EXPECT_LT(room.canvasOf("Cash1").x, -900);
  EXPECT_LE(room.canvasOf("Cash1").y, 540);
  EXPECT_GT(room.canvasOf("Cash1").y, 480);
  room.h.release();
}

// The washroom with more than one finger, and with "Tap to pick up, tap to put down" for
// hands that cannot drag yet: each thing reached as a drag would reach it.
#include <gtest/gtest.h>

#include <string>

#include "characters/DragController.h"
#include "characters/TapToCarrySetting.h"
#include "characters/WendlowCharacters.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/scenes/town/SceneFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kSecondFinger = 1;  // pointer id; the primary's is 0

class WashRoomHands : public SceneFixture {
 protected:
  WashRoomHands() : SceneFixture("3.WashRoom") {}

  DragController& drag() { return *DragController::instance(); }
  WendlowCharacters& character(const std::string& name) { return h.component<WendlowCharacters>(name); }
  GameObject& panelRow() { return h.object("Canvas/Panel/Content"); }
  Vec3 at(const std::string& path) { return h.object(path).transform().position(); }
  // Out of the panel onto the floor, with a drag.
  void bringOut(const std::string& name, Vec2 to) {
    carry("Canvas/Panel/Content/" + name, to);
    h.advance(1);
  }
};

}  // namespace

TEST_F(WashRoomHands, APanelReturnByOneFingerWhileTheOtherHoldsAThing) {
  bringOut("Boy", {1300, 800});
  // The first finger takes the girl out of the panel and keeps her in the air.
  Vec2 girl = pixelOf("Canvas/Panel/Content/Girl");
  h.press(girl);
  h.move({girl.x, 600});
  ASSERT_EQ(drag().draggedObject(), &h.object("Girl"));

  // The second carries the boy up over the panel, lingers and lets go.
  Vec2 boy = pixelOf("Boy");
  h.touchDown(kSecondFinger, boy);
  for (int i = 1; i <= 6; ++i)
    h.touchMove(kSecondFinger, {boy.x + (1200 - boy.x) * i / 6, boy.y + (300 - boy.y) * i / 6});
  EXPECT_TRUE(drag().carries(h.object("Girl"))) << "the other finger still holds the girl";
  h.step(10);
  h.touchUp(kSecondFinger);
  h.step(30);
  EXPECT_EQ(h.object("Boy").transform().parent(), &panelRow().transform());
  EXPECT_TRUE(character("Boy").inPanel);

  EXPECT_EQ(drag().draggedObject(), &h.object("Girl"));
  h.move({700, 650});
  EXPECT_NEAR(pixelOf("Girl").x, 700, 60) << "and she still follows her finger";
  h.release();
  h.step(3);
  EXPECT_FALSE(drag().carries(h.object("Girl")));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

class TapsToCarry : public WashRoomHands {
 protected:
  void SetUp() override {
    TapToCarrySetting::setOn(true);
    WashRoomHands::SetUp();
  }
};

TEST_F(TapsToCarry, ATapLiftsAThingThatWaitsInTheAirUntilATapOnItPutsItDown) {
  bringOut("Girl", {900, 800});
  Vec3 lying = at("Girl");
  h.tap(pixelOf("Girl"));
  ASSERT_TRUE(drag().holdsByTap());
  EXPECT_EQ(drag().draggedObject(), &h.object("Girl"));
  h.advance(1);
  EXPECT_NEAR(at("Girl").y, lying.y, 0.01f) << "held: it does not fall";
  EXPECT_TRUE(drag().heldInHand(h.object("Girl")));

  h.tap(pixelOf("Girl"));
  EXPECT_FALSE(drag().carries(h.object("Girl"))) << "a tap on the held thing puts it down";
  h.advance(1);
  EXPECT_FALSE(drag().carries(h.object("Girl"))) << "the same tap does not lift it again";
  EXPECT_NEAR(at("Girl").x, lying.x, 0.05f) << "where it was";
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Girl").isTrigger());
}

// Looking for a place, the child scrolls the panel: a drag is no tap, the thing keeps waiting.
TEST_F(TapsToCarry, ADragWhileAThingWaitsScrollsThePanelAndLeavesItWaiting) {
  bringOut("Girl", {900, 800});
  h.tap(pixelOf("Girl"));
  ASSERT_TRUE(drag().holdsByTap());
  Vec3 held = at("Girl");
  float rowX = panelRow().transform().localPosition().x;
  h.press({1400, 280});
  h.move({1200, 280});
  h.move({900, 280});
  h.release();
  h.step(2);
  EXPECT_TRUE(drag().holdsByTap());
  EXPECT_NEAR(at("Girl").x, held.x, 0.01f);
  EXPECT_LT(panelRow().transform().localPosition().x, rowX - 100) << "the panel scrolled";
}

TEST_F(TapsToCarry, DraggingStillDropsAtTheEndOfThePress) {
  bringOut("Dad", {900, 800});
  EXPECT_FALSE(drag().carries(h.object("Dad")));
  EXPECT_FALSE(drag().holdsByTap());
}

// Two taps each: one on the thing, one where it goes.
TEST_F(TapsToCarry, TheShowerASeatAndThePanelAreEachReachedByTwoTaps) {
  h.tap(pixelOf("Canvas/Panel/Content/Boy"));
  ASSERT_TRUE(drag().holdsByTap());
  h.tap(pixelOf("Canvas/Areas/ShowerCollider"));
  EXPECT_FALSE(drag().holdsByTap()) << "on its way";
  EXPECT_TRUE(drag().heldInHand(h.object("Boy")));
  h.advance(2);
  EXPECT_EQ(h.object("Boy").transform().parent()->gameObject().name, "ShowerPos") << "under the shower";

  h.tapObject("Canvas/Room/Cabin/DoorL");
  h.step();
  h.tap(pixelOf("Canvas/Panel/Content/Girl"));
  h.tap(pixelOf("Canvas/Areas/ToiletSeat"));
  h.advance(2);
  EXPECT_TRUE(character("Girl").isSitting) << "on the seat";

  bringOut("Dad", {1500, 800});
  h.tap(pixelOf("Dad"));
  h.tap({1200, 300});
  h.advance(2);
  EXPECT_EQ(h.object("Dad").transform().parent(), &panelRow().transform()) << "back in the panel";
  EXPECT_TRUE(character("Dad").inPanel);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The play props in the scenes that hold them: the sand spoon and bucket on the beach; the
// hoop, slides, trampoline, magic box, gem, hearts, leaves and the stopping shelf in the garden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/DragController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/garden/MagicBoxController.h"
#include "scenes/garden/TrampolineCollider.h"
#include "tests/scenes/town/SceneTestSupport.h"

using engine::testing::Harness;

namespace {

constexpr float kScoopBelowSpoon = 55;  // canvas pixels from the spoon's centre to its scoop
constexpr float kAboveTheSand = 560;    // a canvas row clear of the pile and the bucket

// A new fixture, and with it a new harness and beach, is made for each test, so sand moved in one
// test does not carry over to another.
class SandToys : public ::testing::Test {
 protected:
  void SetUp() override { h.loadScene("10.Beach"); }

  // Carries the spoon up over the beach and down so that its scoop lands on `area`: it
  // passes over nothing on the way.
  void scoopInto(const std::string& area) {
    // Both points are read before the press, because the spoon's own position changes once it is
    // held.
    engine::Vec2 from = scenetest::pixelOf(h, "Canvas/Items/Spoon"), at = scenetest::pixelOf(h, area);
    h.press(from);
    h.move({from.x, kAboveTheSand});
    h.move({at.x, kAboveTheSand});
    // Pixel rows grow downwards, so subtracting puts the spoon's centre above the area: for an
    // area at row 800 the spoon stops at 745 and its scoop is at 800.
    h.move({at.x, at.y - kScoopBelowSpoon});
    // The spoon is held still for two frames before the release, so the area can meet the scoop
    // while the spoon is still in the hand.
    h.step(2);
    h.release();
    h.step(3);
  }
  bool spoonFull() { return h.component<engine::Image>("Canvas/Items/Spoon/Scoop/SpoonSand").shown; }
  // Height of the sand within the bucket, so moving the bucket would not change it. It is negative
  // at the start and rises towards -40.5.
  float level() { return h.object("Canvas/Areas/SandBucket/Sand").transform().localPosition().y; }

  Harness h;
};

class Garden : public ::testing::Test {
 protected:
  void SetUp() override { h.loadScene("5.GardenScene"); }

  // Asks the container first, so that an item that is gone comes back as null and a test can check
  // for its absence. Look an item up again after a prop has replaced it, since the fresh one may
  // be another object.
  engine::GameObject* item(const std::string& name) {
    return h.object("Canvas/Items").transform().find(name) ? &h.object("Canvas/Items/" + name) : nullptr;
  }
  // Dereferences the held object, so something must be in the hand. Callers test carrying() first
  // and rely on && to stop there.
  engine::GameObject& dragged() { return *h.component<DragController>("DragAndDrop").draggedObject(); }
  bool carrying() { return bool(h.component<DragController>("DragAndDrop").draggedObject()); }

  Harness h;
};

}  // namespace

TEST_F(SandToys, EachSpoonfulRaisesTheSandUntilTheBucketIsFullThenItIsLostSilently) {
  float start = level();
  ASSERT_LT(start, -40.5f);
  int spoonfuls = 0;
  // Each pour adds 5, so six pours to reach -40.5 mean a start from -70.5 up to just under -65.5.
  // The limit of 20 ends the loop if the level stops rising.
  while (level() < -40.5f && spoonfuls < 20) {
    scoopInto("Canvas/Areas/SandPile/Sand");
    ASSERT_TRUE(spoonFull()) << "spoonful " << spoonfuls;
    float before = level();
    scoopInto("Canvas/Areas/SandBucket");
    EXPECT_FALSE(spoonFull());
    EXPECT_FLOAT_EQ(level(), before + 5);
    ++spoonfuls;
  }
  EXPECT_EQ(spoonfuls, 6);
  EXPECT_EQ(scenetest::plays(h, "sand_in_bucket"), 6);
  // Despite its name, this clip goes with pouring the spoon into the bucket: it stays at 0 for an
  // empty spoon and does not play again once the bucket is full.
  EXPECT_EQ(scenetest::plays(h, "sand_out_of_bucket"), 6);

  scoopInto("Canvas/Areas/SandPile/Sand");
  // Read after the seventh dig and before the pour, so the comparison below covers the pour alone.
  float full = level();
  scoopInto("Canvas/Areas/SandBucket");
  EXPECT_FALSE(spoonFull()) << "the sand is gone";
  EXPECT_EQ(level(), full) << "a full bucket takes no more";
  EXPECT_EQ(scenetest::plays(h, "sand_out_of_bucket"), 6) << "and without a sound";
}

TEST_F(SandToys, TheSpoonWaitsEmptyAndSilentUntilTheChildDigs) {
  // Two seconds without a touch would show a scoop that fills itself from something it happens to
  // overlap when the scene opens.
  h.advance(2);
  EXPECT_FALSE(spoonFull());
  EXPECT_EQ(scenetest::plays(h, "sand_in_bucket"), 0);
}

TEST_F(SandToys, AnEmptySpoonLeavesTheBucketAsItIs) {
  float start = level();
  scoopInto("Canvas/Areas/SandBucket");
  EXPECT_EQ(level(), start);
  EXPECT_EQ(scenetest::plays(h, "sand_out_of_bucket"), 0);
}

TEST_F(Garden, ABallInTheHoopCelebratesAndAFreshBallWaitsAtItsSpot) {
  scenetest::carry(h, "Canvas/Items/Ball", scenetest::pixelOf(h, "Canvas/Areas/Hoop"));
  EXPECT_FALSE(carrying()) << "the hoop took the ball out of the hand";
  engine::GameObject& inHoop = h.object("Canvas/Areas/Hoop/BasketBall");
  // Index 1 places the ball after the hoop's first child and before any later ones, so it is drawn
  // between them.
  EXPECT_EQ(inHoop.transform().siblingIndex(), 1);
  EXPECT_FALSE(inHoop.getComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(item("Ball"), nullptr);
  EXPECT_EQ(scenetest::plays(h, "celebration"), 0) << "not before 0.1 s";
  // Together with the check above, this brackets the delay: silent right after the drop, played
  // once 0.12 s later.
  h.advance(0.12f);
  EXPECT_EQ(scenetest::plays(h, "celebration"), 1);

  h.advance(1.0f);  // the hoop's animation ends by calling enableBallCollider
  ASSERT_NE(item("Ball"), nullptr);
  engine::GameObject& fresh = *item("Ball");
  // The spot is local to Canvas/Items, the container the fresh ball is put in.
  EXPECT_FLOAT_EQ(fresh.transform().localPosition().x, -247.0988f);
  EXPECT_FLOAT_EQ(fresh.transform().localPosition().y, 40.54549f);
  EXPECT_TRUE(fresh.getComponent<engine::Image>()->shown);
  EXPECT_TRUE(fresh.getComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(h.object("Canvas/Areas/Hoop").transform().find("BasketBall"), nullptr);

  h.press(scenetest::pixelOf(h, "Canvas/Items/Ball"));
  EXPECT_TRUE(carrying() && dragged().name == "Ball") << "the fresh ball can be carried again";
  h.release();
}

TEST_F(Garden, TheToySlidesDownEachSlideAndWaitsAtItsFoot) {
  struct Case {
    const char* slide;
    engine::Vec2 foot;  // local to the item container
  };
  const Case cases[] = {{"Slide", {-768.9f, -6.5f}}, {"SmallSlide", {-493.9745f, 6.577698f}}};
  // Both slides are tried in the same garden, so the second ride starts with the fresh toy that
  // the first one left at its foot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slide);
    const std::string slide = std::string("Canvas/Room/") + c.slide;
    auto& trigger = h.component<engine::BoxCollider2D>(slide);
    // The drop aims at the centre of the trigger, which may lie away from the slide's own
    // position. The offset is in the slide's local space, so it goes through transformPoint to the
    // world and then to screen pixels.
    engine::Vec2 top =
        h.screenOfWorld(h.object(slide).transform().transformPoint({trigger.offset().x, trigger.offset().y}));
    scenetest::carry(h, "Canvas/Items/Toy", top);
    EXPECT_FALSE(carrying());
    ASSERT_NE(h.object(slide).transform().find("Bunny"), nullptr) << "the toy is on the slide as Bunny";
    EXPECT_EQ(h.object(slide + "/Bunny").transform().siblingIndex(), 0);
    h.advance(1.7f);
    ASSERT_NE(item("Toy"), nullptr) << "a fresh toy with its own name";
    engine::Vec3 at = item("Toy")->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, c.foot.x);
    EXPECT_FLOAT_EQ(at.y, c.foot.y);
    EXPECT_EQ(h.object(slide).transform().find("Bunny"), nullptr);
  }
}

TEST(GardenSlides, EveryOneOfTheFamilyLetGoOnASlideRidesDownLaughingAndStandsAtItsFoot) {
  struct Case {
    const char* slide;
    const char* who;
  };
  const Case cases[] = {{"Slide", "Girl"}, {"SmallSlide", "Dad"}, {"Slide", "Mom"}, {"SmallSlide", "Boy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slide) + " " + c.who);
    Harness h;
    h.loadScene("5.GardenScene");
    auto& drag = h.component<DragController>("DragAndDrop");
    const std::string slide = std::string("Canvas/Room/") + c.slide, inGarden = std::string("Canvas/Items/") + c.who;
    auto& trigger = h.component<engine::BoxCollider2D>(slide);
    engine::Vec2 top =
        h.screenOfWorld(h.object(slide).transform().transformPoint({trigger.offset().x, trigger.offset().y}));
    scenetest::carry(h, std::string("Canvas/Panel/Content/") + c.who, top);
    // The reference is good for the whole ride, because a family member slides as the same object;
    // the toy is replaced by a fresh one instead. The last check compares against this same
    // address.
    engine::GameObject& rider = h.object(inGarden);
    EXPECT_FALSE(drag.draggedObject());
    EXPECT_TRUE(h.stepUntil([&] { return rider.transform().localRotation() != 0; }, 10))
        << "leaning back on the way down";
    // Which of the three laughs plays is left open; the sum demands exactly one in all.
    EXPECT_EQ(scenetest::plays(h, "laugh_1") + scenetest::plays(h, "laugh_2") + scenetest::plays(h, "laugh_3"), 1);
    float startY = rider.transform().position().y;
    h.advance(0.5f);
    EXPECT_LT(rider.transform().position().y, startY) << "going down";
    // With the 0.5 s above this makes 1.7 s, the same time the toy is given for its ride.
    h.advance(1.2f);
    EXPECT_EQ(rider.transform().localRotation(), 0) << "upright again";
    // Both slides run down to the left, so the foot has a smaller x than the slide itself.
    EXPECT_LT(rider.transform().position().x, h.object(slide).transform().position().x) << "at the foot";
    h.press(scenetest::pixelOf(h, inGarden));
    EXPECT_EQ(drag.draggedObject(), &rider) << "and can be carried again";
    h.release();
  }
}

TEST_F(Garden, TheMagicBoxIgnoresASecondTapWithinTwoSecondsAndItsJokersTakeTurns) {
  auto& box = h.component<MagicBoxController>("Canvas/Room/MagicBox");
  auto jokers = [&] { return std::pair{box.joker1->activeSelf(), box.joker2->activeSelf()}; };
  h.tapObject("Canvas/Room/MagicBox/Lid");
  EXPECT_EQ(jokers(), std::pair(true, false));
  EXPECT_FALSE(box.boxLid->shown);
  h.advance(1);
  h.tapObject("Canvas/Room/MagicBox/Body");
  EXPECT_EQ(jokers(), std::pair(true, false)) << "the second tap within 2 s was taken";
  // This is 2.1 s after the first tap but only 1.1 s after the second. Had the second tap
  // restarted the wait, the joker would still be out here.
  h.advance(1.1f);
  EXPECT_EQ(jokers(), std::pair(false, false));
  EXPECT_TRUE(box.boxLid->shown);
  // The turn passes to joker2 because joker1 came out first; the ignored tap did not use up a
  // turn.
  const std::pair<bool, bool> next[] = {{false, true}, {true, false}, {false, true}};
  for (auto expected : next) {
    h.tapObject("Canvas/Room/MagicBox/Body");
    EXPECT_EQ(jokers(), expected);
    h.advance(2.1f);
  }
}

TEST_F(Garden, HeartsAreCountedOnceEachAndAcrossRestarts) {
  // The label is looked up on each call, because loading the scene again replaces its objects.
  auto label = [&] { return h.component<engine::Text>("Canvas/Room/HeartBg/Count").text; };
  // The position is kept because the heart is gone after the first tap; the second tap lands on
  // the empty place.
  engine::Vec2 heart = scenetest::pixelOf(h, "Canvas/Room/Hearts/Heart1");
  h.tap(heart);
  h.step();
  EXPECT_EQ(engine::prefs().getInt("Coins", 0), 1);
  EXPECT_EQ(label(), "1");
  EXPECT_EQ(h.object("Canvas/Room/Hearts").transform().find("Heart1"), nullptr);
  h.tap(heart);
  EXPECT_EQ(engine::prefs().getInt("Coins", 0), 1) << "a heart is collected once";

  // Opening the store again from the same folder shows that the count was saved there and not just
  // held in memory.
  engine::openPreferences(h.dataDir());  // the app starts again on the same data
  h.loadScene("5.GardenScene");
  EXPECT_EQ(label(), "1") << "the counter shows the stored hearts from the start";
  h.tapObject("Canvas/Room/Hearts/Heart2");
  EXPECT_EQ(engine::prefs().getInt("Coins", 0), 2);
  EXPECT_EQ(label(), "2");
}

TEST_F(Garden, OnlyTheHammersTipPolishesTheGemUntilItCanBeTaken) {
  engine::Image& gem = h.component<engine::Image>("Canvas/Items/Gem");
  float dim = gem.color.a;
  engine::Vec2 gemAt = scenetest::pixelOf(h, "Canvas/Items/Gem");
  h.press(scenetest::pixelOf(h, "Canvas/Items/Toy"));
  h.move(gemAt);
  h.step(5);
  // The toy is moved 400 pixels aside before it is let go, so it is not left lying over the gem
  // for the presses that follow.
  h.move({gemAt.x - 400, gemAt.y});
  h.release();
  EXPECT_EQ(gem.color.a, dim) << "anything but the hammer's tip leaves the gem dim";
  h.press(scenetest::pixelOf(h, "Canvas/Items/Gem"));
  EXPECT_FALSE(carrying()) << "and it cannot be taken yet";
  h.release();

  h.press(scenetest::pixelOf(h, "Canvas/Items/Hammer"));
  h.move({gemAt.x + 20, gemAt.y});
  // The finger swings between 20 and 21 pixels right of the gem, so every move has a new position.
  // The limit of 400 ends the loop if the gem does not brighten.
  for (int i = 0; i < 400 && gem.color.a < 1; ++i) h.move({gemAt.x + 20 + i % 2, gemAt.y});
  EXPECT_FLOAT_EQ(gem.color.a, 1);
  h.move({gemAt.x - 300, gemAt.y - 200});  // the hammer is put down away from the gem
  h.release();
  h.step(30);

  // The same press failed while the gem was dim, so the polishing is what makes the difference.
  h.press(scenetest::pixelOf(h, "Canvas/Items/Gem"));
  EXPECT_TRUE(carrying() && dragged().name == "Gem") << "the shining gem can be taken";
  h.release();
}

TEST_F(Garden, TheTrampolineLetsGoForAMomentAfterEveryBounce) {
  auto& trampoline = h.component<TrampolineCollider>("Canvas/Areas/Trampoline");
  auto& other = h.component<engine::BoxCollider2D>("Canvas/Items/Hammer");
  // The handlers are called directly, with the hammer's collider standing in for something that
  // bounces, so the times below do not depend on a real fall.
  trampoline.onCollisionEnter(other);
  EXPECT_EQ(trampoline.myImage->sprite.name, "garden_trampoline_jump");
  EXPECT_EQ(scenetest::plays(h, "boing"), 1);
  trampoline.onCollisionExit(other);
  EXPECT_EQ(trampoline.myImage->sprite.name, "garden_trampoline");
  EXPECT_FALSE(trampoline.myCollider->enabled());
  h.advance(0.2f);
  trampoline.onCollisionExit(other);  // a second bounce ends: the wait starts over
  h.advance(0.2f);
  // It is now 0.4 s since the first exit and 0.2 s since the second. The next check, at 0.35 s
  // after the second, finds the collider on, so a wait still counted from the first exit would
  // have ended before this point.
  EXPECT_FALSE(trampoline.myCollider->enabled());
  h.advance(0.15f);
  EXPECT_TRUE(trampoline.myCollider->enabled());
  EXPECT_FALSE(trampoline.isInvoking(&TrampolineCollider::enableCollider));
}

TEST_F(Garden, ACharacterDroppedOnTheTrampolineBouncesAndLandsAgain) {
  scenetest::carry(h, "Boy", {1070, 300});
  int boings = 0;
  bool rose = false;
  for (int i = 0; i < 240; ++i) {
    h.step();
    // plays() gives the total so far, so it is assigned, not added up.
    boings = scenetest::plays(h, "boing");
    // The upward speed is looked for in each frame, as it lasts for only part of a bounce and
    // could be missed by a single check at the end.
    rose = rose || h.component<engine::Rigidbody2D>("Canvas/Items/Boy").velocity().y > 1;
  }
  EXPECT_GE(boings, 2);
  EXPECT_TRUE(rose) << "it bounced up";
  // The screen's lower edge is at -5 in world units (540 / 108), so this leaves half a unit above
  // it.
  EXPECT_GT(h.object("Canvas/Items/Boy").transform().position().y, -4.5f) << "still in the garden";
}

TEST_F(Garden, TheTreesLeavesFallOntoTheLeafPileAndAreGathered) {
  h.advance(2.1f);
  ASSERT_NE(item("Leaf"), nullptr) << "the tree let a leaf go";
  h.advance(3.5f);
  EXPECT_EQ(item("Leaf"), nullptr) << "the pile gathered it";
  EXPECT_TRUE(h.object("Canvas/Areas/LeafPile").activeInHierarchy());

  scenetest::carry(h, "Canvas/Items/Toy", scenetest::pixelOf(h, "Canvas/Areas/LeafPile"));
  h.advance(1);
  EXPECT_NE(item("Toy"), nullptr) << "only leaves are gathered";

  // With the toy lying on the pile the leaves land on it instead, yet they never pile up.
  int most = 0;
  // 2400 frames, or 40 s at 60 frames a second. The largest count is kept, since a pile that grew
  // and then cleared would not show in the last frame.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    h.step();
    int leaves = 0;
    for (engine::Transform* t : h.object("Canvas/Items").transform().children())
      leaves += t->gameObject().name == "Leaf";
    most = std::max(most, leaves);
  }
  EXPECT_LE(most, 3);
}

TEST_F(Garden, ThingsLandingOnTheShelfStopFalling) {
  // Gives the hammer time to fall onto the shelf. Zero gravity by itself would not prove that it
  // rests, so its height is compared again a second later.
  h.advance(1.5f);
  auto& body = h.component<engine::Rigidbody2D>("Canvas/Items/Hammer");
  EXPECT_EQ(body.gravityScale(), 0);
  float y = body.transform().position().y;
  h.advance(1);
  EXPECT_NEAR(body.transform().position().y, y, 0.01f) << "the hammer rests on the shelf";
  EXPECT_GT(y, h.object("Canvas/Areas/Shelf").transform().position().y);
}

TEST_F(Garden, AnAnimatedRiderSlidesLaughingInTheStateOfItsSlide) {
  // The rider's Animator starts disabled, so finding it enabled later shows that the slide
  // switched it on. With no gravity the rider stays where the test puts it.
  h.addObjects(R"({ "objects": [
    { "name": "Rider", "tag": "Character", "pos": [0, 0, 0],
      "Rigidbody2D": { "gravityScale": 0 }, "BoxCollider2D": { "size": [0.5, 0.5], "isTrigger": true },
      "Animator": { "enabled": false, "controller": "garden_slide_rider" } } ] })");
  struct Case {
    const char* slide;
    const char* state;
  };
  const Case cases[] = {{"Slide", "CharacterBig"}, {"SmallSlide", "CharacterSmallSlide"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slide);
    const std::string slide = std::string("Canvas/Room/") + c.slide;
    auto& trigger = h.component<engine::BoxCollider2D>(slide);
    engine::Vec2 top = h.object(slide).transform().transformPoint({trigger.offset().x, trigger.offset().y});
    engine::GameObject& rider = h.object("Rider");
    // After the first case the rider may still hang under that slide; it is taken out to the top
    // level so that the next slide has to adopt it.
    rider.transform().setParent(nullptr, true);
    rider.transform().setPosition({top.x, top.y, 0});
    // Just the number of clips is compared, so any clip started in the next three frames passes as
    // the laugh.
    int laughs = int(h.playedClips().size());
    h.step(3);
    EXPECT_EQ(rider.transform().parent(), &h.object(slide).transform());
    EXPECT_EQ(rider.transform().siblingIndex(), 0);
    auto& animator = h.component<engine::Animator>("Rider");
    EXPECT_TRUE(animator.enabled());
    EXPECT_EQ(animator.currentState(), c.state);
    EXPECT_GT(int(h.playedClips().size()), laughs) << "a laugh";
    h.advance(1.5f);
  }
}

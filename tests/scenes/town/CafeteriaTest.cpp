/*
 * Checks the machines of the cafeteria: an oven that bakes dough, a juicer that turns fruit into
 * juice, a coffee machine, a door and a sand bucket. Items are carried onto a target and the tests
 * look at whether they were taken in, which shows as a new parent, a fixed local position and
 * physics switched off. Taps then start or stop the machine, and simulated time runs until its
 * result appears. The oven must be open before dough is carried to it, since a shut oven refuses
 * it.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "scenes/cafeteria/Cafeteria.h"
#include "scenes/cafeteria/WaterBucket.h"
#include "tests/scenes/town/SceneFixture.h"

namespace {

class CafeteriaScene : public SceneFixture {
 protected:
  CafeteriaScene() : SceneFixture("9.Cafeteria") {}
  Cafeteria& cafe() { return h.component<Cafeteria>("Cafeteria"); }
  bool ovenOpen() { return image("Canvas/Room/Oven/DoorOpen").shown; }
  // The open and the shut door are two objects of which one is shown, so the tap has to go to the
  // one visible at that moment.
  void tapOven() { h.tapObject(ovenOpen() ? "Canvas/Room/Oven/DoorOpen" : "Canvas/Room/Oven/DoorClose"); }
  // The oven's inside: its area is over the oven, the object itself far below (the fixed
  // place of an item inside it is 728 units above it).
  const std::string inside = "Canvas/Room/Oven/Inside";
};

}  // namespace

TEST_F(CafeteriaScene, TheDoughHintShowsOnlyAtTheVeryFirstOpeningOfTheOven) {
  h.prefs().setInt("RememberWhereLeft", 0);  // each session starts with the oven shut
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(h.prefs().getInt("IsFirstTimeClicked", -1), 0) << "written on the first start";
  tapOven();
  ASSERT_TRUE(ovenOpen());
  EXPECT_TRUE(active("Canvas/Room/DoughHint"));
  EXPECT_EQ(h.prefs().getInt("IsFirstTimeClicked", -1), 1);
  tapOven();
  EXPECT_FALSE(active("Canvas/Room/DoughHint"));
  tapOven();
  EXPECT_FALSE(active("Canvas/Room/DoughHint"));

  // A later session, from the stored preferences.
  engine::closePreferences();
  // The same folder is read again, so the flag has to come from storage. If it lived in memory
  // alone, the hint would show once more in this session.
  engine::openPreferences(h.dataDir());
  h.loadScene("9.Cafeteria");
  EXPECT_EQ(h.prefs().getInt("IsFirstTimeClicked", -1), 1);
  tapOven();
  EXPECT_TRUE(ovenOpen());
  EXPECT_FALSE(active("Canvas/Room/DoughHint"));
}

TEST_F(CafeteriaScene, DoughPutInWhileTheOvenIsShutIsIgnored) {
  carryOnto("Dough1", "Canvas/Room/Oven/Body");
  // Refused dough does not become a child of the oven's inside, the light stays off and the hint
  // about the oven stays up.
  EXPECT_NE(h.object("Dough1").transform().parent(), &h.object(inside).transform());
  EXPECT_FALSE(image("Canvas/Room/Oven/Light").shown);
  EXPECT_TRUE(active("Canvas/Room/OvenHint"));
}

TEST_F(CafeteriaScene, DoughIsBakedInFiveSecondsAndComesOutReadyToCarryAndTheOvenTakesTheNext) {
  tapOven();
  carryOnto("Dough1", "Canvas/Room/Oven/Body");
  engine::Transform& dough = h.object("Dough1").transform();
  ASSERT_EQ(dough.parent(), &h.object(inside).transform());
  EXPECT_EQ(dough.localPosition().x, -33);
  EXPECT_EQ(dough.localPosition().y, 728);
  EXPECT_FALSE(ovenOpen()) << "the door shuts";
  EXPECT_TRUE(image("Canvas/Room/Oven/Light").shown);
  EXPECT_FALSE(active("Canvas/Room/OvenHint"));
  // With the body out of the simulation, physics cannot move the dough from its fixed place while
  // it bakes.
  EXPECT_FALSE(h.component<engine::Rigidbody2D>("Dough1").simulated());

  // 4.9 s and 5.1 s enclose the 5 s of baking. When it ends the sprite changes, the door opens by
  // itself and the light goes out.
  h.advance(4.9f);
  EXPECT_EQ(image("Dough1").sprite.name, "caf_dough");
  h.advance(0.2f);
  EXPECT_EQ(image("Dough1").sprite.name, "caf_cookie");
  EXPECT_TRUE(ovenOpen());
  EXPECT_FALSE(image("Canvas/Room/Oven/Light").shown);
  // Baked dough leaves the oven's hierarchy for the common items, so its local position is now
  // measured from there.
  ASSERT_EQ(dough.parent(), &h.object("Canvas/Items").transform());
  // Put down on the counter; resting on it may nudge it a little.
  EXPECT_NEAR(dough.localPosition().x, -1096, 2);
  EXPECT_NEAR(dough.localPosition().y, 156, 3);
  auto& area = h.component<engine::BoxCollider2D>("Dough1");
  // To be picked up and put down again it needs a solid collider and a simulated body, and zero
  // gravity keeps it from falling off the counter.
  EXPECT_TRUE(area.enabled());
  EXPECT_FALSE(area.isTrigger());
  EXPECT_EQ(h.component<engine::Rigidbody2D>("Dough1").gravityScale(), 0);
  EXPECT_TRUE(h.component<engine::Rigidbody2D>("Dough1").simulated());
  engine::Vec2 out = pixelOf("Dough1");
  // Pixel y grows downwards, so less than 1080 - 375 = 705 means higher on the screen than that
  // line.
  EXPECT_GT(out.x, 0);
  EXPECT_LT(out.y, 1080 - 375) << "beside the oven, above the floor";

  carry("Dough1", {1200, 700});
  EXPECT_GT(pixelOf("Dough1").x, 1100) << "it can be carried again";
  // The second dough goes in without a tap on the door, because the end of baking left the oven
  // open.
  carryOnto("Dough2", "Canvas/Room/Oven/Body");
  EXPECT_EQ(h.object("Dough2").transform().parent(), &h.object(inside).transform());
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(CafeteriaScene, TheJuicerMakesJuiceOfTheFruitInTheJugAColourAtATime) {
  carryOnto("Orange", "Jug");
  engine::Transform& orange = h.object("Orange").transform();
  ASSERT_EQ(orange.parent(), &h.object("Jug").transform());
  // The fruit snaps to a fixed place in the jug wherever it was dropped, with its physics off so
  // that it stays there.
  EXPECT_EQ(orange.localPosition().x, -7);
  EXPECT_EQ(orange.localPosition().y, -14);
  EXPECT_FALSE(h.component<engine::Rigidbody2D>("Orange").simulated());

  h.tapObject("Juicer");
  EXPECT_TRUE(cafe().juicerPlay);
  EXPECT_TRUE(h.component<engine::AudioSource>("Juicer").isPlaying());
  EXPECT_EQ(h.component<engine::Animator>("Juicer").getInteger("Click"), 1);
  h.advance(0.5f);
  // The first tap starts the juicer and the second stops it, which shows as Click going from 1 to
  // 2. The juice follows about 0.2 s after the stop.
  h.tapObject("Juicer");
  EXPECT_EQ(h.component<engine::Animator>("Juicer").getInteger("Click"), 2);
  EXPECT_FALSE(h.component<engine::AudioSource>("Juicer").isPlaying());
  h.advance(0.21f);
  EXPECT_EQ(image("Canvas/Areas/Jug/Juice").sprite, cafe().differentJuice[0]);
  EXPECT_EQ(h.object("Canvas/Areas/Jug/Juice").transform().localScale().x, 1);
  EXPECT_FALSE(active("Orange"));
  EXPECT_TRUE(active("Jug")) << "the jug stays";

  // One juicing is already done, so the loop starts at colour 1 and runs up to and including the
  // size to reach the wrap. With three colours it would expect 1, 2 and then 0. The orange is gone
  // by now, so the colour changes without new fruit.
  for (size_t juicing = 1; juicing <= cafe().differentJuice.size(); ++juicing) {
    h.tapObject("Juicer");
    h.tapObject("Juicer");
    h.advance(0.21f);
    EXPECT_EQ(image("Canvas/Areas/Jug/Juice").sprite, cafe().differentJuice[juicing % cafe().differentJuice.size()]);
  }
}

TEST_F(CafeteriaScene, TheDoorAndTheCoffeeMachineAreOffWhileTheyRun) {
  h.tapObject("Canvas/Room/MainDoor/Door");
  EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/MainDoor/Door").isPlaying());
  EXPECT_FALSE(h.component<engine::Button>("Canvas/Room/MainDoor/Door").interactable);
  h.tapObject("CoffeeMachine");
  EXPECT_TRUE(image("Canvas/Room/CoffeeMachine/Spout/Coffee").shown);
  EXPECT_FALSE(h.component<engine::Button>("CoffeeMachine").interactable);
  // The coffee has finished after 1.05 s but the door has not, which shows that each button waits
  // for its own effect. The door is free again by 2.05 s.
  h.advance(1.05f);
  EXPECT_FALSE(image("Canvas/Room/CoffeeMachine/Spout/Coffee").shown);
  EXPECT_TRUE(h.component<engine::Button>("CoffeeMachine").interactable);
  EXPECT_FALSE(h.component<engine::Button>("Canvas/Room/MainDoor/Door").interactable);
  h.advance(1);
  EXPECT_TRUE(h.component<engine::Button>("Canvas/Room/MainDoor/Door").interactable);
}

TEST_F(CafeteriaScene, TheSandBucketSoundsAsSandGoesInAndComesOut) {
  h.tapObject("SandBucket");
  h.tapObject("Shovel");
  EXPECT_EQ(plays("sand_in_bucket"), 1);
  EXPECT_EQ(plays("sand_out_of_bucket"), 1);
}

TEST_F(CafeteriaScene, TheFruitFitsInTheJugAndWhileTheJuicerRunsItTurnsAndTheJuiceRises) {
  carryOnto("Orange", "Jug");
  engine::Transform &orange = h.object("Orange").transform(), &jug = h.object("Jug").transform();
  // The orange sits in the jug as its child, so its size times its own scale is already in the
  // jug's units.
  EXPECT_LT(orange.size().x * orange.localScale().x, jug.size().x) << "smaller than the jug, seen inside it";
  // Siblings are drawn in index order, so the lower index puts the fruit behind the juice.
  EXPECT_LT(orange.siblingIndex(), h.object("Canvas/Areas/Jug/Juice").transform().siblingIndex()) << "behind the juice";
  engine::Image& rising = image("Canvas/Areas/Jug/Rising");
  EXPECT_FALSE(rising.shown);

  h.tapObject("Juicer");
  h.advance(1);
  // Kept from the first second to compare with the next, because one reading could not tell a
  // running motion from a single jump.
  float turned = orange.localRotation(), level = rising.fillAmount;
  EXPECT_NE(turned, 0) << "the fruit turns";
  EXPECT_TRUE(rising.shown);
  EXPECT_EQ(rising.sprite, cafe().differentJuice[0]) << "in the colour of the juice to come";
  EXPECT_GT(level, 0);
  h.advance(1);
  EXPECT_NE(orange.localRotation(), turned);
  EXPECT_GT(rising.fillAmount, level) << "the juice rises";
  EXPECT_EQ(image("Canvas/Areas/Jug/Juice").sprite.name, "caf_juice_none") << "the juice itself comes at the end";

  // Stopping swaps the two images: the finished juice takes over the colour and the rising one is
  // hidden.
  h.tapObject("Juicer");
  h.advance(0.3f);
  EXPECT_EQ(image("Canvas/Areas/Jug/Juice").sprite, cafe().differentJuice[0]);
  EXPECT_FALSE(rising.shown);
}

TEST_F(CafeteriaScene, TheOvenDoorClicksAtEveryTap) {
  // Taps alternate between opening and shutting, so three of them cover open, shut and open again,
  // with one click each.
  for (int tap = 1; tap <= 3; ++tap) {
    tapOven();
    EXPECT_EQ(plays("oven_button"), tap);
  }
}

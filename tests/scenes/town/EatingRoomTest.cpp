/*
 * Checks the props of the eating room and the rules for what can be picked up there. An object can
 * be carried while its BoxCollider2D is enabled and tapped while its Button is, so cooking,
 * opening the fridge and freeing a sleeping place are mostly seen as these two being switched.
 * Other tests follow cups, mats and rubbish carried onto a target, then advance time until the
 * target has done its work. The last test stands apart from the fixture and goes through the food
 * of several scenes, looking at their pick sounds.
 */
#include "characters/DrinkingCup.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "scenes/eatingroom/CoffeeMachine.h"
#include "scenes/eatingroom/EatingScene.h"
#include "scenes/eatingroom/SleepingMatCollider.h"
#include "tests/scenes/town/SceneFixture.h"

namespace {

class EatingRoom : public SceneFixture {
 protected:
  EatingRoom() : SceneFixture("8.EatingRoom") {}
  EatingScene& room() { return h.component<EatingScene>("EatingScene"); }
  // Counts all objects with the name, since bites share one name and a lookup by name would not
  // tell how many there are. Zero means that the object is gone.
  size_t named(const std::string& name) {
    const auto& all = h.world().objects();
    return size_t(std::count_if(all.begin(), all.end(), [&](auto* o) { return o->name == name; }));
  }
};

}  // namespace

TEST_F(EatingRoom, TwoPressesOnThePizzaLeaveTwoBitesAndThePizzaStaysPut) {
  engine::Vec3 at = h.object("Pizza").transform().position();
  engine::Vec2 pixel = pixelOf("Pizza");
  h.press({pixel.x - 30, pixel.y});
  // Moving this far with the finger down would drag an item that can be carried. The pizza has to
  // take the press as a bite and keep its exact position.
  h.move({pixel.x + 200, pixel.y + 100});
  h.release();
  h.press({pixel.x + 30, pixel.y + 20});
  h.release();
  EXPECT_EQ(named("DepthMask"), 3u) << "the waiting mark and two bites";
  EXPECT_EQ(h.object("Pizza").transform().position().x, at.x);
  EXPECT_EQ(h.object("Pizza").transform().position().y, at.y);
  EXPECT_EQ(h.object("eat_again").transform().localScale().x, 0);
  // Later children are drawn over earlier ones, so the newest bite must be the last child or the
  // pizza would hide it.
  const auto& bites = h.object("Dish").transform().children();
  EXPECT_EQ(bites.back()->gameObject().name, "DepthMask") << "drawn over the pizza";
}

TEST_F(EatingRoom, TheRadioPausesTheMusicAndGivesItBack) {
  h.tapObject("Radio");
  EXPECT_FALSE(active("Music"));
  auto& radio = h.component<engine::AudioSource>("Radio");
  EXPECT_TRUE(radio.isPlaying());
  EXPECT_TRUE(radio.clip.name.starts_with("radio_song_"));
  EXPECT_TRUE(image("Canvas/Room/Radio/Note1").shown);
  h.tapObject("Radio");
  EXPECT_TRUE(active("Music"));
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_FALSE(image("Canvas/Room/Radio/Note1").shown);
  EXPECT_FALSE(image("Canvas/Room/Radio/Note4").shown);
}

TEST_F(EatingRoom, LeavingWhileTheRadioPlaysBringsTheRunsMusicBack) {
  h.tapObject("Radio");
  ASSERT_FALSE(active("Music"));
  h.loadScene("7.Kitchen");
  EXPECT_TRUE(active("Music")) << "the room's music is the run's, since it was the first";
}

TEST_F(EatingRoom, AFireFlamesWhileItBurnsAndAgainAfterBeingPutOut) {
  // The second round would fail if putting the fire out left the flame images hidden for good.
  for (int round = 0; round < 2; ++round) {
    h.tapObject("Knob1");
    EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/Stove/Fire1").isPlaying());
    EXPECT_TRUE(image("Canvas/Room/Stove/Fire1/Flame1").shown);
    EXPECT_TRUE(image("Canvas/Room/Stove/Fire1/Flame2").shown);
    h.tapObject("Knob1");
    EXPECT_FALSE(h.component<engine::Animation>("Canvas/Room/Stove/Fire1").isPlaying());
    EXPECT_FALSE(image("Canvas/Room/Stove/Fire1/Flame1").shown);
  }
  EXPECT_FALSE(h.component<engine::Animation>("Canvas/Room/Stove/Fire2").isPlaying());
}

TEST_F(EatingRoom, CookedFoodCanBeCarriedAndNoLongerTapped) {
  h.press(pixelOf("Food0"));
  // A drag gets two frames to begin, so a null result means that the food was refused and not that
  // it was read too early. The same press, once released, has cooked the egg.
  h.step(2);
  EXPECT_EQ(carried(), nullptr) << "raw food stays on the pan";
  h.release();
  EXPECT_EQ(image("Food0").sprite.name, "eat_fried_egg");
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Food0").enabled());
  EXPECT_FALSE(h.component<engine::Button>("Food0").enabled());
  EXPECT_EQ(image("Food1").sprite.name, "eat_raw_meat");
  // The same gesture now picks the food up, because cooking switched its collider on and its
  // button off.
  h.press(pixelOf("Food0"));
  h.step(2);
  EXPECT_EQ(carried(), &h.object("Food0"));
  h.release();
}

TEST_F(EatingRoom, TheFridgesContentsCanBeTakenOnlyWhileItIsOpen) {
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Juice").enabled());
  h.tapObject("DoorClose");
  EXPECT_TRUE(image("Canvas/Room/Fridge/DoorOpen").shown);
  EXPECT_FALSE(image("Canvas/Room/Fridge/DoorClose").shown);
  ASSERT_TRUE(h.component<engine::BoxCollider2D>("Juice").enabled());
  // Taken out before the door shuts, so shutting has to tell the juice from the grapes still
  // inside, which lose their collider again.
  carry("Juice", {960, 700});
  h.tapObject("Canvas/Room/Fridge/DoorOpen");
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Grapes").enabled());
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Juice").enabled()) << "taken out: it keeps its area";
  h.advance(2);
  EXPECT_GT(h.object("Juice").transform().position().y, -4) << "and rests on the floor";
}

TEST_F(EatingRoom, AWormDucksAndComesBackUpAfterFiveSeconds) {
  h.tapObject("Worm2");
  EXPECT_EQ(h.object("Worm2").transform().localScale().y, 0);
  // At 5.5 s the worm is still coming up and at 6.1 s it is fully up, which fits 5 s down and
  // about a second of rising. Worm1 was not tapped and must stay at full height.
  h.advance(5.5f);
  EXPECT_LT(h.object("Worm2").transform().localScale().y, 1);
  h.advance(0.6f);
  EXPECT_GE(h.object("Worm2").transform().localScale().y, 1);
  EXPECT_EQ(h.object("Worm1").transform().localScale().y, 1);
}

TEST_F(EatingRoom, TheCrackerShowsItsOtherFace) {
  h.tapObject("Cracker");
  EXPECT_FALSE(active("Canvas/Room/Cracker/Face1"));
  EXPECT_TRUE(active("Canvas/Room/Cracker/Face2"));
  h.tapObject("Cracker");
  EXPECT_TRUE(active("Canvas/Room/Cracker/Face1"));
}

TEST_F(EatingRoom, CoffeeWithoutACupOnlyMovesTheLeverAndPours) {
  auto& machine = h.component<CoffeeMachine>("CoffeeMachine");
  // The resting angle is read first, so the test holds for whatever angle the scene gives the
  // lever. It has to be 30 degrees more while pouring and back at this value afterwards.
  float lever = machine.machineLever->transform().localRotation();
  h.tapObject("CoffeeMachine");
  EXPECT_TRUE(image("Canvas/Room/CoffeeMachine/Pour").shown);
  EXPECT_FLOAT_EQ(machine.machineLever->transform().localRotation(), lever + 30);
  EXPECT_FALSE(h.component<engine::Button>("CoffeeMachine").interactable);
  EXPECT_EQ(plays("coffee_pour"), 1);
  h.advance(1.1f);
  EXPECT_FALSE(image("Canvas/Room/CoffeeMachine/Pour").shown);
  EXPECT_FLOAT_EQ(machine.machineLever->transform().localRotation(), lever);
  EXPECT_TRUE(h.component<engine::Button>("CoffeeMachine").interactable);
  // Cup1 is not under the spout, so pouring must leave it empty.
  EXPECT_EQ(image("Cup1").sprite.name, "eat_cup_empty");
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(EatingRoom, ACupPutUnderTheSpoutIsFilled) {
  engine::Vec2 spout = pixelOf("Canvas/Room/CoffeeMachine/Pour");
  // Pixel y grows downwards, so 20 more puts the cup just below the spout.
  carry("Cup1", {spout.x, spout.y + 20});
  h.advance(1);
  // The machine takes the cup as its first child, and the pour started by the tap then fills it.
  EXPECT_EQ(h.object("Cup1").transform().parent(), &h.object("CoffeeMachine").transform());
  EXPECT_EQ(h.object("Cup1").transform().siblingIndex(), 0);
  engine::Vec2 machine = pixelOf("CoffeeMachine");
  h.tap({machine.x, machine.y - 80});  // above the cup, which now covers the machine's middle
  h.advance(1.1f);
  EXPECT_EQ(image("Cup1").sprite.name, "eat_cup_full");
}

TEST_F(EatingRoom, TheWaterTapFillsTheFirstCup) {
  h.tapObject("WaterTap");
  EXPECT_EQ(image("Cup3").sprite.name, "eat_cup_full");
}

// The room starts with every place free; a sleeper's head shown on a place holds it until
// it is tapped away.
TEST_F(EatingRoom, WakingTheSleepersFreesTheirPlacesAndALaidMatRollsUp) {
  for (const char* shown : {"Canvas/Areas/Head1", "Canvas/Areas/Head3", "Canvas/Areas/Blanket1"})
    h.object(shown).setActive(true);
  // A disabled collider is what keeps a place taken. The states that a sleeper would leave are set
  // by hand here, and tapping the head has to undo them: Head1 frees Bed1, while Head3 frees
  // Ghada1 and takes Blanket1 away.
  h.component<engine::BoxCollider2D>("Canvas/Areas/Bed1").setEnabled(false);
  h.component<engine::BoxCollider2D>("Ghada1").setEnabled(false);
  h.component<engine::Button>("Ghada1").setEnabled(false);
  h.step();
  h.tapObject("Head1");
  EXPECT_FALSE(active("Canvas/Areas/Head1"));
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Canvas/Areas/Bed1").enabled());

  h.tapObject("Head3");
  EXPECT_FALSE(active("Canvas/Areas/Head3"));
  EXPECT_FALSE(active("Canvas/Areas/Blanket1"));
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Ghada1").enabled());
  EXPECT_TRUE(h.component<engine::Button>("Ghada1").enabled());

  // The argument is the number of the spot meant. Ghada1 does not answer to 2, so its mat stays
  // laid until it is tapped itself.
  h.component<SleepingMatCollider>("Ghada1").sleepingMatClicked(2);
  EXPECT_TRUE(active("Canvas/Areas/Ghada1")) << "another spot's number";
  h.tapObject("Ghada1");
  EXPECT_FALSE(active("Canvas/Areas/Ghada1"));
  EXPECT_TRUE(active("Green"));
  h.advance(1);
  // The floor check is in world units, 375 pixels at 108 to the unit, so about -3.47.
  EXPECT_GT(h.object("Green").transform().position().y, -375 / 108.f) << "back on the floor";
}

TEST_F(EatingRoom, ARolledMatUnrollsOnlyOnTheSpotOfItsColour) {
  h.component<SleepingMatCollider>("Ghada2").sleepingMatClicked(2);  // the red roll comes back
  h.advance(1);
  carryOnto("Red", "Ghada3");
  EXPECT_TRUE(active("Red"));
  // A free spot is drawn partly transparent. The wrong colour must leave it so, while the right
  // roll disappears and the spot turns opaque and plays its unrolling.
  EXPECT_LT(image("Ghada3").color.a, 1);

  carryOnto("Purple", "Ghada3");
  EXPECT_FALSE(active("Purple"));
  EXPECT_EQ(image("Ghada3").color.a, 1);
  EXPECT_TRUE(h.component<engine::Animation>("Ghada3").isPlaying());
  EXPECT_EQ(carried(), nullptr);
  // The spot keeps hold of the very roll that was laid on it, which is now inactive.
  EXPECT_EQ(h.component<SleepingMatCollider>("Ghada3").purpleMat.get(), &h.object("Purple"));
}

TEST_F(EatingRoom, SomethingThrownInTheBinIsKeptAndThenEmptied) {
  carryOnto("Candy", "Bin");
  // Once dropped, the candy is found in the bin under this name, with its collider off so that it
  // cannot be taken out again. Both names are therefore looked for after the bin has emptied.
  ASSERT_EQ(h.object("cokeBottle").transform().parent(), &h.object("Bin").transform());
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("cokeBottle").enabled());
  h.advance(1.2f);
  EXPECT_EQ(named("cokeBottle"), 0u);
  EXPECT_EQ(named("Candy"), 0u);
}

// Tags are looked up scene by scene, and a tag that a scene does not use gives an empty list and
// no check. Food without an AudioSource is skipped, but one that has a source must have a named
// clip other than the soap's.
TEST(TownFood, EveryFoodAndDrinkSoundsLikeItselfWhenPickedNotLikeTheSoap) {
  const char* foodTags[] = {"CanEat", "Fruit", "OvenItem", "Drink", "Eatable2Parts", "Eatable3Parts", "Eatable5Parts"};
  for (const char* scene : {"7.Kitchen", "8.EatingRoom", "9.Cafeteria", "5.GardenScene", "10.Beach", "DressUpCorner"}) {
    engine::testing::Harness h;
    h.loadScene(scene);
    for (const char* tag : foodTags) {
      for (engine::GameObject* food : h.world().findAllWithTag(tag)) {
        auto* sound = food->getComponent<engine::AudioSource>();
        if (!sound) continue;
        EXPECT_NE(sound->clip.name, "pick_soap") << scene << ": " << food->path();
        EXPECT_FALSE(sound->clip.name.empty()) << scene << ": " << food->path();
      }
    }
  }
}

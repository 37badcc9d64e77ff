// Household props on small fixtures: each test builds just the objects a prop works on.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "scenes/cafeteria/BrushTipHandler.h"
#include "scenes/cafeteria/ChangeChildIndex.h"
#include "scenes/cafeteria/Door.h"
#include "scenes/cafeteria/WaterBucket.h"
#include "scenes/kitchen/BroomController.h"
#include "scenes/kitchen/WaterSplashCollider.h"
#include "scenes/shared/ChangeSpritesOnClick.h"
#include "scenes/shared/JewelryGlitterSource.h"
#include "tests/scenes/town/SceneFixture.h"

using engine::BoxCollider2D;
using engine::Image;

namespace {

// An underwater scene's controller as the props see it.
class FixtureUnderwater : public JewelryGlitterSource {
 public:
  // The list is inherited, so the plain member pointer belongs to the base class. The cast turns
  // it into a pointer to a member of this type, which is the type being described.
  static void reflect(engine::TypeInfo<FixtureUnderwater>& t) {
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;
    t.field("jewleryParticles", static_cast<Effects FixtureUnderwater::*>(&JewelryGlitterSource::jewleryParticles));
  }
};
// Lets a test's JSON create this component by its name.
TOVENDALE_COMPONENT(FixtureUnderwater);

// Gives each test a world with just the camera and the sound manager. A test adds its own objects,
// steps once so that they are started, and then mostly calls the props' handlers directly instead
// of waiting for physics or taps.
class Props : public ::testing::Test {
 protected:
  void SetUp() override { h.addObjects(R"({"objects": [{"template": "ShellCamera"}, {"template": "SoundManager"}]})"); }
  // Counts all clips played since the world began, so totals add up within a test. An empty prefix
  // matches every clip.
  int plays(const std::string& prefix) {
    auto clips = h.world().system<engine::AudioSystem>()->playedClips();
    return int(std::count_if(clips.begin(), clips.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
  }
  BoxCollider2D& area(const std::string& path) { return h.component<BoxCollider2D>(path); }

  engine::testing::Harness h;
};

}  // namespace

TEST_F(Props, SweptToNothingTheMudGoesAndComesBackOpaqueFiveSecondsLater) {
  // The broom starts 300 away and has no gravity, so the sweeps counted are those the test makes
  // by hand.
  h.addObjects(R"({"objects": [
    {"name": "Mud", "Image": {"sprite": "kit_mud"}, "BoxCollider2D": {"isTrigger": true}, "MudController": {}},
    {"name": "Broom", "pos": [300, 0], "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {}, "BroomController": {}}]})");
  h.step();
  auto& broom = h.component<BroomController>("Broom");
  // Each sweep takes 0.1 off the opacity, so ten bring it from 1 to 0 within rounding. The area is
  // still on then; it takes one more sweep to switch it off.
  for (int sweep = 1; sweep <= 10; ++sweep) broom.onTriggerEnter(area("Mud"));
  EXPECT_NEAR(h.component<Image>("Mud").color.a, 0, 1e-4);
  EXPECT_TRUE(area("Mud").enabled());
  broom.onTriggerEnter(area("Mud"));
  EXPECT_FALSE(area("Mud").enabled()) << "the eleventh sweep";
  // 4.9 s and then 0.2 s straddle the five seconds after which the mud returns.
  h.advance(4.9f);
  EXPECT_FALSE(area("Mud").enabled());
  h.advance(0.2f);
  EXPECT_TRUE(area("Mud").enabled());
  EXPECT_FLOAT_EQ(h.component<Image>("Mud").color.a, 1);
  broom.onTriggerEnter(area("Mud"));
  EXPECT_FLOAT_EQ(h.component<Image>("Mud").color.a, 0.9f) << "it can be swept again";
}

TEST_F(Props, OnlyAClothWipesTheSplashWhichComesBackLater) {
  // The cloth and the spoon differ only in name and tag, so the splash must tell them apart by
  // these.
  h.addObjects(R"({"objects": [
    {"name": "Splash", "Image": {"sprite": "kit_puddle"}, "BoxCollider2D": {"isTrigger": true}, "WaterSplashCollider": {}},
    {"name": "Cloth", "tag": "EditorOnly", "BoxCollider2D": {}},
    {"name": "Spoon", "BoxCollider2D": {}}]})");
  h.step();
  auto& splash = h.component<WaterSplashCollider>("Splash");
  splash.onTriggerEnter(area("Spoon"));
  EXPECT_FLOAT_EQ(splash.myImage->color.a, 1);
  // Eleven wipes, as with the mud: ten to fade it and one to switch its area off.
  for (int wipe = 0; wipe < 11; ++wipe) splash.onTriggerEnter(area("Cloth"));
  EXPECT_FALSE(area("Splash").enabled());
  h.advance(5.1f);
  EXPECT_TRUE(area("Splash").enabled());
  EXPECT_FLOAT_EQ(splash.myImage->color.a, 1);
}

TEST_F(Props, TheCupboardKeepsWhatLandsInItButThePlayer) {
  // The order of the children matters. The teapot goes in at index 4, after Back, Shelf, Bottom
  // and Inside, which moves the two doors to 5 and 6; later siblings are drawn in front, so the
  // doors cover it.
  h.addObjects(R"({"objects": [
    {"name": "Cupboard", "children": [
      {"name": "Back"}, {"name": "Shelf"},
      {"name": "Bottom", "pos": [0, -1], "BoxCollider2D": {"size": [6, 0.4]}, "CabinetLeftCollider": {}},
      {"name": "Inside"}, {"name": "DoorClosed"}, {"name": "DoorOpen"}]},
    {"name": "Teapot", "pos": [-1, 0], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.6, 0.6]}},
    {"name": "Player", "tag": "Player", "pos": [1, 0], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.6, 0.6]}}]})");
  // Time to fall and land: the teapot's lower edge starts at -0.3 and the top of Bottom lies at
  // -0.8.
  h.advance(1);
  engine::Transform& teapot = h.object("Teapot").transform();
  ASSERT_EQ(teapot.parent(), &h.object("Cupboard").transform());
  EXPECT_EQ(teapot.siblingIndex(), 4) << "behind the doors";
  // Being kept means both a new parent and no gravity. The player lands on the same floor and must
  // get neither.
  EXPECT_EQ(h.component<engine::Rigidbody2D>("Teapot").gravityScale(), 0);
  h.advance(1);
  EXPECT_EQ(teapot.parent(), &h.object("Cupboard").transform()) << "the cupboard keeps it";
  EXPECT_EQ(h.object("Player").transform().parent(), nullptr);
  EXPECT_EQ(h.component<engine::Rigidbody2D>("Player").gravityScale(), 1);
}

TEST_F(Props, ACyclingPictureShowsItsSpritesInTurnFromTheFirstTap) {
  // The starting sprite is not in the list, so the first tap must show entry 0 and not entry 1.
  h.addObjects(R"({"objects": [{"name": "Sign", "Image": {"sprite": "kit_number_board"},
    "ChangeSpritesOnClick": {"ChangeSprites": ["kit_number_1", "kit_number_2", "kit_number_3"]}}]})");
  h.step();
  auto& picture = h.component<ChangeSpritesOnClick>("Sign");
  std::vector<std::string> shown;
  for (int tap = 0; tap < 4; ++tap) {
    picture.clicked();
    shown.push_back(picture.myImage->sprite.name);
  }
  // The fourth tap wraps from the last sprite to the first.
  EXPECT_EQ(shown, (std::vector<std::string>{"kit_number_1", "kit_number_2", "kit_number_3", "kit_number_1"}));
  EXPECT_EQ(h.object("Sign").transform().size().x, 140) << "each at its own size";
  EXPECT_EQ(plays("click_"), 4);
}

TEST_F(Props, TheNumbersSayTheirNumberAndBirdsSing) {
  // The object's name chooses the sound: the same component says numbers on Numbers, sings on Bird
  // and clicks on the Sign of the test before.
  h.addObjects(R"({"objects": [
    {"name": "Numbers", "Image": {},
     "ChangeSpritesOnClick": {"ChangeSprites": ["kit_number_1", "kit_number_2"]}},
    {"name": "Bird", "Image": {}, "ChangeSpritesOnClick": {"ChangeSprites": ["kit_number_1"]}}]})");
  h.step();
  h.component<ChangeSpritesOnClick>("Numbers").clicked();
  h.component<ChangeSpritesOnClick>("Numbers").clicked();
  h.component<ChangeSpritesOnClick>("Bird").clicked();
  EXPECT_EQ(plays("number_1"), 1);
  EXPECT_EQ(plays("number_2"), 1);
  EXPECT_EQ(plays("bird_"), 1);
}

TEST_F(Props, UnderwaterTheTreasureBoxGlittersWhileOpenAndTheShellToo) {
  // Nine effects that do not start by themselves, so one that plays was started by a tap. Each
  // entry ends in a comma because more objects follow in the list.
  std::string effects;
  for (int i = 0; i < 9; ++i)
    effects += R"({"name": "Glitter)" + std::to_string(i) + R"(", "ParticleSystem": {"playOnAwake": false}},)";
  h.addObjects(std::string_view(R"({"objects": [)" + effects + R"(
    {"name": "Underwater", "FixtureUnderwater": {"jewleryParticles": ["Glitter0", "Glitter1", "Glitter2", "Glitter3",
      "Glitter4", "Glitter5", "Glitter6", "Glitter7", "Glitter8"]}},
    {"name": "TreasureBox1", "Image": {"sprite": "caf_umbrella_shut"}, "AudioSource": {"clip": "celebration", "playOnAwake": false},
     "ChangeSpritesOnClick": {"Image1": "caf_umbrella_shut", "Image2": "caf_umbrella_open"}},
    {"name": "Shell", "Image": {"sprite": "caf_umbrella_shut"},
     "ChangeSpritesOnClick": {"Image1": "caf_umbrella_shut", "Image2": "caf_umbrella_open"}}]})"));
  h.step();
  // One digit for each effect from Glitter0 to Glitter8, 1 while it plays: "011110000" means that
  // 1 to 4 are on.
  auto playing = [&] {
    std::string on;
    for (int i = 0; i < 9; ++i)
      on += h.component<engine::ParticleSystem>("Glitter" + std::to_string(i)).isPlaying() ? '1' : '0';
    return on;
  };
  auto& box = h.component<ChangeSpritesOnClick>("TreasureBox1");
  box.clicked();
  EXPECT_EQ(box.myImage->sprite.name, "caf_umbrella_open");
  EXPECT_EQ(playing(), "011110000");
  EXPECT_TRUE(h.component<engine::AudioSource>("TreasureBox1").isPlaying());
  // The shell adds effect 0 and leaves the box's four running. Shutting the box then stops 1 to 4
  // and must leave the shell's on.
  h.component<ChangeSpritesOnClick>("Shell").clicked();
  EXPECT_EQ(playing(), "111110000");
  box.clicked();
  EXPECT_EQ(box.myImage->sprite.name, "caf_umbrella_shut");
  EXPECT_EQ(playing(), "100000000");
  EXPECT_TRUE(h.component<engine::AudioSource>("TreasureBox1").isPlaying()) << "the sound is not stopped";
  // The box and the shell borrow the umbrella sprites here but must not make the umbrella sound.
  EXPECT_EQ(plays("umbrella"), 0);
}

TEST_F(Props, OnDryLandTheUmbrellasOpenWithTheirSound) {
  h.addObjects(R"({"objects": [
    {"name": "Umbrallah", "Image": {"sprite": "caf_umbrella_shut"},
     "ChangeSpritesOnClick": {"Image1": "caf_umbrella_shut", "Image2": "caf_umbrella_open"}},
    {"name": "Umberalla2", "Image": {"sprite": "caf_umbrella_shut"},
     "ChangeSpritesOnClick": {"Image1": "caf_umbrella_shut", "Image2": "caf_umbrella_open"}}]})");
  h.step();
  h.component<ChangeSpritesOnClick>("Umbrallah").clicked();  // opens: sounds
  h.component<ChangeSpritesOnClick>("Umbrallah").clicked();  // shuts: silent
  EXPECT_EQ(plays("umbrella"), 1);
  // Unlike the first umbrella, this one sounds on opening and on shutting: 1 so far and 2 more
  // make 3.
  h.component<ChangeSpritesOnClick>("Umberalla2").clicked();
  h.component<ChangeSpritesOnClick>("Umberalla2").clicked();
  EXPECT_EQ(plays("umbrella"), 3);
}

TEST_F(Props, TheBrushTakesThePotsNameAndPaintsThePictureMoreOpaqueEachStep) {
  // Scene data names the component BurshTipHandler while the C++ type is BrushTipHandler; the JSON
  // has to keep its own spelling. The picture starts with alpha 00, fully transparent.
  h.addObjects(R"({"objects": [
    {"name": "Tip", "BoxCollider2D": {"isTrigger": true}, "BurshTipHandler": {}},
    {"name": "Red", "tag": "Color", "BoxCollider2D": {"isTrigger": true}},
    {"name": "CharacterImgs", "tag": "Color", "Image": {"color": "#ffffff00"}, "BoxCollider2D": {"isTrigger": true}}]})");
  h.step();
  auto& tip = h.component<BrushTipHandler>("Tip");
  Image& picture = h.component<Image>("CharacterImgs");
  for (int step = 0; step < 100; ++step) tip.onTriggerStay(area("CharacterImgs"));
  EXPECT_GT(picture.color.a, 0.4f) << "painted half way";
  tip.onTriggerEnter(area("Red"));
  // The tip carries its colour as its own object's name, so after this it can no longer be looked
  // up as "Tip"; the reference taken earlier still reaches it.
  EXPECT_EQ(tip.gameObject().name, "Red");
  tip.onTriggerEnter(area("CharacterImgs"));
  EXPECT_EQ(plays("painting"), 1);
  // Without a restart these stays would add to an opacity already above 0.4; 0.01 shows that the
  // picture was cleared first.
  for (int step = 0; step < 3; ++step) tip.onTriggerStay(area("CharacterImgs"));
  EXPECT_FLOAT_EQ(picture.color.a, 0.01f) << "a new colour starts the picture again from transparent";
  // A hundred stays gave more than 0.4, so three hundred would pass 1 if nothing held the opacity
  // there.
  for (int step = 0; step < 300; ++step) tip.onTriggerStay(area("CharacterImgs"));
  EXPECT_FLOAT_EQ(picture.color.a, 1) << "and never paints it past opaque";
  tip.onTriggerExit(area("CharacterImgs"));
  // Leaving the picture must stop the painting sound, which plays on the sound manager's own
  // source.
  EXPECT_FALSE(h.component<engine::AudioSource>("SoundManager").isPlaying());
}

TEST_F(Props, TheBucketMirrorsAtOnceAndThenEveryThreeSeconds) {
  h.addObjects(R"({"objects": [{"name": "Bucket", "WaterBucket": {}}]})");
  h.step();
  // The scale starts at 1, so -1 after a single step is the mirroring at the start. The next two
  // come at 3 s and 6 s, giving 1 and -1 again.
  EXPECT_EQ(h.object("Bucket").transform().localScale().x, -1);
  h.advance(3.05f);
  EXPECT_EQ(h.object("Bucket").transform().localScale().x, 1);
  h.advance(3);
  EXPECT_EQ(h.object("Bucket").transform().localScale().x, -1);
}

TEST_F(Props, TheFishSwimsBehindTheNetAndInFrontAgain) {
  // Net is child 0 and Fish child 1, so the fish starts in front. The index decides what is drawn
  // over what.
  h.addObjects(R"({"objects": [{"name": "Tank", "children": [
    {"name": "Net"},
    {"name": "Fish", "ChangeChildIndex": {"parent": "Tank", "net": "Tank/Net"}}]}]})");
  h.step();
  auto& fish = h.component<ChangeChildIndex>("Tank/Fish");
  fish.changeLayer();
  EXPECT_EQ(fish.transform().siblingIndex(), 0);
  fish.changeLayer();
  EXPECT_EQ(fish.transform().siblingIndex(), 1);
  // The two fields hold the indices read before the latest swap, when the net was at 1 and the
  // fish at 0, and not where they are now.
  EXPECT_EQ(fish.netLayer, 1);
  EXPECT_EQ(fish.myLayer, 0);
}

TEST_F(Props, ADoorSwapsItsTwoPicturesAndAnotherNumberIsAnErrorOfTheScene) {
  // One entry in doorItems makes 0 the only valid number.
  h.addObjects(R"({"objects": [
    {"name": "Shut", "Image": {}}, {"name": "Open", "active": false, "Image": {}},
    {"name": "Doors", "Door": {"doorItems": [{"open": "Open", "close": "Shut"}]}}]})");
  h.step();
  auto& doors = h.component<Door>("Doors");
  doors.doorClicked(0);
  EXPECT_TRUE(h.object("Open").activeSelf());
  EXPECT_FALSE(h.object("Shut").activeSelf());
  doors.doorClicked(0);
  EXPECT_TRUE(h.object("Shut").activeSelf());
  // A number past the list throws instead of being ignored, so a wrongly wired button shows up at
  // once.
  EXPECT_THROW(doors.doorClicked(1), std::out_of_range);
  // The empty prefix counts every clip, so this rules out any sound at all.
  EXPECT_EQ(plays(""), 0) << "doors make no sound";
}

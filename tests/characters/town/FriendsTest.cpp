// Friends made in the dressing-up corner: made by taps on swatches, they join the panel of
// every place and outlast a restart; six fill the house, and a seventh is refused in a way a
// child can see; what is stored wrongly is left out rather than drawn wrongly.
#include <gtest/gtest.h>

#include <string>

#include "characters/DragController.h"
#include "characters/FriendMaker.h"
#include "characters/Friends.h"
#include "characters/WendlowCharacters.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/ScrollRect.h"
#include "shell/SceneMemory.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

// The trailing slash lets a child's path follow directly, while kCornerRow has none and its users
// add "/Friend" with the slash. Both are plain C strings, so one side of a + has to be a
// std::string.
constexpr const char* kCard = "FriendMaker/Panel/Card/";
constexpr const char* kCornerRow = "PopupCanvas/CharacterPopup/Tray/Baby/Content";

class FriendsTest : public ::testing::Test {
 protected:
  // The result refers to the live Image, so compare it at once and don't keep it across a scene
  // load.
  const std::string& sprite(const std::string& path) { return h.component<engine::Image>(path).sprite.name; }
  FriendMaker& maker() { return h.component<FriendMaker>("FriendMaker"); }
  // Swatches count from 1 and the choices in a FriendLook from 0: tapSwatch("Skins", 5) chooses
  // skin 4.
  void tapSwatch(const std::string& row, int number) { h.tapObject(kCard + row + "/Swatch" + std::to_string(number)); }
  // The harness throws for a path it can't find. Turning that into false lets a test expect an
  // absence without ending there.
  bool exists(const std::string& path) {
    try {
      h.object(path);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  // Looks through all the clips logged so far, so it tells that a clip was played but not when or
  // how often.
  bool played(const std::string& clip) {
    for (const std::string& c : h.world().system<engine::AudioSystem>()->playedClips())
      if (c == clip) return true;
    return false;
  }
  // The friend's head in a place's panel row is the head of `look`.
  void expectFriendIn(const std::string& row, const FriendLook& look) {
    SCOPED_TRACE(h.world().sceneName());
    FriendPalette palette = FriendPalette::load();
    const std::string path = row + "/Friend" + std::to_string(look.id);
    // A failed ASSERT in a helper leaves only the helper: the calling test goes on with its next
    // line.
    ASSERT_TRUE(exists(path)) << path;
    EXPECT_EQ(sprite(path + "/Head"), palette.picture("head", look).name);
    EXPECT_EQ(sprite(path + "/Shirt"), palette.picture("shirt", look).name);
    EXPECT_EQ(sprite(path + "/Legs"), palette.picture("legs", look).name);
    EXPECT_EQ(h.component<WendlowCharacters>(path).holdingShirts, palette.picture("shirt_hold", look))
        << "holding something, the friend keeps its own colours";
    // Inside the row, so that the panel's scroll view reaches it.
    const engine::Transform& r = h.object(row).transform();
    // Positions count from the row's middle, so its right edge is at half its width. In a row 600
    // wide, a friend at x = 240 just fits, as 240 + 60 = 300.
    EXPECT_LE(h.object(path).transform().localPosition().x + 60, r.size().x / 2);
  }

  Harness h{HarnessOptions{.backgroundLoads = false}};
};

TEST_F(FriendsTest, AFriendMadeByTapsJoinsThePanelsOfThePlacesAndOutlastsARestart) {
  h.loadScene("DressUpCorner");
  h.tapObject("Canvas/Room/MakeAFriend");
  ASSERT_TRUE(maker().isOpen());
  EXPECT_FALSE(DragController::instance()->enabled()) << "a tap on a swatch picks nothing up behind the card";
  h.key(engine::Key::Escape);
  h.step(2);
  EXPECT_FALSE(maker().isOpen()) << "the back key closes the card";
  EXPECT_EQ(h.world().sceneName(), "DressUpCorner") << "and stays in the corner";
  h.tapObject("Canvas/Room/MakeAFriend");
  tapSwatch("Skins", 5);
  tapSwatch("Hairs", 1);
  tapSwatch("Styles", 3);
  tapSwatch("Tops", 4);
  tapSwatch("Bottoms", 2);
  // The id comes first and is 0 until the friend is stored. The other five are the tapped swatches
  // less one: 5, 1, 3, 4, 2 become 4, 0, 2, 3, 1.
  const FriendLook chosen{0, 4, 0, 2, 3, 1};
  EXPECT_EQ(maker().look(), chosen);
  FriendPalette palette = FriendPalette::load();
  EXPECT_EQ(sprite(std::string(kCard) + "Stage/Head"), palette.picture("head", chosen).name)
      << "the preview follows each tap";
  EXPECT_EQ(h.object(std::string(kCard) + "StylesRing").transform().localPosition().x,
            h.object(std::string(kCard) + "Styles/Swatch3").transform().localPosition().x);

  h.tapObject(std::string(kCard) + "TickSpot/Tick");
  EXPECT_FALSE(maker().isOpen());
  EXPECT_TRUE(played("yay"));
  // This has to be an ASSERT, because front() on an empty list is undefined.
  ASSERT_EQ(Friends::stored(palette).size(), 1u);
  FriendLook made = Friends::stored(palette).front();
  // Storing replaces the look's id 0 with 1, and expectFriendIn builds the object name Friend1
  // from that id.
  EXPECT_EQ(made.id, 1);
  expectFriendIn(kCornerRow, made);
  h.step(30);  // the tray's opening motion
  EXPECT_TRUE(h.object("PopupCanvas/CharacterPopup/Tray/Baby").activeInHierarchy())
      << "the tray opens on the children, where the new friend waits";
  EXPECT_TRUE(DragController::instance()->enabled()) << "the corner's things can be carried again";

  h.loadScene("3.WashRoom");
  expectFriendIn("Canvas/Panel/Content", made);
  h.loadScene("14.Fishing");
  expectFriendIn("Canvas/Panel/Content", made);

  // The folder is copied out while the store is still open. Opening the same folder again makes
  // the next place read what was really written, which is how the test plays a restart.
  auto folder = h.prefs().file().parent_path();
  engine::closePreferences();
  engine::openPreferences(folder);
  h.loadScene("5.GardenScene");
  expectFriendIn("Canvas/Panel/Content", made);

  // Out of the panel and onto the lawn, as the family goes: the child scrolls to the friend
  // at the row's end and carries it down.
  h.component<engine::ScrollRect>("Canvas/Panel").scrollBy({-6, 0});
  engine::GameObject& friendObject = h.object("Canvas/Panel/Content/Friend1");
  engine::Vec3 at = friendObject.transform().position();
  // The object's position is in world units but press and move take screen points. Screen y grows
  // downwards, so the four moves carry the friend 400 points down.
  engine::Vec2 from = h.screenOfWorld({at.x, at.y});
  h.press(from);
  for (int i = 1; i <= 4; ++i) h.move({from.x, from.y + 100.0f * i});
  // Asked before release, while the drag still holds the object. Comparing addresses shows it is
  // this very friend and not a neighbour in the row.
  EXPECT_EQ(DragController::instance()->draggedObject(), &friendObject);
  h.release();
  h.step(30);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Carried out of the panel onto the floor, the friend is still there at the next visit, as
// the family is.
TEST_F(FriendsTest, AFriendLeftInAPlaceIsThereAtTheNextVisit) {
  SceneMemory::setOn(true);
  // The id passed in is 0. As the first friend stored it becomes number 1, hence the name Friend1
  // below.
  Friends::add(FriendLook{0, 3, 1, 2, 0, 4});
  h.loadScene("3.WashRoom");
  h.component<engine::ScrollRect>("Canvas/Panel").scrollBy({-20, 0});
  engine::GameObject& friendObject = h.object("Canvas/Panel/Content/Friend1");
  engine::Vec3 at = friendObject.transform().position();
  h.pressWorld({at.x, at.y});
  // The last of the ten moves ends 4 units left of the start and 5 below it.
  for (int i = 1; i <= 10; ++i) h.moveWorld({at.x - 0.4f * i, at.y - 0.5f * i});
  h.release();
  h.advance(2);
  // Read after two seconds, when any motion that follows the release is over, and kept as a copy,
  // since friendObject belongs to the scene that is about to be left.
  engine::Vec3 left = friendObject.transform().position();
  ASSERT_NE(friendObject.transform().parent()->gameObject().path(), "Canvas/Panel/Content") << "out of the panel";

  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene("3.WashRoom");
  h.step(3);
  // The friend's new parent isn't known here, so it is searched by name among all objects. One
  // that is already marked for destruction may still be listed and must not count as the friend
  // that came back.
  engine::GameObject* back = nullptr;
  for (engine::GameObject* go : h.world().objects())
    if (go->name == "Friend1" && !go->destroyRequested()) back = go;
  ASSERT_NE(back, nullptr);
  // A friend newly made for the panel would have the same name, so only the parent and the
  // position prove that it was put back where it was left.
  EXPECT_NE(back->transform().parent()->gameObject().path(), "Canvas/Panel/Content");
  EXPECT_NEAR(back->transform().position().x, left.x, 0.05f);
  EXPECT_NEAR(back->transform().position().y, left.y, 0.05f);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(FriendsTest, TheSeventhFriendIsRefusedKindly) {
  // The remainder keeps the style within 0 to 3 while the other choices run up to 5. The last
  // friend, i = 5, has skin 5, hair 5, style 1, top 5 and bottom 0.
  for (int i = 0; i < 6; ++i) Friends::add(FriendLook{0, i, i, i % 4, i, 5 - i});
  h.loadScene("DressUpCorner");
  h.tapObject("PopupCanvas/CharacterPopup/Icon");
  h.step(30);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(exists(std::string(kCornerRow) + "/Friend" + std::to_string(i)));
  h.tapObject("PopupCanvas/CharacterPopup/Icon");
  EXPECT_EQ(sprite("Canvas/Room/MakeAFriend"), "friend_card_full") << "the card in the room shows the house is full";
  h.tapObject("Canvas/Room/MakeAFriend");
  FriendPalette palette = FriendPalette::load();
  // Seats count from 1 and the stored list from 0: Seat1 shows the head of stored friend 0, in the
  // order they were added.
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(sprite(std::string(kCard) + "Seats/Seat" + std::to_string(i)),
              palette.picture("head", Friends::stored(palette)[size_t(i - 1)]).name)
        << "each seat shows a friend";
  EXPECT_EQ(sprite(std::string(kCard) + "TickSpot/Tick"), "friend_tick_full") << "the tick shows the house is full";

  h.tapObject(std::string(kCard) + "TickSpot/Tick");
  // A refused tick leaves the store and the open card as they were, where an accepted one closes
  // the card.
  EXPECT_EQ(Friends::count(), 6u);
  EXPECT_FALSE(exists(std::string(kCornerRow) + "/Friend7")) << "no seventh friend";
  EXPECT_TRUE(maker().isOpen());
  EXPECT_TRUE(played("not_yet_boing"));
  EXPECT_TRUE(h.object(std::string(kCard) + "Seats/Seat1").getComponent<engine::Animation>()->isPlaying())
      << "the six friends hop";
  // An id of 0 is the answer for a refusal. Friends that are stored get ids from 1.
  EXPECT_EQ(Friends::add(FriendLook{}).id, 0) << "the store refuses a seventh too";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The sixth friend fills the house; tidied away by a grown-up, the corner has room again.
TEST_F(FriendsTest, AfterTheGrownUpsTidyTheCornerHasRoomAgain) {
  // Five friends leave one place, so the tick below is accepted with the look the card opens with.
  for (int i = 0; i < 5; ++i) Friends::add(FriendLook{0, i, i, i % 4, i, i});
  h.loadScene("DressUpCorner");
  h.tapObject("Canvas/Room/MakeAFriend");
  h.tapObject(std::string(kCard) + "TickSpot/Tick");
  // The card in the room changes as soon as the sixth friend is made, without a new visit.
  EXPECT_EQ(sprite("Canvas/Room/MakeAFriend"), "friend_card_full");
  h.world().loadScene("2.Selection");
  h.step(3);
  // Done while another scene is loaded, so the corner has to find the free places when it is
  // entered again.
  Friends::tidyAway();
  h.world().loadScene("DressUpCorner");
  h.step(3);
  EXPECT_EQ(sprite("Canvas/Room/MakeAFriend"), "friend_card");
  h.tapObject("Canvas/Room/MakeAFriend");
  EXPECT_EQ(sprite(std::string(kCard) + "TickSpot/Tick"), "friend_tick");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(FriendsTest, StoredFriendsThatCannotBeDrawnAreLeftOut) {
  FriendPalette palette = FriendPalette::load();
  struct Case {
    const char* stored;
    size_t shown;
  };
  // The text must be a JSON list, and each entry is judged alone: in the third case the number and
  // the entry with only an id are dropped and the whole one stays. Skin 99 and style -1 lie
  // outside the palette, while 3 and 5 in the last case are still inside it.
  const Case cases[] = {
      {"not json", 0},
      {R"({"id": 1})", 0},
      {R"([{"id": 1, "skin": 0, "hair": 0, "style": 0, "top": 0, "bottom": 0}, 7, {"id": 2}])", 1},
      {R"([{"id": 3, "skin": 99, "hair": 0, "style": 0, "top": 0, "bottom": 0}])", 0},
      {R"([{"id": 4, "skin": 1, "hair": 1, "style": -1, "top": 1, "bottom": 1}])", 0},
      {R"([{"id": 5, "skin": 1, "hair": 1, "style": 3, "top": 5, "bottom": 5}])", 1},
  };
  for (const Case& c : cases) {
    // Written straight to the preference, because Friends::add takes a FriendLook and could not
    // store such text.
    h.prefs().setString("Friends", c.stored);
    EXPECT_EQ(Friends::stored(palette).size(), c.shown) << c.stored;
  }
  h.prefs().setString("Friends", cases[2].stored);
  h.loadScene("3.WashRoom");
  EXPECT_TRUE(exists("Canvas/Panel/Content/Friend1"));
  EXPECT_FALSE(exists("Canvas/Panel/Content/Friend2"));
}

// Every choice the palette offers makes a picture of every part, each a sprite of its own.
TEST_F(FriendsTest, EverySwatchDrawsEveryPart) {
  h.loadScene("DressUpCorner");
  FriendPalette palette = FriendPalette::load();
  using C = FriendChoice;
  // Other tests here store skins 0 to 5, which takes at least six.
  EXPECT_GE(palette.count(C::Skin), 6);
  for (C c : {C::Skin, C::Hair, C::Style, C::Top, C::Bottom}) {
    for (int i = 0; i < palette.count(c); ++i) {
      FriendLook look;
      // One choice varies at a time and the rest keep their defaults. With choices of 6, 6, 4, 6
      // and 6 that is 28 looks, not the 5184 of every combination.
      look.set(c, i);
      for (const char* part :
           {"head", "mouth", "eyes_closed", "shirt", "shirt_hold", "legs", "legs_sit", "shirt_fold", "legs_fold"}) {
        engine::Sprite s = palette.picture(part, look);
        EXPECT_TRUE(h.world().system<engine::RenderSystem>()->sprites().has(s.name)) << part << " " << s.name;
      }
      EXPECT_TRUE(palette.swatch(c, i, look)) << i;
    }
  }
  // The two looks differ in skin alone, so any difference between their pictures comes from the
  // skin.
  FriendLook dark{0, 4, 0, 0, 0, 0};
  FriendLook light{0, 0, 0, 0, 0, 0};
  EXPECT_NE(palette.picture("shirt", dark), palette.picture("shirt", light)) << "the hands are the friend's own skin";
  EXPECT_EQ(palette.picture("legs", dark), palette.picture("legs", light)) << "the legs' picture is shared";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace

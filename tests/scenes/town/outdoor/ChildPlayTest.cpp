// The family carried about every outdoor place as a child would: onto every boat twice and
// off again, into every corner, and back into the panel. Nobody may get stuck or lost, and a
// boat left empty takes the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/WendlowCharacters.h"
#include "tests/scenes/town/outdoor/OutdoorFixture.h"

using outdoortest::Place;

namespace {

struct PlaceBoats {
  const char* scene;
  std::vector<std::string> boats;
};

const char* const kFamily[] = {"Boy", "Girl", "Dad", "Mom"};
// Canvas pixels, on a canvas of 1920 by 1080: four points 20 pixels in from the sides and one in
// the middle, only 5 pixels from the edge.
const engine::Vec2 kCorners[] = {{20, 1060}, {1900, 1060}, {20, 300}, {1900, 300}, {960, 1075}};

std::string panelPath(const std::string& who) { return "Canvas/Panel/Content/" + who; }

// Judges by the centre alone, so a figure partly over the edge still counts as in view. The edges
// themselves are included.
bool onScreen(Place& p, engine::GameObject& who) {
  engine::Vec2 at = p.pixelOf(who.path());
  return at.x >= 0 && at.x <= 1920 && at.y >= 0 && at.y <= 1080;
}

}  // namespace

TEST(ChildPlay, TheFamilyBoardsEveryBoatTwiceStepsOffAndGoesBackIntoThePanel) {
  const PlaceBoats places[] = {
      {"14.Fishing", {"Canvas/Lake/Boat", "Canvas/Lake/SailBoat"}},
      {"15.Surfing", {"Canvas/Beach/Surfboard"}},
      {"16.Underwater", {"Canvas/Sea/Submarine"}},
  };
  for (const PlaceBoats& place : places) {
    for (const char* who : kFamily) {
      SCOPED_TRACE(std::string(place.scene) + " " + who);
      Place p(place.scene);
      // The reference stays good while the person changes parents, but the path does not, which is
      // why path() is asked again before each press.
      engine::GameObject& person = p.h.object(panelPath(who));
      auto& character = *person.getComponent<WendlowCharacters>();
      for (int round = 0; round < 2; ++round) {
        for (const std::string& boat : place.boats) {
          // The first trip starts in the panel, and every later one from where the person last
          // stepped off.
          p.carry(person.path(), boat);
          p.h.step(5);
          EXPECT_EQ(person.transform().parent(), &p.h.object(boat).transform()) << "on " << boat << ", round " << round;
          // Off onto the ground at the far left, clear of every boat's way.
          p.h.press(p.pixelOf(person.path()));
          p.h.move({400, 700});
          p.h.step(3);
          p.h.move({60, 990});
          p.h.step(3);
          p.h.release();
          // Leaves a second for the landing to finish before the parent is read.
          p.h.advance(1);
          EXPECT_EQ(person.transform().parent(), &p.h.object("Canvas/Items").transform()) << "off " << boat;
          EXPECT_FALSE(character.inPanel);
        }
      }
      p.carry(person.path(), "Canvas/Panel/PanelArea");
      EXPECT_TRUE(character.inPanel) << "back into the panel";
      EXPECT_TRUE(p.h.errors().empty());
    }
  }
}

TEST(ChildPlay, TheFamilyLetGoInEveryCornerStaysInView) {
  for (const char* scene :
       {"6.SnowManScene", "12.IceSkating", "13.IceLand", "14.Fishing", "15.Surfing", "16.Underwater"}) {
    for (const char* who : kFamily) {
      SCOPED_TRACE(std::string(scene) + " " + who);
      Place p(scene);
      engine::GameObject& person = p.h.object(panelPath(who));
      // All the corners share one place, so each carry after the first begins where the previous
      // one ended. A person lost in one corner would therefore spoil the following ones too.
      for (engine::Vec2 corner : kCorners) {
        p.h.press(p.pixelOf(person.path()));
        p.h.move({960, 700});
        p.h.step(2);
        p.h.move(corner);
        p.h.step(2);
        p.h.release();
        // Long enough for a fall after letting go to show in the position.
        p.h.advance(2);
        EXPECT_TRUE(onScreen(p, person)) << "let go at " << corner.x << ", " << corner.y;
      }
      EXPECT_TRUE(p.h.errors().empty());
    }
  }
}

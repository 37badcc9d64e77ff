// The garden's toy train and bee net, played as a child would: the train's pieces found and
// carried onto its slots until it sets off, and the net carried over the bee.
#include <gtest/gtest.h>

#include <string>

#include "scenes/garden/ToyTrain.h"
#include "scenes/shared/Train.h"
#include "shell/SceneMemory.h"
#include "tests/scenes/town/SceneFixture.h"

namespace {

// Loads the garden for each test. Its helpers look objects up by path at every call, so after a
// scene change they reach the new scene's objects and not those of the scene left behind.
class GardenToys : public SceneFixture {
 protected:
  GardenToys() : SceneFixture("5.GardenScene") {}
  // Takes the object and not its path, because joining the train gives a piece a new parent and so
  // a new path.
  bool riding(const engine::GameObject& piece) {
    return piece.transform().parent() == &h.object("Canvas/TrainSet").transform();
  }
  Train& train() { return h.component<Train>("Canvas/TrainSet"); }
};

TEST_F(GardenToys, TheTrainSetsOffOnceEveryPieceIsOnIt) {
  const std::string items = "Canvas/Items/";
  // End2 belongs on Boggi3, so the engine's slot must refuse it.
  carryOnto(items + "End2", "Canvas/TrainSet/Enginr");
  h.step(2);
  EXPECT_FALSE(riding(h.object(items + "End2"))) << "a carriage does not go where the engine goes";
  EXPECT_FALSE(h.component<ToyTrain>("Canvas/TrainSet").assembled());

  struct Piece {
    const char* name;
    const char* slot;
  };
  // Each piece with the one slot that takes it. The train must stay disabled until the fourth is
  // on.
  const Piece pieces[] = {
      {"ToyTrain", "Enginr"}, {"CenterRed", "Boggi1"}, {"CenterYellow", "Boggi2"}, {"End2", "Boggi3"}};
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    EXPECT_FALSE(train().enabled()) << "not yet whole";
    // Fetched before the carry: afterwards the piece is no longer found under Canvas/Items.
    engine::GameObject& object = h.object(items + p.name);
    carryOnto(items + p.name, std::string("Canvas/TrainSet/") + p.slot);
    // Thirty steps give a piece that still had gravity time to drop away from its slot.
    h.step(30);
    EXPECT_TRUE(riding(object)) << "it stays on the train";
    engine::Vec3 piece = object.transform().position();
    engine::Vec3 slot = h.object(std::string("Canvas/TrainSet/") + p.slot).transform().position();
    EXPECT_NEAR(piece.x, slot.x, 0.2f) << "it sits on its own slot";
    EXPECT_NEAR(piece.y, slot.y, 0.2f) << "and does not fall off it";
  }
  h.step(2);
  EXPECT_TRUE(train().enabled());
  EXPECT_TRUE(train().isStart);
  EXPECT_GE(plays("train_horn"), 1);
  EXPECT_EQ(h.object("Canvas/TrainSet/ToyTrain").transform().parent(), &h.object("Canvas/TrainSet").transform())
      << "the pieces ride on the train";

  // The train runs towards lower x, so half a second later the engine must be more than one unit
  // to the left.
  float engineX = h.object("Canvas/TrainSet/ToyTrain").transform().position().x;
  h.advance(0.5f);
  EXPECT_LT(h.object("Canvas/TrainSet/ToyTrain").transform().position().x, engineX - 1) << "and it runs";
  carry("Canvas/TrainSet/End2", {960, 300});
  EXPECT_EQ(h.object("End2").transform().parent(), &h.object("Canvas/TrainSet").transform())
      << "a finger does not take the running train apart";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Put back as the child left it, a running train runs on: it never waits off the screen.
TEST_F(GardenToys, ARunningTrainRunsOnAfterAnotherPlace) {
  // Switched on before the garden is left, so that the running train is remembered.
  SceneMemory::setOn(true);
  const char* pieces[][2] = {
      {"ToyTrain", "Enginr"}, {"CenterRed", "Boggi1"}, {"CenterYellow", "Boggi2"}, {"End2", "Boggi3"}};
  for (auto& p : pieces) {
    carryOnto(std::string("Canvas/Items/") + p[0], std::string("Canvas/TrainSet/") + p[1]);
    h.step(5);
  }
  h.step(2);
  ASSERT_TRUE(train().isStart);
  // As the train runs to the left, x above 1100 puts it far to the right when the scene is left,
  // with room for the 300 it must cover after the return.
  h.stepUntil([&] { return h.object("Canvas/TrainSet").transform().localPosition().x > 1100; });
  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene("5.GardenScene");
  h.step(3);
  const float x = h.object("Canvas/TrainSet").transform().localPosition().x;
  // Measured relative to the train, so the check holds wherever the train itself has got to.
  EXPECT_NEAR(h.object("Canvas/TrainSet/CenterRed").transform().localPosition().x, -75, 1) << "in its place";
  h.advance(1.5f);
  EXPECT_TRUE(train().isStart);
  EXPECT_LT(h.object("Canvas/TrainSet").transform().localPosition().x, x - 300) << "it runs on";
  EXPECT_EQ(h.object("Canvas/TrainSet/CenterRed").transform().parent(), &h.object("Canvas/TrainSet").transform());
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(GardenToys, TheNetCatchesTheBeeAndLetsItGo) {
  ASSERT_TRUE(active("Canvas/Areas/Bee"));
  carryOnto("Canvas/Items/BeeNet", "Canvas/Areas/Bee");
  EXPECT_FALSE(active("Canvas/Areas/Bee"));
  EXPECT_TRUE(active("Canvas/Items/BeeNet/Caught"));
  // Nothing is tapped or carried in this time: the catch must end by itself.
  h.advance(5.5f);
  EXPECT_TRUE(active("Canvas/Areas/Bee")) << "it flies free again";
  EXPECT_FALSE(active("Canvas/Items/BeeNet/Caught"));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace

/*
 * Builds small scenes from JSON text and checks the moving and catching things in them: trains,
 * toy train pieces and their slots, patrolling cars, a bee net, a rocking button and a drifting
 * cloud. The scene text goes through ambientScene into Harness::addObjects; frames are then run
 * with step or advance, and transforms, sprites and flags are read back. Each test owns its
 * Harness, so no state passes from one to the next. Positions are mostly worked out from a speed
 * and a frame of 1/60 s, which makes the numbers in the scene text part of the expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/DragController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "scenes/garden/BeeNet.h"
#include "scenes/shared/ButtonEffect.h"
#include "scenes/shared/CloudEffect.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/shared/Train.h"
#include "scenes/shared/TrainColliderController.h"

using engine::testing::Harness;

namespace {

// A camera, the effects player and a canvas holding `objects`, then further `roots` (JSON
// list bodies).
std::string ambientScene(const std::string& objects, const std::string& roots = "") {
  // Both arguments are pasted in as raw text, so each must be valid JSON list items without a
  // trailing comma. The comma before `roots` is added only when there is something to follow it,
  // because JSON allows none before the closing bracket.
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "Camera": {}},
    {"template": "SoundManager"},
    {"name": "Canvas", "Canvas": {"renderMode": "ScreenSpaceCamera"}, "children": [)" +
         objects + "]}" + (roots.empty() ? "" : ", " + roots) + "]}";
}

// Counts over the whole list of played clips, so a test has to expect a total: one horn at
// creation and one from a later call make 2.
int plays(Harness& h, const std::string& clip) {
  auto clips = h.world().system<engine::AudioSystem>()->playedClips();
  return int(std::count(clips.begin(), clips.end(), clip));
}

float localX(Harness& h, const std::string& name) { return h.object(name).transform().localPosition().x; }

// The track is 2000 units long and the speed is 100 a second, which gives the crossing of 20 s.
// The tyre path starts at Canvas because ambientScene puts the train among the canvas's children.
constexpr const char* kTrain = R"(
  {"name": "Train", "pos": [1000, 0], "size": [200, 100],
   "Train": {"StartPosition": 1000, "EndingPosition": -1000, "Speed": 100, "Tyres": ["Canvas/Train/Wheel"]},
   "AudioSource": {"clip": "train_running", "loop": true, "playOnAwake": false},
   "children": [{"name": "Wheel", "size": [40, 40]}]})";

}  // namespace

TEST(TrainTest, CrossesInTwentySecondsAndJumpsBackTheFrameAfterPassingTheEnd) {
  Harness h;
  h.addObjects(std::string_view(ambientScene(kTrain)));
  h.step();
  Train& train = h.component<Train>("Train");
  ASSERT_TRUE(train.isStart) << "a train runs from creation";
  EXPECT_TRUE(h.component<engine::AudioSource>("Train").isPlaying());
  // Read after the first step, so that the difference below covers exactly one frame of rolling.
  float wheelBefore = h.object("Canvas/Train/Wheel").transform().localRotation();
  h.step();
  EXPECT_FLOAT_EQ(h.object("Canvas/Train/Wheel").transform().localRotation(), wheelBefore + 5);

  // A crossing takes about 1200 frames at 60 a second. The limit of 2000 ends the loop with a
  // failed time check if the train never gets there.
  int frames = 0;
  while (localX(h, "Train") > -1000 && frames < 2000) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR(h.world().time().time, 20.0, 0.05);
  // The frame that reaches the end leaves the train there. The next one only puts it back at
  // exactly 1000, and moving resumes in the frame after that.
  h.step();
  EXPECT_EQ(localX(h, "Train"), 1000.0f);
  h.step();
  EXPECT_LT(localX(h, "Train"), 1000.0f) << "and runs on from the start";
}

TEST(TrainTest, ASecondStartTrainSoundsTheHornAgainAndStopsTheTrainAndItsSound) {
  Harness h;
  h.addObjects(std::string_view(ambientScene(kTrain)));
  h.step();
  Train& train = h.component<Train>("Train");
  // The train is already running, so this call works as a switch and stops it, though the horn
  // sounds all the same.
  train.startTrain();
  EXPECT_EQ(plays(h, "train_horn"), 2);
  EXPECT_FALSE(train.isStart);
  EXPECT_FALSE(h.component<engine::AudioSource>("Train").isPlaying());
  // Thirty frames at speed 100 would carry a running train 50 units, so an unchanged x shows that
  // it really stands.
  float x = localX(h, "Train");
  h.step(30);
  EXPECT_EQ(localX(h, "Train"), x);
}

TEST(ToyTrainTest, APieceSnapsOnlyOntoASlotOfItsKind) {
  struct Case {
    const char* slot;
    const char* tag;
    const char* piece;
    int picture;  // index into the slot kind's pictures; -1: not taken
    // Index into the controller's positions. It is not read when the picture is -1, so those rows
    // just hold 0.
    int position;
  };
  // In the row Boggi2 with End3, the slot must show boxes[0] and the piece must land on
  // positions[5], which is (650, 5). No two positions share an x or a y, so a wrong index can't
  // pass by chance. The refused rows cover an engine on a box slot, boxes on the engine slot, a
  // box name on the engine tag, and a piece with the right tag but an unknown name.
  const Case cases[] = {
      {"Enginr", "Engine", "ToyTrain", 2, 0},       {"Boggi1", "Engine", "ToyTrain", -1, 0},
      {"Enginr", "Engine", "ToyTrain2", 1, 1},      {"Enginr", "Engine", "ToyTrain3", 0, 2},
      {"Boggi2", "TrainBox", "End3", 0, 5},         {"Boggi3", "TrainBox", "CenterRed", 5, 3},
      {"Boggi1", "TrainBox", "CenterYellow", 3, 4}, {"Boggi1", "TrainBox", "Center1", 6, 6},
      {"Boggi2", "TrainBox", "End1", 6, 7},         {"Boggi3", "TrainBox", "End2", 4, 8},
      {"Enginr", "TrainBox", "Center3", -1, 0},     {"Boggi1", "TrainBox", "Caboose", -1, 0},
      {"Boggi1", "Engine", "Center3", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " <- " + c.piece);
    // A new world for each row, so that no slot has already taken a piece.
    Harness h;
    // The slot starts with shell_star, which is in neither picture list, so seeing it afterwards
    // means that nothing was accepted. The text also adds the Items object, which the drag
    // controller's ItemParent path refers to.
    std::string slot = std::string(R"({"name": ")") + c.slot +
                       R"(", "tag": "Finish", "size": [200, 200], "Image": {"sprite": "shell_star"},
        "BoxCollider2D": {"size": [200, 200], "isTrigger": true},
        "TrainColliderController": {
          "Engine": ["shell_cloud", "shell_sun", "shell_duck"],
          "Boxes": ["shell_car", "shell_bus", "shell_tree", "shell_pine", "shell_kite", "shell_flower", "shell_sunflower"],
          "positions": [[600, 0], [610, 1], [620, 2], [630, 3], [640, 4], [650, 5], [660, 6], [670, 7], [680, 8]]}},
      {"name": "Items", "children": [
        {"name": ")" + c.piece +
                       R"(", "tag": ")" + c.tag + R"(", "pos": [500, 300], "size": [100, 100],
         "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [100, 100]}}]})";
    h.addObjects(std::string_view(
        ambientScene(slot, R"({"name": "DragDrop", "DragAndDropPelmo": {"ItemParent": "Canvas/Items", "dropSound": "."},
        "AudioSource": {"clip": "drop", "playOnAwake": false}})")));
    h.step();
    engine::Vec2 from =
        h.screenOfWorld({h.object(c.piece).transform().position().x, h.object(c.piece).transform().position().y});
    h.press(from);
    h.move({960, 540});
    // The loop below moves on by one pixel at a time and ends as soon as the controller holds
    // nothing, which is how a snap shows. A piece still held after five moves counts as refused.
    DragController& drag = *DragController::instance();
    // Frame by frame, so the piece is seen where it was put before it falls under gravity.
    for (int frame = 0; frame < 5 && drag.draggedObject(); ++frame) h.move({962.0f + frame, 540});
    const auto& controller = h.component<TrainColliderController>(c.slot);
    const engine::Image& image = h.component<engine::Image>(c.slot);
    // Refused rows must leave before the lookups further down, since -1 cast to size_t would index
    // far beyond the pictures.
    if (c.picture < 0) {
      EXPECT_EQ(image.sprite.name, "shell_star");
      EXPECT_EQ(drag.draggedObject(), &h.object(c.piece)) << "still carried";
      h.release();
      continue;
    }
    const auto& pictures = std::string(c.slot) == "Enginr" ? controller.enginePictures : controller.boxes;
    EXPECT_EQ(image.sprite.name, pictures[size_t(c.picture)].name);
    EXPECT_FALSE(drag.draggedObject());
    EXPECT_FALSE(h.component<engine::BoxCollider2D>(c.piece).isTrigger());
    engine::Vec3 at = h.object(c.piece).transform().localPosition();
    EXPECT_EQ(at.x, controller.positions[size_t(c.position)].x);
    EXPECT_EQ(at.y, controller.positions[size_t(c.position)].y);
    // The snap ended the drag while the finger was still down, so the press is finished here.
    h.release();
  }
}

namespace {

// Speed 60 makes one unit a frame, on a patrol from -100 to 100 that begins in the middle. The
// horn clip loops, so it can't run out by itself and any silence comes from the car's own code.
constexpr const char* kCar = R"(
  {"name": "Car", "pos": [0, 0], "size": [100, 100],
   "MoveLeftRight": {"Left_X_Pos": -100, "Right_X_Pos": 100, "tempScale": 1, "MovingSpeed": 60,
                     "tyre1": "Canvas/Car/Tyre", "carHorn": "Canvas/Car"},
   "AudioSource": {"clip": "car_horn", "playOnAwake": false, "loop": true},
   "children": [{"name": "Tyre", "size": [20, 20]}]})";

// A car scene that has already run one frame. The accessors look the car up on each call. The
// constructor body can use `h` although it is declared last, because members are built before the
// body runs.
struct Patrol {
  Patrol() {
    h.addObjects(std::string_view(ambientScene(kCar)));
    h.step();
  }
  MoveLeftRight& car() { return h.component<MoveLeftRight>("Car"); }
  engine::Transform& at() { return h.object("Car").transform(); }
  Harness h;
};

}  // namespace

TEST(MoveLeftRightTest, TurnsAtEachEndFacingTheWayItGoesAndStepsRightInTheTurningFrame) {
  Patrol p;
  EXPECT_FALSE(p.car().isStart) << "away from the town map a patroller waits for a tap";
  p.car().startCar();
  float step = 60.0f / 60;
  // Put it one step short of the left turning point.
  p.at().setLocalPosition({-100 + step / 2, 0, 0});
  // From -99.5 the car goes to -100.5, beyond its end, still at scale 1. The end is noticed only
  // in the following frame, which flips the scale and moves it back to -99.5.
  p.h.step();
  EXPECT_NEAR(p.at().localPosition().x, -100 - step / 2, 1e-4);
  EXPECT_EQ(p.at().localScale().x, 1.0f);
  p.h.step();  // the turn, and the first step to the right in the same frame
  EXPECT_TRUE(p.car().right);
  EXPECT_FALSE(p.car().left);
  EXPECT_EQ(p.at().localScale().x, -1.0f);
  EXPECT_NEAR(p.at().localPosition().x, -100 + step / 2, 1e-4);

  // Put exactly on the right end, so this also checks that reaching 100 is enough to turn and that
  // it need not be passed.
  p.at().setLocalPosition({100, 0, 0});
  p.h.step();  // turning back to the left waits for the next frame to move
  EXPECT_TRUE(p.car().left);
  EXPECT_EQ(p.at().localScale().x, 1.0f);
  EXPECT_EQ(p.at().localPosition().x, 100.0f);
  p.h.step();
  EXPECT_NEAR(p.at().localPosition().x, 100 - step, 1e-4);
  EXPECT_NE(p.h.object("Canvas/Car/Tyre").transform().localRotation(), 0.0f);

  // Disabling holds the car in place but leaves isStart set, so being disabled and not being
  // started are separate states.
  p.car().setEnabled(false);
  p.h.step(10);
  EXPECT_NEAR(p.at().localPosition().x, 100 - step, 1e-4) << "a disabled patroller stays put";
  EXPECT_TRUE(p.car().isStart);
}

TEST(MoveLeftRightTest, OnTheTownMapAPatrollerStartsByItself) {
  Harness h;
  // The scene has to be loaded before the car is added. No frame runs between adding it and
  // reading isStart, so the car must start while it is being added.
  h.loadScene("2.Selection");
  h.addObjects(std::string_view(R"({"objects": [{"name": "Extra", "MoveLeftRight": {}}]})"));
  EXPECT_TRUE(h.component<MoveLeftRight>("Extra").isStart);
}

TEST(MoveLeftRightTest, SpeedBoostsNeverAddUpAndEndFiveSecondsAfterTheLastTap) {
  Patrol p;
  for (int i = 0; i < 3; ++i) {
    p.car().aquariumClicked();
    // The base speed of 60 plus 200, the same after every tap. Boosts that added up would give 460
    // after the second.
    EXPECT_EQ(p.car().movingSpeed, 260.0f);
    p.h.advance(2);
  }
  EXPECT_EQ(p.car().movingSpeed, 260.0f) << "4 s after the first tap, 2 s after the last";
  // This makes 4.9 s since the last tap, and the 0.2 s that follow make 5.1 s, so the two checks
  // stand on either side of the five seconds.
  p.h.advance(2.9f);
  EXPECT_EQ(p.car().movingSpeed, 260.0f);
  p.h.advance(0.2f);
  EXPECT_EQ(p.car().movingSpeed, 60.0f);
}

TEST(MoveLeftRightTest, TheHornStopsAtTheSecondTapAndTheFiveSecondStopIsCancelled) {
  Patrol p;
  auto& horn = p.h.component<engine::AudioSource>("Car");
  p.car().playCarHorn();
  EXPECT_TRUE(horn.isPlaying());
  p.h.advance(2);
  p.car().playCarHorn();
  EXPECT_FALSE(horn.isPlaying());
  EXPECT_FALSE(p.car().playhorn);
  // Now 6 s after the first tap, past the moment at which its automatic stop was due.
  p.h.advance(4);
  EXPECT_FALSE(p.car().playhorn) << "a stale stop would have turned it on again";
  EXPECT_FALSE(horn.isPlaying());

  p.car().playCarHorn();
  p.h.advance(5.1f);
  EXPECT_FALSE(horn.isPlaying()) << "left alone, the horn stops after 5 s";
  EXPECT_FALSE(p.car().playhorn);
}

TEST(MoveLeftRightTest, ChangeDirectionTurnsTheCarRound) {
  Patrol p;
  // The car has not been started yet, so turning works at rest, and startCar must then keep the
  // new direction.
  p.car().changeDirection();
  EXPECT_TRUE(p.car().right);
  EXPECT_FALSE(p.car().left);
  EXPECT_EQ(p.at().localScale().x, -1.0f);
  p.car().startCar();
  p.h.step();
  EXPECT_GT(p.at().localPosition().x, 0.0f);
}

TEST(BeeNetTest, HoldsOneBeeForFiveSecondsAndIgnoresOthersMeanwhile) {
  Harness h;
  // The net covers 100 units to each side of the origin and everything else begins well outside
  // it, so each arrival is caused by moving one object in.
  h.addObjects(std::string_view(ambientScene(R"(
    {"name": "Net", "pos": [0, 0], "size": [200, 200], "BoxCollider2D": {"size": [200, 200], "isTrigger": true},
     "BeeNet": {"netBee": "Canvas/Net/Caught"},
     "children": [{"name": "Caught", "active": false, "size": [50, 50]}]},
    {"name": "Bee1", "tag": "Bee", "pos": [600, 0], "size": [60, 60], "Rigidbody2D": {"gravityScale": 0},
     "BoxCollider2D": {"size": [60, 60]}},
    {"name": "Bee2", "tag": "Bee", "pos": [-600, 0], "size": [60, 60], "Rigidbody2D": {"gravityScale": 0},
     "BoxCollider2D": {"size": [60, 60]}},
    {"name": "Wasp", "tag": "Untagged", "pos": [0, 400], "size": [60, 60], "Rigidbody2D": {"gravityScale": 0},
     "BoxCollider2D": {"size": [60, 60]}})")));
  h.step();
  h.object("Wasp").transform().setLocalPosition({0, 0, 0});
  // A few frames give the physics time to see the overlap.
  h.step(3);
  EXPECT_TRUE(h.object("Wasp").activeSelf());
  EXPECT_FALSE(h.object("Canvas/Net/Caught").activeSelf());

  h.object("Bee1").transform().setLocalPosition({0, 0, 0});
  h.step(3);
  EXPECT_FALSE(h.object("Bee1").activeSelf());
  EXPECT_TRUE(h.object("Canvas/Net/Caught").activeSelf());
  // Bee2 lies inside the net from here on. The last check still finds the net empty, so a bee is
  // taken when it arrives and not for merely being there.
  h.object("Bee2").transform().setLocalPosition({0, 0, 0});
  h.step(3);
  EXPECT_TRUE(h.object("Bee2").activeSelf()) << "one bee at a time";

  // The six frames since Bee1 arrived add 0.1 s, so this is at most 4.9 s into its stay. The later
  // 0.3 s lead past five.
  h.advance(4.8f);
  EXPECT_FALSE(h.object("Bee1").activeSelf());
  // Flown off meanwhile (a bee let out inside the net is caught again).
  h.object("Bee1").transform().setLocalPosition({600, 0, 0});
  h.advance(0.3f);
  EXPECT_TRUE(h.object("Bee1").activeSelf());
  EXPECT_FALSE(h.object("Canvas/Net/Caught").activeSelf());
}

TEST(LoopingEffectsTest, AButtonRocksBetweenPlusAndMinusFiveDegrees) {
  Harness h;
  h.addObjects(std::string_view(ambientScene(R"({"name": "Play", "size": [200, 200], "ButtonEffect": {}})")));
  // Both start outside the expected range on the wrong side, so the first reading replaces them.
  float low = 100, high = -100;
  for (int i = 0; i < 60 * 4; ++i) {
    h.step();
    float r = h.object("Play").transform().localRotation();
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_NEAR(high, 5, 0.01);
  EXPECT_NEAR(low, -5, 0.3);
}

TEST(LoopingEffectsTest, ACloudCrossesAndStartsOverFromItsInitialPoint) {
  Harness h;
  h.addObjects(std::string_view(ambientScene(R"({"name": "Cloud", "size": [200, 100],
      "CloudEffect": {"initialx": 9, "initialy": 3, "finalx": -9, "finaly": 3, "time": 2}})")));
  h.step();
  h.advance(1);
  EXPECT_NEAR(h.object("Cloud").transform().position().x, -4.5, 0.2) << "from the scene position (0, 0) towards -9";
  // A full crossing is 18 units in 2 s, or 9 a second. About 0.07 s into the second crossing the
  // cloud is near 8.4, and one second later near -0.6, which is within the tolerance of 1 around
  // the middle.
  h.advance(1.05f);
  engine::Vec3 p = h.object("Cloud").transform().position();
  EXPECT_GT(p.x, 8.0f) << "back at the start, on its way again";
  // The first crossing climbs from y 0 to 3. Later ones begin and end at 3, so the height no
  // longer changes.
  EXPECT_NEAR(p.y, 3, 0.05);
  h.advance(1);
  EXPECT_NEAR(h.object("Cloud").transform().position().x, 0, 1) << "halfway across again";
}

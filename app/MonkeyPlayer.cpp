#include "app/MonkeyPlayer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScrollRect.h"

namespace app {

namespace {

constexpr size_t kErrorsShown = 20;
// Half the visible room in world units: the 1920 × 1080 canvas around the camera.
constexpr float kRoomHalfWidth = engine::kCanvasWidth / 2.0f / engine::kUiUnitsPerWorldUnit;
constexpr float kRoomHalfHeight = engine::kCanvasHeight / 2.0f / engine::kUiUnitsPerWorldUnit;
// A body may poke this far out (its centre at an edge) before it counts as lost.
constexpr float kEdgeSlack = 0.5f;
constexpr long long kLookEveryFrames = 30;
// A thing thrown high or carried off comes back within a second; one outside for this many
// looks in a row (two seconds) when the child leaves the scene, or at the end of the run,
// stays lost. One that comes back before then (a character a ride brings back) is not.
constexpr int kLooksToBeLost = 4;

}  // namespace

MonkeyPlayer::MonkeyPlayer(engine::World& world, long long events, uint64_t seed)
    : world_(world), events_(events), rng_(seed) {
  // The sink holds this object's address, so the destructor has to clear it before the object
  // goes.
  engine::logging::setSink([this](const engine::LogLine& line) {
    if (line.level != engine::LogLevel::Error) return;
    ++errors_;
    if (firstErrors_.size() < kErrorsShown)
      firstErrors_.push_back("[" + std::to_string(line.gameSeconds) + "] " + line.text);
  });
}

MonkeyPlayer::~MonkeyPlayer() { engine::logging::setSink(nullptr); }

// Mostly on the screen; a quarter in the side bars and beyond, now and then absurdly far.
engine::Vec2 MonkeyPlayer::randomPoint() {
  auto& in = engine::input();
  float w = float(in.screenWidth()), h = float(in.screenHeight());
  std::uniform_real_distribution<float> unit(0, 1);
  float roll = unit(rng_);
  // 75% fall on the screen, 22% between -1 and 2 screen sizes on each axis (-1920 to 3840 at a
  // width of 1920) and 3% up to ten million pixels away. Braces evaluate left to right, so x is
  // drawn before y and a seed repeats its points.
  if (roll < 0.75f) return {unit(rng_) * w, unit(rng_) * h};
  if (roll < 0.97f) return {(unit(rng_) * 3 - 1) * w, (unit(rng_) * 3 - 1) * h};
  return {(unit(rng_) * 2 - 1) * 1e7f, (unit(rng_) * 2 - 1) * 1e7f};
}

void MonkeyPlayer::startGesture() {
  auto& in = engine::input();
  std::uniform_int_distribution<int> kind(0, 99), frames(1, 40);
  int k = kind(rng_);
  // Of the 100 rolls, 0 to 1 press Escape, 2 to 44 tap and 45 to 99 drag for 1 to 40 moves. Escape
  // leaves nothing held, so the next frame can start a new gesture.
  if (k < 2) {
    in.keyDown(engine::Key::Escape);
    in.keyUp(engine::Key::Escape);
    ++sent_;
    return;
  }
  last_ = randomPoint();
  in.pointerDown(0, last_);
  ++sent_;
  if (k < 45) releaseNext_ = true;  // a tap
  else dragFramesLeft_ = frames(rng_);
}

void MonkeyPlayer::beforeFrame() {
  if (done()) return;
  auto& in = engine::input();
  // The release goes first, so one press ends before another starts. A drag of 3 takes five
  // frames: the press, three moves and the release.
  if (releaseNext_) {
    releaseNext_ = false;
    in.pointerUp(0, last_);
    ++sent_;
    return;
  }
  if (dragFramesLeft_ > 0) {
    std::uniform_real_distribution<float> step(-120, 120);
    std::uniform_int_distribution<int> jump(0, 19);
    last_ = jump(rng_) == 0 ? randomPoint() : engine::Vec2{last_.x + step(rng_), last_.y + step(rng_)};
    in.pointerMove(0, last_);
    ++sent_;
    if (--dragFramesLeft_ == 0) releaseNext_ = true;
    return;
  }
  startGesture();
}

void MonkeyPlayer::afterFrame() {
  scenes_.insert(world_.sceneName());
  if (world_.sceneName() != visitScene_) endVisit();
  // Looked at while no finger is down, so a thing carried off the edge is not counted.
  if (++frames_ % kLookEveryFrames != 0 || dragFramesLeft_ > 0 || releaseNext_) return;
  std::map<std::string, Outside> stillOut;
  for (auto& [path, where] : lostThings()) stillOut[path] = {outFor_[path].looks + 1, where};
  outFor_ = std::move(stillOut);
}

void MonkeyPlayer::endVisit() {
  for (const auto& [path, out] : outFor_)
    if (out.looks >= kLooksToBeLost) lost_.emplace(path, out.where);
  outFor_.clear();
  visitScene_ = world_.sceneName();
}

// Reopened as a fresh start would: what the last run kept across its scenes goes with it,
// or every restart would add another copy of each.
void MonkeyPlayer::gameClosed() {
  endVisit();
  ++restarts_;
  world_.cancelQuit();
  for (engine::GameObject* root : world_.roots())
    if (root->persistent()) world_.destroy(root);
  world_.loadScene(0);
}

std::vector<std::pair<std::string, std::string>> MonkeyPlayer::lostThings() const {
  std::vector<std::pair<std::string, std::string>> lost;
  const engine::Camera* camera = engine::Camera::main();
  engine::Vec3 centre = camera ? camera->transform().position() : engine::Vec3{};
  for (auto* body : world_.findObjectsOfType<engine::Rigidbody2D>()) {
    if (body->gameObject().getComponentInParent<engine::ScrollRect>()) continue;  // scrolled, not lost
    engine::Vec3 p = body->transform().position();
    // Tests the body's position, not its outline. A NaN coordinate fails the comparison and so
    // counts as lost.
    bool inRoom = std::abs(p.x - centre.x) <= kRoomHalfWidth + kEdgeSlack &&
                  std::abs(p.y - centre.y) <= kRoomHalfHeight + kEdgeSlack;
    if (!inRoom)
      lost.emplace_back(world_.sceneName() + ": " + body->gameObject().path(),
                        "at " + std::to_string(p.x) + ", " + std::to_string(p.y));
  }
  return lost;
}

int MonkeyPlayer::report() {
  endVisit();
  const auto& lost = lost_;
  std::printf("monkey: %lld events, %zu scenes visited, %d restarts, %lld errors, %zu lost things\n", sent_,
              scenes_.size(), restarts_, errors_, lost.size());
  for (const std::string& s : scenes_) std::printf("  visited %s\n", s.c_str());
  for (const std::string& e : firstErrors_) std::printf("  error %s\n", e.c_str());
  for (const auto& [path, where] : lost) std::printf("  lost %s %s\n", path.c_str(), where.c_str());
  std::fflush(stdout);
  return errors_ == 0 && lost.empty() ? 0 : 1;
}

}  // namespace app

/*
 * Runs a World inside a temporary data folder with the platform services replaced by doubles, and
 * drives it frame by frame. Setup puts the folder, preferences, doubles and settings in place
 * before the World is built, and teardown removes the World first. Input goes through the touch
 * methods, which turn a canvas or world point into a screen pixel, remember it per finger, feed
 * the event and step one frame. Those services are process-wide, so two harnesses alive at once
 * would replace each other's.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/Network.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Outside.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"
#include "engine/render/Letterbox.h"
#include "engine/testing/FakeAnalytics.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/FakeNetwork.h"
#include "engine/testing/FakeNotifications.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/FakeRemoteSettings.h"
#include "engine/ui/Camera.h"

namespace engine::testing {

namespace {

std::filesystem::path makeDataDir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart and the counter separates harnesses within
  // one process. A folder left by an earlier process with the same id is emptied first.
  auto dir = std::filesystem::temp_directory_path() /
             ("tovendale-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Hands ownership to the install function and returns a plain pointer for the test to use. The
// pointer is taken before the move, which leaves the unique_ptr empty, and is good only while that
// double stays installed.
template <class Fake, class Install>
Fake* installFake(Install install) {
  auto fake = std::make_unique<Fake>();
  Fake* raw = fake.get();
  install(std::move(fake));
  return raw;
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)), dataDir_(makeDataDir()) {
  // Tests never open a window or a sound device, whatever the shell exports.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The log outlives a harness, so lines from an earlier one would otherwise show up in errors().
  logging::clear();
  setDataFolder(dataDir_);
  openPreferences(dataDir_);
  installPlatformDoubles();
  makeWorld();
}

// Used by both the constructor and restart(), so a restarted world gets the same seed, content
// folder and screen size.
void Harness::makeWorld() {
  WorldConfig config;
  config.contentDir = options_.contentDir;
  config.seed = options_.seed;
  config.headless = true;
  config.backgroundLoads = options_.backgroundLoads;
  world_ = std::make_unique<World>(config);
  input().setScreenSize(options_.screenWidth, options_.screenHeight);
}

void Harness::restart() {
  // Destroys the old World before the new one is constructed; assigning over it in makeWorld()
  // alone would have both alive for a moment.
  world_.reset();
  makeWorld();
}

void Harness::installPlatformDoubles() {
  http_ = installFake<FakeHttp>(installHttp);
  analytics_ = installFake<FakeAnalytics>(installAnalytics);
  remote_ = installFake<FakeRemoteSettings>(installRemoteSettings);
  notifications_ = installFake<FakeNotifications>(installNotifications);
  network_ = installFake<FakeNetwork>(installNetwork);
  outside_ = installFake<FakeOutside>(installOutside);
  // The game's own settings, with the parental gate passed and internet use allowed by
  // default (the doubles answer, nothing leaves the machine): tests of the gate and of the
  // internet switch set them back.
  auto content =
      options_.contentDir.empty() ? std::filesystem::path(TOVENDALE_SOURCE_DIR) / "content" : options_.contentDir;
  // A content folder without settings.json, such as a small fixture folder, starts from default
  // Settings. The three overrides below apply in either case.
  if (std::filesystem::exists(content / "settings.json")) loadSettings(content);
  else installSettings(Settings{});
  settings().set("parentalGate", "false");
  settings().set("sandboxed", "true");
  settings().set("useInternet", "true");
}

Harness::~Harness() {
  // Goes first, so whatever runs while the world is torn down still finds the doubles, preferences
  // and data folder.
  world_.reset();
  // The unary plus turns each lambda into a plain function pointer; without it the list would have
  // no single element type.
  for (auto* install :
       {+[] { installHttp(nullptr); }, +[] { installAnalytics(nullptr); }, +[] { installRemoteSettings(nullptr); },
        +[] { installNotifications(nullptr); }, +[] { installNetwork(nullptr); }, +[] { installOutside(nullptr); }})
    install();
  setWallClock(nullptr);
  closePreferences();
  setDataFolder({});
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dataDir_, ignored);
}

void Harness::loadScene(std::string_view name) {
  world_->loadSceneNow(name);
  step();
}

// Runs no frame itself, unlike loadScene(); call step() to let the new objects run.
void Harness::addObjects(const Json& sceneJson) {
  auto errors = world_->addObjects(sceneJson);
  if (errors.empty()) return;
  std::string all;
  for (auto& e : errors) all += e + "\n";
  throw std::runtime_error("fixture does not load:\n" + all);
}

void Harness::addObjects(std::string_view sceneJsonText) {
  std::string error;
  std::optional<Json> json = parseContentJson(sceneJsonText, "fixture", error);
  if (!json) throw std::runtime_error(error);
  addObjects(*json);
}

GameObject& Harness::object(std::string_view pathOrName) const {
  // Paths are tried over all objects before names, so "Boy" finds a root object with that path
  // even if "Canvas/Boy" is listed earlier. Among equal matches the first listed wins, and objects
  // waiting to be destroyed are skipped.
  for (GameObject* go : world_->objects()) {
    if (go->destroyRequested()) continue;
    if (go->path() == pathOrName) return *go;
  }
  for (GameObject* go : world_->objects()) {
    if (go->destroyRequested()) continue;
    if (go->name == pathOrName) return *go;
  }
  throw std::runtime_error("no object '" + std::string(pathOrName) + "'");
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->frame(options_.frameSeconds);
}

void Harness::advance(float seconds) {
  // The small subtraction absorbs float error: a quotient of 6.00001 gives 6 frames, not 7, while
  // 6.6 still rounds up to 7. Negative times run no frames.
  int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-4f));
  step(std::max(frames, 0));
}

bool Harness::stepUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before each frame, so one that already holds runs none. The check
  // after the loop covers the last frame.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

Vec2 Harness::screenOf(Vec2 canvasPixel) const {
  Letterbox lb = Letterbox::fit(options_.screenWidth, options_.screenHeight);
  return {lb.toOutputX(canvasPixel.x), lb.toOutputY(canvasPixel.y)};
}

Vec2 Harness::screenOfWorld(Vec2 worldPoint) const {
  Camera* camera = Camera::main();
  if (!camera) throw std::runtime_error("the scene has no object tagged MainCamera");
  return camera->worldToScreen(worldPoint, options_.screenWidth, options_.screenHeight);
}

void Harness::press(Vec2 canvasPixel) { touchDown(0, canvasPixel); }
void Harness::move(Vec2 canvasPixel) { touchMove(0, canvasPixel); }
void Harness::release() { touchUp(0); }

void Harness::tap(Vec2 canvasPixel) {
  press(canvasPixel);
  release();
}

void Harness::pressWorld(Vec2 worldPoint) { touchDownWorld(0, worldPoint); }
void Harness::moveWorld(Vec2 worldPoint) { touchMoveWorld(0, worldPoint); }

void Harness::tapWorld(Vec2 worldPoint) {
  pressWorld(worldPoint);
  release();
}

void Harness::tapObject(std::string_view pathOrName) {
  GameObject& go = object(pathOrName);
  if (!go.activeInHierarchy()) throw std::runtime_error("object '" + go.path() + "' is not active");
  // Read once, before the press frame; the release reuses the pressed pixel, so an object that
  // moves in between does not shift the tap.
  Vec3 p = go.transform().position();
  tapWorld({p.x, p.y});
}

void Harness::touchDown(int finger, Vec2 canvasPixel) {
  lastScreen_[finger] = screenOf(canvasPixel);
  input().pointerDown(finger, lastScreen_[finger]);
  step();
}

void Harness::touchMove(int finger, Vec2 canvasPixel) {
  lastScreen_[finger] = screenOf(canvasPixel);
  input().pointerMove(finger, lastScreen_[finger]);
  step();
}

void Harness::touchUp(int finger) {
  // Lifts at the stored screen pixel, not the world point, so a camera that moved since the last
  // touch does not change it.
  input().pointerUp(finger, lastScreen_[finger]);
  step();
}

void Harness::touchDownWorld(int finger, Vec2 worldPoint) {
  lastScreen_[finger] = screenOfWorld(worldPoint);
  input().pointerDown(finger, lastScreen_[finger]);
  step();
}

void Harness::touchMoveWorld(int finger, Vec2 worldPoint) {
  lastScreen_[finger] = screenOfWorld(worldPoint);
  input().pointerMove(finger, lastScreen_[finger]);
  step();
}

void Harness::key(Key k) {
  input().keyDown(k);
  // The frame between down and up lets the world see the key held.
  step();
  input().keyUp(k);
  step();
}

PreferenceStore& Harness::prefs() const { return engine::prefs(); }

std::vector<std::string> Harness::playedClips() const { return world_->system<AudioSystem>()->playedClips(); }

std::vector<std::string> Harness::errors() const {
  std::vector<std::string> out;
  for (const LogLine& line : logging::lines())
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

}  // namespace engine::testing

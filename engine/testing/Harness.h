// Harness — a headless world for tests: load a scene or an in-code fixture, step frames
// with a fixed delta, drive the pointer and keys, and read back logs, preferences and files.
//
// Points on the canvas are canvas pixels of the 1920 × 1080 reference canvas (origin
// top-left, y down), which is also the headless screen. Each pointer call feeds its event
// and runs one frame, so the press, move or release has been seen when it returns.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
class PreferenceStore;
}

namespace engine::testing {

class FakeHttp;
class FakeAnalytics;
class FakeRemoteSettings;
class FakeNotifications;
class FakeNetwork;
class FakeOutside;

struct HarnessOptions {
  uint64_t seed = 1;
  float frameSeconds = 1.0f / 60;    // fixed frame time
  std::filesystem::path contentDir;  // empty: the game's content folder
  int screenWidth = kCanvasWidth;    // pixels
  int screenHeight = kCanvasHeight;
  bool backgroundLoads = true;  // off: scene loads finish on their first poll (replayable runs)
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  World& world() { return *world_; }
  // A fresh run on the same data folder, settings and doubles: a new World, so nothing the
  // last one kept for its run (objects, run-wide state) is left.
  void restart();

  // Replaces the scene now and runs one frame, so awake, onEnable and start have run.
  void loadScene(std::string_view name);
  // Adds the objects of a scene description (see engine/core/Scene.cpp) to the current
  // scene; throws std::runtime_error with the loader's messages when it does not load.
  void addObjects(const Json& sceneJson);
  void addObjects(std::string_view sceneJsonText);
  void addObjects(const char* sceneJsonText) { addObjects(std::string_view(sceneJsonText)); }

  // The object at a path of names ("Canvas/Panel/Boy") or with that name; throws when none.
  GameObject& object(std::string_view pathOrName) const;
  // The first component of type T on that object; throws when it has none.
  template <class T>
  T& component(std::string_view pathOrName) const;

  // Runs `frames` frames of the fixed frame time.
  void step(int frames = 1);
  // Runs whole frames until at least `seconds` of game time have passed.
  void advance(float seconds);
  // Runs frames until `done` holds, pausing a millisecond of real time between them so
  // that work on other threads (background scene loads) can finish; false after `maxFrames`.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 10000);

  // --- Pointer and keys -------------------------------------------------------------
  void press(Vec2 canvasPixel);
  void move(Vec2 canvasPixel);
  void release();
  // Press, one frame, release.
  void tap(Vec2 canvasPixel);
  void pressWorld(Vec2 worldPoint);
  void moveWorld(Vec2 worldPoint);
  void tapWorld(Vec2 worldPoint);
  // Taps the centre of the named active object (its world position, through the camera).
  void tapObject(std::string_view pathOrName);
  // Further fingers, for multi-touch: `finger` is the pointer id (0 is the one above);
  // each lifts where it last was.
  void touchDown(int finger, Vec2 canvasPixel);
  void touchMove(int finger, Vec2 canvasPixel);
  void touchUp(int finger);
  void touchDownWorld(int finger, Vec2 worldPoint);
  void touchMoveWorld(int finger, Vec2 worldPoint);
  // Presses and releases a key over two frames.
  void key(Key k);

  // Screen pixel of a canvas pixel and of a world point, for the current screen size.
  Vec2 screenOf(Vec2 canvasPixel) const;
  Vec2 screenOfWorld(Vec2 worldPoint) const;

  // --- Platform doubles (installed for the harness's life; the real ones afterwards) ---
  FakeHttp& http() const { return *http_; }
  FakeAnalytics& analytics() const { return *analytics_; }
  FakeRemoteSettings& remoteSettings() const { return *remote_; }
  FakeNotifications& notifications() const { return *notifications_; }
  FakeNetwork& network() const { return *network_; }
  FakeOutside& outside() const { return *outside_; }

  // --- Reading back -----------------------------------------------------------------
  const std::filesystem::path& dataDir() const { return dataDir_; }
  PreferenceStore& prefs() const;
  // The error lines logged since the harness started (or since clearLog()).
  std::vector<std::string> errors() const;
  // Clip names played so far, oldest first.
  std::vector<std::string> playedClips() const;
  bool logged(std::string_view needle) const { return logging::contains(needle); }
  void clearLog() { logging::clear(); }

 private:
  void installPlatformDoubles();
  void makeWorld();

  HarnessOptions options_;
  std::filesystem::path dataDir_;
  std::unique_ptr<World> world_;
  std::map<int, Vec2> lastScreen_;  // by pointer id
  FakeHttp* http_ = nullptr;
  FakeAnalytics* analytics_ = nullptr;
  FakeRemoteSettings* remote_ = nullptr;
  FakeNotifications* notifications_ = nullptr;
  FakeNetwork* network_ = nullptr;
  FakeOutside* outside_ = nullptr;
};

template <class T>
T& Harness::component(std::string_view pathOrName) const {
  GameObject& go = object(pathOrName);
  T* c = go.getComponent<T>();
  if (!c) throw std::runtime_error("object '" + go.path() + "' has no such component");
  return *c;
}

}  // namespace engine::testing

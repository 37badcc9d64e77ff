#include "app/Runner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/MonkeyPlayer.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/CanvasSize.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Dump.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Http.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"
#include "services/ReminderSettings.h"

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFallbackFramesPerSecond = 60;  // when the display does not say its rate

void installTracePrinter(engine::LogLevel lowest) {
  engine::logging::setSink([lowest](const engine::LogLine& line) {
    if (line.level < lowest) return;
    const char* kind = line.level == engine::LogLevel::Error     ? "error: "
                       : line.level == engine::LogLevel::Warning ? "warning: "
                                                                 : "";
    std::printf("[%9.3f] %s%s\n", line.gameSeconds, kind, line.text.c_str());
    std::fflush(stdout);
  });
}

std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string wallClockText() { return engine::utcText(std::chrono::system_clock::now()); }

// Errors and warnings are never silent: one line each on stderr and in the data folder's
// log, which a parent can send along when something went wrong.
void installErrorOutputs() {
  static engine::LogFile file(engine::dataFolder() / "tovendale.log");
  engine::logging::setErrorOutput([](const engine::LogLine& line) {
    const char* kind = line.level == engine::LogLevel::Error ? "error" : "warning";
    std::string text = oneLine(line.text);
    std::fprintf(stderr, "tovendale: %s: %s\n", kind, text.c_str());
    char stamp[24];
    std::snprintf(stamp, sizeof stamp, " [%.3f] ", line.gameSeconds);
    file.append(wallClockText() + stamp + kind + ": " + text);
  });
}

// The start scene's name: a build index, or a name of the build list with or without its
// index prefix ("3.WashRoom", "WashRoom", "washroom"); none when nothing matches.
// The build list, then the scenes that open only by name (the loading screens of the places,
// the dressing-up corner): a direct start may begin on any of them.
std::vector<std::string> sceneNames(const engine::World& world) {
  std::vector<std::string> names = world.buildList();
  std::vector<std::string> byName;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(world.contentDir() / "scenes", ec)) {
    if (entry.path().extension() != ".json" || entry.path().stem() == "index") continue;
    std::string name = entry.path().stem().string();
    if (std::find(names.begin(), names.end(), name) == names.end()) byName.push_back(name);
  }
  std::sort(byName.begin(), byName.end());
  names.insert(names.end(), byName.begin(), byName.end());
  return names;
}

std::optional<std::string> startScene(const Options& o, const engine::World& world) {
  const auto& list = world.buildList();
  if (o.scene.empty()) return list.empty() ? std::nullopt : std::optional(list.front());
  int index = 0;
  auto [end, ec] = std::from_chars(o.scene.data(), o.scene.data() + o.scene.size(), index);
  if (ec == std::errc() && end == o.scene.data() + o.scene.size()) return world.sceneNameOf(index);
  auto same = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (const std::string& name : sceneNames(world)) {
    size_t dot = name.find('.');
    std::string_view bare = dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
    if (same(name, o.scene) || same(bare, o.scene)) return name;
  }
  return std::nullopt;
}

std::string sceneList(const engine::World& world) {
  std::string text;
  for (const std::string& name : sceneNames(world)) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A start on a later scene first runs one frame of the first scene, undrawn, so that what it
// creates for the whole run (the hub, the music, the overlays, the back key, the
// achievements) is there and the scene plays as it does after the splash.
void createRunObjects(engine::World& world) {
  world.loadSceneNow(world.buildList().front());
  world.frame(kFrameSeconds);
}

// Why the data folder or the dump's folder cannot be used, or "" when they can: said before
// the run starts, not found out at its end.
std::string unusableFolders(const Options& o) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!o.dataDir.empty()) {
    fs::create_directories(o.dataDir, ec);
    if (ec || !fs::is_directory(o.dataDir))
      return "--data " + o.dataDir + ": cannot be used as the data folder" + (ec ? " (" + ec.message() + ")" : "");
  }
  if (!o.dumpFile.empty()) {
    fs::path parent = fs::absolute(o.dumpFile, ec).parent_path();
    if (fs::is_directory(o.dumpFile, ec) || !fs::is_directory(parent, ec))
      return "--dump " + o.dumpFile + ": no folder to write the dump in";
  }
  return "";
}

bool writeDump(const engine::World& world, const std::string& file) {
  std::ofstream out(file);
  out << engine::dumpWorld(world).dump(2) << "\n";
  if (out) return true;
  std::fprintf(stderr, "tovendale: cannot write the dump to %s\n", file.c_str());
  return false;
}

class SceneTracer {
 public:
  explicit SceneTracer(bool on) : on_(on) {}
  void afterFrame(const engine::World& world) {
    if (!on_ || world.sceneName() == shown_) return;
    shown_ = world.sceneName();
    std::printf("[%9.3f] scene %s\n", world.time().time, shown_.c_str());
    std::fflush(stdout);
  }

 private:
  bool on_;
  std::string shown_;
};

std::optional<engine::Key> keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::Key::Escape;
    case SDLK_F11: return engine::Key::F11;
    case SDLK_SPACE: return engine::Key::Space;
    case SDLK_RETURN: return engine::Key::Enter;
    default: return std::nullopt;
  }
}

// A touch screen's fingers as the small pointer ids of the input: 0 is the mouse, each finger
// takes the lowest free id from 1 while it is down. SDL's own finger ids are large and
// differ between devices, so two screens (or two touches of one) never share an id.
class FingerIds {
 public:
  int down(SDL_TouchID touch, SDL_FingerID finger) {
    if (int id = find(touch, finger); id > 0) return id;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({touch, finger, id});
    return id;
  }
  int find(SDL_TouchID touch, SDL_FingerID finger) const {
    for (const Finger& f : fingers_)
      if (f.touch == touch && f.finger == finger) return f.id;
    return 0;
  }
  void up(SDL_TouchID touch, SDL_FingerID finger) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
  }

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
  };
  std::vector<Finger> fingers_;
};

// Feeds one SDL event to the input; false when the window was closed.
bool handleEvent(const SDL_Event& e, SDL_Window* window, FingerIds& fingers) {
  auto& in = engine::input();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        in.pointerDown(0, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        in.pointerUp(0, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) in.pointerMove(0, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = e.tfinger;
      engine::Vec2 p{f.x * in.screenWidth(), f.y * in.screenHeight()};
      if (e.type == SDL_FINGERDOWN) {
        in.pointerDown(fingers.down(f.touchId, f.fingerId), p);
      } else if (int id = fingers.find(f.touchId, f.fingerId); id > 0 && e.type == SDL_FINGERUP) {
        in.pointerUp(id, p);
        fingers.up(f.touchId, f.fingerId);
      } else if (id > 0) {
        in.pointerMove(id, p);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11) {
        bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      if (auto k = keyOf(e.key.keysym.sym)) in.keyDown(*k);
      break;
    case SDL_KEYUP:
      if (auto k = keyOf(e.key.keysym.sym)) in.keyUp(*k);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.setScreenSize(e.window.data1, e.window.data2);
      break;
    default: break;
  }
  return true;
}

// Fixed 60 frames per second as fast as the machine allows.
void runHeadless(engine::World& world, const Options& o, ScriptPlayer* script, MonkeyPlayer* monkey,
                 SceneTracer& tracer) {
  auto limit = o.seconds ? static_cast<long long>(*o.seconds / kFrameSeconds + 0.5) : -1;
  for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
    if (script) script->beforeFrame();
    if (monkey) monkey->beforeFrame();
    world.frame(kFrameSeconds);
    engine::retryWaitingPreferences();
    if (script) script->afterFrame();
    if (monkey) monkey->afterFrame();
    if (monkey && monkey->done()) return;
    if (monkey && world.quitRequested()) monkey->gameClosed();
    tracer.afterFrame(world);
    if (world.quitRequested() || (script && script->finished())) return;
    if (script && script->done() && !o.seconds) return;
  }
}

// The display's refresh rate, or 60 frames per second when it does not say.
int framesPerSecond(SDL_Window* window) {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
    return kFallbackFramesPerSecond;
  return mode.refresh_rate;
}

// SDL falls back to these drivers when there is no display; a window on them is never seen.
bool showsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the child can see and use the window: a minimised or hidden one is not drawn at
// all and an unfocused one only a few times a second; both are quiet until the child is back.
class Attention {
 public:
  void see(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: shown_ = false; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED: shown_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
      default: break;
    }
  }
  bool shown() const { return shown_; }
  bool away() const { return !shown_ || !focused_; }

 private:
  bool shown_ = true, focused_ = true;
};

// What a run needs from frame to frame. In a web page the frames go on after run() returns,
// so it lives on the heap and is handed to the browser's loop.
struct Session {
  Options options;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<ScriptPlayer> player;
  std::unique_ptr<MonkeyPlayer> monkey;
  SceneTracer tracer{false};
  Attention attention;
  FingerIds fingers;
  bool quiet = false;  // sound paused while the child is away
};

// One window frame of `seconds` of real time, and how soon the next one is wanted.
engine::FramePace windowFrame(Session& s, float seconds) {
  engine::World& world = *s.world;
  if (world.quitRequested() || (s.player && s.player->finished())) return engine::FramePace::Stop;
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    s.attention.see(e);
    // Only an opened device is reported removed: ours (a sound server restarting, say).
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture) world.system<engine::AudioSystem>()->deviceLost();
    if (e.type == SDL_AUDIODEVICEADDED && !e.adevice.iscapture) world.system<engine::AudioSystem>()->deviceAdded();
    open = handleEvent(e, s.renderer->window(), s.fingers) && open;
  }
  if (!open) return engine::FramePace::Stop;
  bool away = s.attention.away();
  if (away != s.quiet) world.system<engine::AudioSystem>()->pause(s.quiet = away);
  if (!s.attention.shown()) return engine::FramePace::Asleep;
  if (s.player) s.player->beforeFrame();
  world.frame(seconds);
  engine::retryWaitingPreferences();
  if (s.player) s.player->afterFrame();
  s.tracer.afterFrame(world);
  if (s.options.seconds && world.time().time >= *s.options.seconds) return engine::FramePace::Stop;
  return s.quiet ? engine::FramePace::Slow : engine::FramePace::Full;
}

// Real time in a window; the frame time is measured, not fixed.
engine::LoopEnd runWindow(Session& s) {
  int w = 0, h = 0;
  SDL_GetWindowSize(s.renderer->window(), &w, &h);
  engine::input().setScreenSize(w, h);
  return engine::runFrameLoop([&s](float seconds) { return windowFrame(s, seconds); },
                              framesPerSecond(s.renderer->window()));
}

// content/settings.json, the environment, then the command line; why a --set cannot be
// applied, or "" (a typo must not quietly run the game with the setting it meant to change).
std::string applySettings(const Options& o) {
  engine::loadSettings(engine::currentContentDir());
  for (const std::string& kv : o.settings) {
    if (std::string why = engine::settings().refusal(kv); !why.empty()) return "--set " + kv + ": " + why;
    engine::settings().apply(kv);
  }
  engine::setLoopbackOnly(engine::settings().flag("sandboxed"));
  return "";
}

int deliverReminders() {
  if (!ReminderSettings::isOn()) {
    std::printf("tovendale: reminders are switched off in the parents' corner\n");
    return 0;
  }
  switch (engine::notifications().deliverDue(engine::unixMilliseconds(engine::wallNow()))) {
    case engine::Delivery::Shown: std::printf("tovendale: 1 reminder delivered\n"); return 0;
    case engine::Delivery::NothingDue: std::printf("tovendale: no reminder is due\n"); return 0;
    case engine::Delivery::GameRunning:
      std::printf("tovendale: the game is running; no reminder while a child plays\n");
      return 0;
    case engine::Delivery::CouldNotShow: break;
  }
  // Failing makes the timer's unit report it; the reminder stays due for the next run.
  std::fprintf(stderr,
               "tovendale: a reminder is due but no notification could be shown (no notification service "
               "on this session's D-Bus?); it stays due\n");
  return 1;
}

}  // namespace

const char* versionText() { return "0.1.0"; }

int run(const Options& o) {
  ParsedScript script;
  if (!o.scriptFile.empty()) {
    script = readScript(o.scriptFile);
    if (!script.error.empty()) {
      std::fprintf(stderr, "tovendale: %s\n", script.error.c_str());
      return 2;
    }
  }
  if (auto problem = unusableFolders(o); !problem.empty()) {
    std::fprintf(stderr, "tovendale: %s\n", problem.c_str());
    return 2;
  }
  if (!o.dataDir.empty()) engine::setDataFolder(o.dataDir);
  installErrorOutputs();
  if (o.trace) installTracePrinter(o.traceLevel);
  if (std::string why = applySettings(o); !why.empty()) {
    std::fprintf(stderr, "tovendale: %s\n", why.c_str());
    return 2;
  }
  if (o.deliverReminders) return deliverReminders();

  auto session = std::make_unique<Session>();
  session->options = o;
  auto& renderer = session->renderer;
  if (!o.headless) {
    const engine::WindowSize size = engine::firstWindowSize();
    renderer = engine::Renderer::createWindow("Tovendale", size.width, size.height);
    if (!renderer) {
      std::fprintf(stderr, "tovendale: cannot open a window (%s); --headless runs without one\n", SDL_GetError());
      return 1;
    }
    // A driver named in the environment is the user's choice; one SDL fell back to is not.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!std::getenv("SDL_VIDEODRIVER") && showsNothing(driver)) {
      std::fprintf(stderr,
                   "tovendale: cannot open a window (no display: the '%s' video driver shows nothing); "
                   "--headless runs without one\n",
                   driver);
      return 1;
    }
  }
  bool headless = o.headless;
  if (headless && (ScriptPlayer::needsRenderer(script)))
    renderer = engine::Renderer::createHeadless(engine::kCanvasWidth, engine::kCanvasHeight);

  engine::WorldConfig config;
  config.seed = o.seedGiven ? o.seed : static_cast<uint64_t>(std::time(nullptr));
  config.headless = headless;
  // Headless runs replay the same frames for the same seed: a scene load finishes on its
  // first poll instead of racing the frames on another thread.
  config.backgroundLoads = !headless && engine::backgroundThreadsAvailable();
  session->world = std::make_unique<engine::World>(config);
  engine::World& world = *session->world;
  engine::log("content: " + world.contentDir().string());
  // Chosen before the first scene, so that the first frame already speaks the child's language.
  world.translation().setLanguage(engine::startLanguage());
  engine::log("language: " + world.translation().language());
  auto start = startScene(o, world);
  if (!start) {
    std::fprintf(stderr, "tovendale: --scene %s: no such scene; the scenes are %s\n", o.scene.c_str(),
                 sceneList(world).c_str());
    return 2;
  }
  if (o.trace) engine::tracePlayedSounds(world);
  engine::remoteSettings().refresh();
  try {
    if (*start != world.buildList().front()) createRunObjects(world);
    if (renderer) world.system<engine::RenderSystem>()->attach(renderer.get());
    // Headless frames are drawn only for the script's screenshots (and the game's own).
    if (renderer && headless) world.system<engine::RenderSystem>()->setDrawEveryFrame(false);
    world.loadSceneNow(*start);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tovendale: %s\n", e.what());
    return 1;
  }

  // Every run is a play: reminders count from it, and none is shown while it lasts.
  auto playedNow = [] { engine::notifications().recordPlay(engine::unixMilliseconds(engine::wallNow())); };
  playedNow();

  auto& player = session->player;
  if (!o.scriptFile.empty()) player = std::make_unique<ScriptPlayer>(script, world);
  session->tracer = SceneTracer(o.trace);
  auto& monkey = session->monkey;
  if (o.monkeyEvents > 0) monkey = std::make_unique<MonkeyPlayer>(world, o.monkeyEvents, config.seed);
  if (headless) {
    runHeadless(world, o, player.get(), monkey.get(), session->tracer);
  } else if (runWindow(*session) == engine::LoopEnd::Continues) {
    static_cast<void>(session.release());  // the browser's frames own it now, for as long as the page is open
    return 0;
  }

  playedNow();
  if (!o.dumpFile.empty() && !writeDump(world, o.dumpFile)) return 1;
  if (player && player->failedWrites() > 0) return 1;
  return monkey ? monkey->report() : 0;
}

}  // namespace app

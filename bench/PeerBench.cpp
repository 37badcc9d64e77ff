// Our washroom against Godot 3 doing the same work (bench/peers/godot): the bench writes
// what the loaded washroom holds (every object's place and size, its pictures, bodies,
// boxes, per-frame scripts, buttons, sounds and running tweens) and the drag it replays;
// the peer builds the same scene from that and replays the same drag. Both sides are timed
// as CPU per frame after the start-up transient, idle and dragging apart, in alternated
// rounds; the figures are medians. Skipped when godot3-server is missing (scripts/bench
// installs it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "characters/WendlowCharacters.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;
using engine::bench::figure;

constexpr const char* kScene = "3.WashRoom";
// Bodies woken at load settle within the first few hundred frames on both sides.
constexpr int kWarmFrames = 600;
constexpr int kTimedFrames = 6000;
constexpr int kRounds = 5;
constexpr int kFramesPerMove = 3;
constexpr float kFrameSeconds = 1.0f / 60;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

engine::Json xy(engine::Vec2 v) { return engine::Json::array({v.x, v.y}); }
engine::Json xy(engine::Vec3 v) { return engine::Json::array({v.x, v.y}); }

engine::Vec2 screenOf(const engine::GameObject& object) {
  const engine::Camera* camera = engine::Camera::main();
  engine::Vec3 p = object.transform().position();
  auto& in = engine::input();
  return camera ? camera->worldToScreen({p.x, p.y}, in.screenWidth(), in.screenHeight()) : engine::Vec2{};
}

// One object as the peer rebuilds it: its place in world units, its rectangle on screen,
// and what it carries.
engine::Json describe(const engine::GameObject& go, const std::vector<const engine::GameObject*>& order) {
  const engine::Transform& t = go.transform();
  engine::Json node = {{"name", go.name}, {"active", go.activeSelf()}, {"pos", xy(t.position())}, {"parent", -1}};
  if (const engine::Transform* parent = t.parent()) {
    auto at = std::find(order.begin(), order.end(), &parent->gameObject());
    if (at != order.end()) node["parent"] = at - order.begin();
  }
  engine::Vec3 scale = t.lossyScale();
  node["size"] = xy(engine::Vec2{t.size().x * scale.x, t.size().y * scale.y});
  engine::Json scripts = engine::Json::array();
  for (const auto& c : go.components()) {
    uint32_t hooks = c->type().hooks;
    if (hooks & (engine::HookUpdate | engine::HookFixedUpdate | engine::HookLateUpdate))
      scripts.push_back(c->type().name);
  }
  node["scripts"] = scripts;
  if (go.getComponent<engine::Graphic>() || go.getComponent<engine::SpriteRenderer>()) node["picture"] = true;
  if (go.getComponent<engine::Button>()) node["button"] = true;
  if (go.getComponent<engine::AudioSource>()) node["sound"] = true;
  if (auto* body = go.getComponent<engine::Rigidbody2D>())
    node["body"] = {{"kinematic", body->bodyType() != engine::BodyType2D::Dynamic},
                    {"gravity", body->gravityScale()},
                    {"freezeRotation", body->freezeRotation()}};
  engine::Json boxes = engine::Json::array();
  for (auto* box : go.getComponents<engine::BoxCollider2D>())
    boxes.push_back({{"size", xy(engine::Vec2{box->size().x * scale.x, box->size().y * scale.y})},
                     {"offset", xy(box->offset())},
                     {"trigger", box->isTrigger()}});
  if (!boxes.empty()) node["boxes"] = boxes;
  return node;
}

// The drag both sides replay: the first character pressed where it is now, carried over
// every trigger area for a few frames each, let go over the last, and picked up again.
class Drag {
 public:
  explicit Drag(engine::World& world) {
    for (auto* area : world.findObjectsOfType<engine::BoxCollider2D>())
      if (area->isTrigger()) areas_.push_back(&area->gameObject());
    auto characters = world.findObjectsOfType<WendlowCharacters>();
    if (!characters.empty()) character_ = &characters.front()->gameObject();
  }

  void beforeFrame() {
    if (!character_ || areas_.empty()) return;
    size_t cycle = areas_.size() * kFramesPerMove + 2;
    size_t at = step_++ % cycle;
    auto& in = engine::input();
    if (at == 0) return in.pointerDown(0, screenOf(*character_));
    if (at == cycle - 1) return in.pointerUp(0, screenOf(*areas_.back()));
    in.pointerMove(0, screenOf(*areas_[std::min((at - 1) / kFramesPerMove, areas_.size() - 1)]));
  }

  engine::Json describe() const {
    engine::Json waypoints = engine::Json::array();
    for (const engine::GameObject* area : areas_) waypoints.push_back(xy(area->transform().position()));
    return {{"character", character_ ? character_->name : ""},
            {"start", character_ ? xy(character_->transform().position()) : xy(engine::Vec2{})},
            {"waypoints", waypoints},
            {"framesPerMove", kFramesPerMove}};
  }

 private:
  engine::GameObject* character_ = nullptr;
  std::vector<engine::GameObject*> areas_;
  size_t step_ = 0;
};

engine::Json sceneOf(engine::World& world) {
  std::vector<const engine::GameObject*> order;
  for (engine::GameObject* go : world.objects()) order.push_back(go);
  engine::Json nodes = engine::Json::array();
  for (const engine::GameObject* go : order) nodes.push_back(describe(*go, order));
  auto* tweens = world.system<engine::TweenSystem>();
  return {{"nodes", nodes}, {"tweens", tweens ? tweens->size() : 0}, {"drag", Drag(world).describe()}};
}

// Our CPU seconds per frame over the timed frames of a freshly loaded washroom, with the
// places remembering where things were left (as shipped) or not.
double oursPerFrame(engine::World& world, bool dragging, bool remembering) {
  engine::prefs().setInt("RememberWhereLeft", remembering ? 1 : 0);
  world.loadSceneNow(kScene);
  Drag drag(world);
  auto frame = [&] {
    if (dragging) drag.beforeFrame();
    world.frame(kFrameSeconds);
  };
  for (int i = 0; i < kWarmFrames; ++i) frame();
  double begin = cpuSeconds();
  for (int i = 0; i < kTimedFrames; ++i) frame();
  return (cpuSeconds() - begin) / kTimedFrames;
}

// CPU nanoseconds the process has run so far, all its threads.
double cpuOfProcess(pid_t pid) {
  double total = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    double ns = 0;
    if (in >> ns) total += ns;
  }
  return total;
}

// Godot's CPU seconds per frame over the same frames: it prints a line when the timed
// frames begin and when they end, and the process's CPU time is read at each.
double godotPerFrame(const fs::path& sceneFile, bool dragging) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  std::string project = std::string(TOVENDALE_SOURCE_DIR) + "/bench/peers/godot";
  if (pid == 0) {
    ::dup2(pipeFds[1], 1);
    int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);
    ::close(pipeFds[0]);
    std::string warm = std::to_string(kWarmFrames), timed = std::to_string(kTimedFrames);
    ::execlp("godot3-server", "godot3-server", "--no-window", "--fixed-fps", "60", "--path", project.c_str(), "--",
             sceneFile.c_str(), warm.c_str(), timed.c_str(), dragging ? "drag" : "idle", nullptr);
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  FILE* out = ::fdopen(pipeFds[0], "r");
  char line[512];
  double begin = -1, end = -1;
  while (std::fgets(line, sizeof line, out)) {
    std::string s(line);
    if (s.rfind("peer-timed-begin", 0) == 0) begin = cpuOfProcess(pid);
    if (s.rfind("peer-timed-end", 0) == 0) end = cpuOfProcess(pid);
  }
  std::fclose(out);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (begin < 0 || end <= begin) return -1;
  return (end - begin) * 1e-9 / kTimedFrames;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void PeerGodotWashroom(benchmark::State& state) {
  if (std::system("command -v godot3-server >/dev/null 2>&1") != 0)
    return state.SkipWithError("godot3-server is not installed (scripts/bench installs it)");
  fs::path data = fs::temp_directory_path() / ("tovendale-bench-peer-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::setDataFolder(data);
  engine::WorldConfig config;
  config.backgroundLoads = false;
  engine::World world(config);
  world.loadSceneNow(kScene);
  world.frame(kFrameSeconds);
  fs::path sceneFile = data / "washroom.json";
  std::ofstream(sceneFile) << sceneOf(world).dump();
  std::vector<double> ours[2], oursForgetting[2], theirs[2];
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round)
      for (int dragging = 0; dragging < 2; ++dragging) {
        ours[dragging].push_back(oursPerFrame(world, dragging, true));
        engine::input().pointerUp(0, {0, 0});
        theirs[dragging].push_back(godotPerFrame(sceneFile, dragging));
        oursForgetting[dragging].push_back(oursPerFrame(world, dragging, false));
        engine::input().pointerUp(0, {0, 0});
      }
  }
  fs::remove_all(data);
  for (int dragging = 0; dragging < 2; ++dragging) {
    if (*std::min_element(theirs[dragging].begin(), theirs[dragging].end()) <= 0)
      return state.SkipWithError("godot3-server did not report its timed frames");
    std::string kind = dragging ? "drag" : "idle";
    figure("peer-godot-" + kind + "-frame-ours", median(ours[dragging]) * 1e6, "us");
    figure("peer-godot-" + kind + "-frame-godot", median(theirs[dragging]) * 1e6, "us");
    figure("peer-godot-" + kind, median(ours[dragging]) / median(theirs[dragging]), "ratio");
    // The peer stores nothing: the same frames without the washroom remembering its layout.
    figure("peer-godot-" + kind + "-frame-ours-not-remembering", median(oursForgetting[dragging]) * 1e6, "us");
    figure("peer-godot-" + kind + "-not-remembering", median(oursForgetting[dragging]) / median(theirs[dragging]),
           "ratio");
  }
}
BENCHMARK(PeerGodotWashroom)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

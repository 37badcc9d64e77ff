// Drawing figures: one headless frame of a busy play screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Figures.h"
#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"

namespace {

using engine::Json;
using engine::bench::figure;
using engine::bench::Stopwatch;

// The keys must match the names listed in busyScene(), which refers to these sprites by string.
constexpr const char* kSprites = R"({
  "b_duck":   { "emoji": "🦆", "size": 140 },
  "b_apple":  { "emoji": "🍎", "size": 120 },
  "b_bear":   { "emoji": "🧸", "size": 160 },
  "b_star":   { "shape": "star", "size": 120, "fill": ["#ffe066", "#ffb000"], "outline": "#c07800", "outlineWidth": 5 },
  "b_button": { "shape": "roundrect", "size": [260, 100], "fill": ["#7be07b", "#3fae4a"], "radius": 40, "shine": 0.3,
                "label": "Go", "labelColor": "#ffffff" },
  "b_heart":  { "shape": "heart", "size": 110, "fill": "#ff5c8a" }
})";

// The folder name is fixed, so a later run overwrites the same file. The temporary stream closes
// at the end of its statement, so the file is complete before the path is returned.
std::filesystem::path benchContent() {
  auto dir = std::filesystem::temp_directory_path() / "tovendale-render-bench";
  std::filesystem::create_directories(dir / "sprites");
  std::ofstream(dir / "sprites" / "bench.json") << kSprites;
  return dir;
}

// 300 objects on one canvas: 100 emoji, 100 shapes (a third of them filled bars) and 100 labels.
Json busyScene() {
  const char* emoji[] = {"b_duck", "b_apple", "b_bear"};
  const char* shapes[] = {"b_star", "b_button", "b_heart"};
  Json children = Json::array();
  for (int i = 0; i < 300; ++i) {
    // A grid of 20 columns and 15 rows; i / 20 is an integer division that gives the row. Object
    // 45 is in column 5 of row 2, at (-410, -352).
    float x = -860 + (i % 20) * 90.0f, y = -480 + (i / 20) * 64.0f;
    Json o = {{"name", "O" + std::to_string(i)}, {"pos", {x, y}}};
    if (i % 3 == 0) {
      o["size"] = {140, 140};
      // i % 3 chooses the kind of object and i % 9 / 3 the sprite within it: i = 0, 3, 6 give 0,
      // 1, 2, and so do 1, 4, 7 for the shapes below.
      o["Image"] = {{"sprite", emoji[i % 9 / 3]}};
    } else if (i % 3 == 1) {
      o["size"] = {180, 90};
      o["Image"] = {{"sprite", shapes[i % 9 / 3]}, {"filled", i % 2 == 0}, {"fillAmount", 0.7}};
    } else {
      o["size"] = {200, 60};
      // The number makes each label a different string, so no two labels can share one rendered
      // text.
      o["Text"] = {{"text", "Toy " + std::to_string(i)},
                   {"fontSize", 36},
                   {"color", "#ffffff"},
                   {"outlineColor", "#5a3ea8"},
                   {"outlineWidth", 3}};
    }
    children.push_back(o);
  }
  return {{"objects",
           {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"Camera", Json::object()}},
            {{"name", "Canvas"}, {"Canvas", Json::object()}, {"children", children}}}}};
}

void RenderThreeHundredObjects(benchmark::State& state) {
  engine::testing::HarnessOptions options;
  options.contentDir = benchContent();
  engine::testing::Harness h(options);
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  // The renderer is attached before the warm-up steps, so they draw too and the timed frames do
  // not pay for making textures.
  h.world().system<engine::RenderSystem>()->attach(renderer.get());
  h.addObjects(busyScene());
  h.step(3);  // textures made once, as in play
  Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    // The timed call is a whole world frame, so the figure includes the update as well as the
    // drawing.
    h.world().frame(1.0f / 60);
    clock.stop();
  }
  figure("render-300-objects", clock.seconds() * 1e3 / state.iterations(), "ms");
}
BENCHMARK(RenderThreeHundredObjects)->Unit(benchmark::kMillisecond);

}  // namespace

// A headless harness with a few placeholder sprites, a main camera and an attached
// renderer, for UI tests that look at pointer routing and pixels.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"

namespace engine::testing {

inline constexpr const char* kTestSprites = R"({
  "red":    { "shape": "rect", "size": [100, 100], "fill": "#ff0000" },
  "blue":   { "shape": "rect", "size": [100, 100], "fill": "#0000ff" },
  "green":  { "shape": "rect", "size": [200, 50], "fill": "#00ff00" },
  "star":   { "shape": "star", "size": [160, 160], "fill": ["#ffe066", "#ffb000"], "outline": "#c07800", "outlineWidth": 6 },
  "button": { "shape": "roundrect", "size": [360, 130], "fill": ["#7be07b", "#3fae4a"], "outline": "#2e7d32",
              "outlineWidth": 6, "radius": 50, "shine": 0.35, "label": "Play", "labelColor": "#ffffff", "labelSize": 60 },
  "duck":   { "emoji": "🦆", "size": 200 },
  "bar_back": { "shape": "roundrect", "size": [800, 60], "fill": "#ffffff", "radius": 30, "outline": "#7a5cc8", "outlineWidth": 5 },
  "bar_fill": { "shape": "roundrect", "size": [800, 60], "fill": ["#ff8fd0", "#ff4fa8"], "radius": 30 }
})";

inline const char* kCamera = R"({"name": "Main Camera", "tag": "MainCamera", "Camera": {"background": "#87cef0"}})";

class UiFixture {
 public:
  explicit UiFixture(HarnessOptions options = {}) : harness(withTestContent(options)) {}

  // Draws into a headless renderer of the given size from the next frame on.
  Renderer& attachRenderer(int width = 1920, int height = 1080) {
    renderer = Renderer::createHeadless(width, height);
    harness.world().system<RenderSystem>()->attach(renderer.get());
    return *renderer;
  }

  // Adds a main camera and the given objects.
  void add(const std::string& objectsJsonList) {
    harness.addObjects(std::string_view("{\"objects\": [" + std::string(kCamera) + ", " + objectsJsonList + "]}"));
    harness.step();
  }

  // The captured pixel at a canvas pixel (top-left origin, y down) of the last frame.
  std::array<int, 3> pixel(Vec2 canvasPixel) const {
    CapturedImage image = renderer->capture();
    const Letterbox& box = renderer->letterbox();
    int x = int(box.toOutputX(canvasPixel.x)), y = int(box.toOutputY(canvasPixel.y));
    size_t i = (size_t(y) * image.width + x) * 3;
    return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
  }

  Harness harness;
  std::unique_ptr<Renderer> renderer;

 private:
  // A content folder holding only the test sprites, so the tests do not depend on the game's art.
  static HarnessOptions withTestContent(HarnessOptions options) {
    options.contentDir =
        std::filesystem::path(::testing::TempDir()) / ("tovendale-ui-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(options.contentDir / "sprites");
    std::ofstream(options.contentDir / "sprites" / "test.json") << kTestSprites;
    return options;
  }
};

// Canvas pixel (top-left origin, y down) of a point in canvas uiUnits (centre origin, y up).
inline Vec2 canvasPixel(float x, float y) { return {960 + x, 540 - y}; }

}  // namespace engine::testing

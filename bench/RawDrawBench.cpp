// Our drawing against its limit, per play scene: the scene drawn by our renderer, divided by
// a plain SDL loop that blits the same pixels the way SDL does it fastest in software: our
// cached pictures as run-length encoded surfaces, blitted at the same rectangles with the
// same tints onto a 1920 × 1080 surface. The plain loop draws only the sprites (upright); our frame also draws the
// texts, particles and fades and walks the scene, so the ratio is an upper bound of our overhead.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/ScenePlay.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/SpanImage.h"
#include "engine/ui/RenderSystem.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

constexpr int kRawDrawFrames = 200;

struct RawBlit {
  std::shared_ptr<SDL_Surface> surface;
  SDL_Rect dst;
  engine::Rgba8 tint;
};

std::shared_ptr<SDL_Surface> runLengthSurface(const engine::detail::SpanImage& image) {
  std::shared_ptr<SDL_Surface> s(image.toSurface(), SDL_FreeSurface);
  if (s) SDL_SetSurfaceRLE(s.get(), 1);
  return s;
}

// What our renderer drew last frame, as blits of its own cached surfaces.
std::vector<RawBlit> blitsOfLastFrame(engine::Renderer& renderer) {
  std::vector<RawBlit> blits;
  const engine::Letterbox& box = renderer.letterbox();
  for (const engine::DrawnSprite& d : renderer.drawnSprites()) {
    float w = std::abs(d.quad.width) * box.scale, h = std::abs(d.quad.height) * box.scale;
    if (w < 1 || h < 1 || d.quad.tint.a == 0) continue;
    const engine::detail::SpanImage* image = renderer.textures().spriteImage(*d.sprite, w, h);
    if (!image) continue;
    SDL_Rect dst{int(std::lround(box.toOutputX(d.quad.x) - d.quad.pivotX * w)),
                 int(std::lround(box.toOutputY(d.quad.y) - d.quad.pivotY * h)), image->width(), image->height()};
    if (auto s = runLengthSurface(*image)) blits.push_back({s, dst, d.quad.tint});
  }
  return blits;
}

void RenderVersusSameTechnique(benchmark::State& state, const std::string& scene) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-bench-raw-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::setDataFolder(data);
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  engine::WorldConfig config;
  config.backgroundLoads = false;
  engine::World world(config);
  auto* system = world.system<engine::RenderSystem>();
  system->attach(renderer.get());
  world.loadSceneNow(scene);
  for (int i = 0; i < 10; ++i) world.frame(1.0f / 60);
  std::vector<RawBlit> blits = blitsOfLastFrame(*renderer);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  const Uint32 sky = SDL_MapRGB(target->format, 135, 206, 240);

  Stopwatch ours, plain;
  for (auto _ : state) {
    for (int round = 0; round < 2; ++round) {  // alternated, so neither side has the machine to itself
      ours.start();
      for (int i = 0; i < kRawDrawFrames / 2; ++i) system->drawFrame();
      ours.stop();
      plain.start();
      for (int i = 0; i < kRawDrawFrames / 2; ++i) {
        SDL_FillRect(target, nullptr, sky);
        for (const RawBlit& b : blits) {
          SDL_SetSurfaceColorMod(b.surface.get(), b.tint.r, b.tint.g, b.tint.b);
          SDL_SetSurfaceAlphaMod(b.surface.get(), b.tint.a);
          SDL_Rect dst = b.dst;
          SDL_BlitSurface(b.surface.get(), nullptr, target, &dst);
        }
      }
      plain.stop();
    }
  }
  SDL_FreeSurface(target);
  figure("render-frame-" + scene, ours.seconds() * 1e3 / (kRawDrawFrames * state.iterations()), "ms");
  figure("render-vs-same-technique-sdl-" + scene, ours.seconds() / plain.seconds(), "ratio");
  std::filesystem::remove_all(data);
}

const bool kRegistered = [] {
  for (const std::string& scene : engine::bench::playScenesOfContent())
    benchmark::RegisterBenchmark(("RenderVersusSameTechnique/" + scene).c_str(), RenderVersusSameTechnique, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace

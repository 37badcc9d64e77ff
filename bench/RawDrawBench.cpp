// Our drawing against its limit: the busiest play scene drawn by our renderer, divided by a
// plain SDL loop that draws the same sprite textures at the same rectangles on the same
// kind of target (SDL's software renderer on a 1920 × 1080 surface). The plain loop draws
// only the sprites; our frame also draws the texts, particles and fades, so the ratio is an
// upper bound of our overhead.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <vector>

#include "bench/Figures.h"
#include "bench/ScenePlay.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

constexpr int kRawDrawFrames = 200;

// The play scene with the most objects.
std::string busiestScene() {
  engine::WorldConfig config;
  config.backgroundLoads = false;
  engine::World probe(config);
  std::string best;
  size_t most = 0;
  for (const std::string& scene : engine::bench::playScenes(probe)) {
    probe.loadSceneNow(scene);
    if (probe.objects().size() > most) most = probe.objects().size(), best = scene;
  }
  return best;
}

struct RawCopy {
  SDL_Texture* texture;
  SDL_FRect dst;
  double angle;
  SDL_Color tint;
};

void RenderVersusRawSdl(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-bench-raw-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::setDataFolder(data);
  const std::string scene = busiestScene();
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  engine::WorldConfig config;
  config.backgroundLoads = false;
  engine::World world(config);
  auto* system = world.system<engine::RenderSystem>();
  system->attach(renderer.get());
  world.loadSceneNow(scene);
  for (int i = 0; i < 10; ++i) world.frame(1.0f / 60);

  // The same textures at the same rectangles, from what our renderer drew last frame.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* raw = SDL_CreateSoftwareRenderer(target);
  std::map<std::pair<const engine::SpriteDesc*, std::pair<int, int>>, SDL_Texture*> textures;
  std::vector<RawCopy> copies;
  const engine::Letterbox& box = renderer->letterbox();
  for (const engine::DrawnSprite& d : renderer->drawnSprites()) {
    float w = std::abs(d.quad.width) * box.scale, h = std::abs(d.quad.height) * box.scale;
    if (w < 1 || h < 1) continue;
    auto key = std::make_pair(d.sprite, std::make_pair(int(w), int(h)));
    SDL_Texture*& texture = textures[key];
    if (!texture)
      if (SDL_Surface* s = renderer->textures().spriteSurface(*d.sprite, w, h))
        texture = SDL_CreateTextureFromSurface(raw, s);
    if (!texture) continue;
    SDL_FRect dst{box.toOutputX(d.quad.x - d.quad.pivotX * w / box.scale),
                  box.toOutputY(d.quad.y - d.quad.pivotY * h / box.scale), w, h};
    copies.push_back(
        {texture, dst, d.quad.rotationDegrees, {d.quad.tint.r, d.quad.tint.g, d.quad.tint.b, d.quad.tint.a}});
  }

  Stopwatch ours, plain;
  for (auto _ : state) {
    ours.start();
    for (int i = 0; i < kRawDrawFrames; ++i) system->render();
    ours.stop();
    plain.start();
    for (int i = 0; i < kRawDrawFrames; ++i) {
      SDL_SetRenderDrawColor(raw, 135, 206, 240, 255);
      SDL_RenderClear(raw);
      for (const RawCopy& c : copies) {
        SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(c.texture, c.tint.a);
        if (c.angle == 0) SDL_RenderCopyF(raw, c.texture, nullptr, &c.dst);
        else SDL_RenderCopyExF(raw, c.texture, nullptr, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
      }
      SDL_RenderPresent(raw);
    }
    plain.stop();
  }
  for (auto& [key, texture] : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(raw);
  SDL_FreeSurface(target);
  figure("render-busiest-frame", ours.seconds() * 1e3 / (kRawDrawFrames * state.iterations()), "ms");
  figure("render-vs-raw-sdl", ours.seconds() / plain.seconds(), "ratio");
  figure("render-vs-raw-sdl-sprites", double(copies.size()), "sprites");
  std::filesystem::remove_all(data);
}
BENCHMARK(RenderVersusRawSdl)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

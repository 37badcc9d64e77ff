// SpanImage — a picture kept as the runs of its visible pixels, row by row, and blended
// onto the software target by our own loop, several pixels at a time. Clear pixels take no
// room and no time, opaque ones are copied; a picture the size of the screen with soft
// edges (a glow, a dimming) blends in a fraction of what a pixel-at-a-time blit costs.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine::detail {

// A whole picture of plain ARGB pixels that several span images can share.
struct SharedPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // straight alpha, row-major
  uint32_t at(int x, int y) const;
};

class SpanImage {
 public:
  // The visible pixels of a 32-bit ARGB surface; nullptr for another format.
  static std::unique_ptr<SpanImage> fromSurface(const SDL_Surface& argb);
  // The same, with each pixel that `shared` has alike at (x + sharedX, y + sharedY) read
  // from there: the turned copies of a radial glow keep only their edges of their own.
  static std::unique_ptr<SpanImage> fromSurface(const SDL_Surface& argb, std::shared_ptr<const SharedPixels> shared,
                                                int sharedX, int sharedY);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes held, for the memory figures.
  size_t bytes() const;

  // Blends the part `part` of the picture (all of it when nullptr) with its top-left at
  // (x, y) of `target`, inside `clip`, its colours and opacity multiplied by `tint`.
  void blit(SDL_Surface& target, const SDL_Rect& clip, int x, int y, const SDL_Rect* part, Rgba8 tint) const;
  // A plain ARGB surface of the picture (for targets of another pixel layout).
  SDL_Surface* toSurface() const;

 private:
  struct Run {
    uint32_t x = 0, length = 0;
    uint32_t first = 0;   // index of its first pixel in pixels_ (or in shared_'s pixels)
    bool shared = false;  // whether its pixels are shared_'s
  };
  void blitRow(uint32_t* row, int rowIndex, int x0, int x1, int shift, Rgba8 tint) const;
  const uint32_t* pixelsOf(const Run& run) const;

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> rowRuns_;  // height + 1 entries: row r's runs are [rowRuns_[r], rowRuns_[r + 1])
  std::vector<Run> runs_;
  std::vector<uint32_t> pixels_;  // ARGB, straight alpha
  std::shared_ptr<const SharedPixels> shared_;
};

// Whether `target` keeps pixels as 32-bit xRGB (the layout SpanImage blends into).
bool spanTarget(const SDL_Surface& target);

}  // namespace engine::detail

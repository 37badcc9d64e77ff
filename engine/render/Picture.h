// Picture — pixels made at run time (decoded downloads, video frames, snapshots).
//
// A picture becomes drawable by handing it to SpriteLibrary::setPicture under a name; UI
// images then show it by that sprite name like any content sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
  int width = 0, height = 0;  // pixels
  std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom, 4 bytes per pixel

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 255) {}
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine

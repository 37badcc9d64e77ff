// Picture — pixels made at run time (decoded downloads, video frames, snapshots), and the
// decoder that turns PNG or JPEG bytes into one.
//
// A picture becomes drawable by handing it to SpriteLibrary::setPicture under a name; UI
// images then show it by that sprite name like any content sprite.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Picture {
  int width = 0, height = 0;  // pixels
  std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom, 4 bytes per pixel

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 255) {}
  bool empty() const { return width <= 0 || height <= 0; }
};

// Decodes PNG or JPEG bytes, recognised by their content; nothing when they are neither.
std::optional<Picture> decodePicture(std::span<const uint8_t> bytes);

}  // namespace engine

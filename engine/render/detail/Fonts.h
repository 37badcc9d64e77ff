// The two font files the rasteriser draws with, opened on first use.
#pragma once

#include "engine/render/Rasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <map>

namespace engine::detail {

class Fonts {
 public:
  explicit Fonts(FontFiles files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // DejaVu Sans Bold at pixelSize; nullptr when the file is missing (logged once).
  TTF_Font* label(int pixelSize);
  // Noto Color Emoji at its only strike (kEmojiStrikePixels); nullptr when missing.
  TTF_Font* emoji();

  static constexpr int kEmojiStrikePixels = 109;

 private:
  FontFiles files_;
  bool ready_ = false;
  bool labelMissing_ = false, emojiTried_ = false;
  std::map<int, TTF_Font*> labels_;
  TTF_Font* emoji_ = nullptr;
};

}  // namespace engine::detail

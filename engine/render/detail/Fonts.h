// The font files the rasteriser draws with, opened on first use: DejaVu for Latin letters
// and Arabic (shaped right to left), Noto Sans CJK for Japanese and Chinese, Noto Color Emoji.
#pragma once

#include "engine/render/Rasterizer.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name, so its header stays out

namespace engine::detail {

// The writing a text needs a font for, decided by its letters.
enum class Script { Latin, Arabic, Japanese, Chinese };

Script scriptOf(std::string_view utf8);

// An Arabic text made ready for drawing right to left in one run: each stretch of Latin
// letters and digits ("Tovendale", "21", "0.1.0") is reversed, so that the right-to-left
// drawing shows it left to right again, as a reader expects inside Arabic.
std::string rightToLeftRuns(std::string_view utf8);

class Fonts {
 public:
  explicit Fonts(FontFiles files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The label font for `script` at pixelSize; nullptr when the file is missing (logged
  // once). A missing CJK font falls back to DejaVu, which shows boxes rather than nothing.
  TTF_Font* label(int pixelSize, Script script = Script::Latin);
  // Noto Color Emoji at its only strike (kEmojiStrikePixels); nullptr when missing.
  TTF_Font* emoji();

  static constexpr int kEmojiStrikePixels = 109;

 private:
  FontFiles files_;
  bool ready_ = false;
  bool labelMissing_ = false, cjkMissing_ = false, emojiTried_ = false;
  std::map<std::pair<Script, int>, TTF_Font*> labels_;
  TTF_Font* emoji_ = nullptr;
};

}  // namespace engine::detail

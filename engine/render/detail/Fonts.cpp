/*
 * Opens the label font once per pixel size and the emoji font once, on first request, and keeps
 * them open until destruction. A failed open is remembered, so later calls return nullptr without
 * trying the file again.
 */
#include "engine/render/detail/Fonts.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine::detail {

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) logError("render", std::string("cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : labels_) TTF_CloseFont(font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::label(int pixelSize) {
  if (!ready_ || labelMissing_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 2000);
  if (auto it = labels_.find(pixelSize); it != labels_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(files_.label.c_str(), pixelSize);
  if (!font) {
    // One failure turns labels off for all sizes, those already open included, which also keeps
    // the message from repeating.
    labelMissing_ = true;
    logError("render",
             "label font " + files_.label + " cannot be opened (" + TTF_GetError() + "); labels are not drawn");
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return labels_[pixelSize] = font;
}

TTF_Font* Fonts::emoji() {
  if (!ready_ || emojiTried_) return emoji_;
  emojiTried_ = true;
  emoji_ = TTF_OpenFont(files_.emoji.c_str(), kEmojiStrikePixels);
  if (!emoji_)
    logError("render",
             "emoji font " + files_.emoji + " cannot be opened (" + TTF_GetError() + "); emoji show as labelled tiles");
  return emoji_;
}

}  // namespace engine::detail

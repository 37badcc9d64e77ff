// SpriteLibrary — every placeholder sprite of the game, loaded from content/sprites/*.json.
//
// A descriptor file is one JSON object (comments allowed) mapping lower_snake_case names
// to sprites. All sizes are uiUnits (1080 is the canvas height).
//
//   "bathtub":     { "emoji": "🛁", "size": 320 },
//   "button_play": { "shape": "roundrect", "size": [360, 130], "fill": ["#7be07b", "#3fae4a"],
//                    "outline": "#2e7d32", "outlineWidth": 6, "radius": 50, "shine": 0.35,
//                    "label": "Play", "labelColor": "#ffffff", "labelSize": 60 },
//   "button_next": { "like": "button_play", "label": "Next" },
//   "logo":        { "image": "images/logo.png", "size": [400, 200] },
//   "kid":         { "size": [260, 520], "stack": [ "body", { "sprite": "face_happy", "y": -180 },
//                    { "emoji": "🎀", "size": 70, "x": 40, "y": -250, "rotation": 15 } ] }
//
// Shapes: rect, roundrect, ellipse, circle, triangle, star, heart. "fill" is a colour or a
// [top, bottom] pair for a vertical gradient ("gradient": "radial" makes it centre → rim).
// Colours are "#rgb", "#rrggbb" or "#rrggbbaa". "like" copies another sprite's fields
// (from any file) before applying its own. Stack layers are a sprite name, or an object
// with "sprite" or an inline sprite, plus "x", "y", "scale", "rotation" (degrees,
// clockwise), "opacity", "flipX". A stack's size defaults to its first layer's, an image's
// to its pixel size, an emoji's to 128. A bad entry is logged with its file and name and skipped.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/SpriteDesc.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteLibrary {
 public:
  SpriteLibrary();
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Adds every *.json file of contentDir/sprites (image paths are relative to contentDir);
  // returns the number of sprites added.
  size_t loadFolder(const std::filesystem::path& contentDir);
  // Adds the sprites of one descriptor text; `fileName` names it in messages.
  size_t addText(std::string_view fileName, std::string_view jsonText, const std::filesystem::path& contentDir = {});

  // Adds or replaces a run-time picture sprite (native size: its pixel size in uiUnits).
  // Its name must not be a content sprite's; content names are lower_snake_case, so a run-time
  // name carries a ':' ("picture:promo_icon"). Returns nullptr (logged) for a content name.
  const SpriteDesc* setPicture(std::string_view name, Picture picture);

  // The sprite called `name`, or nullptr.
  const SpriteDesc* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Native size in uiUnits; zero when there is no such sprite.
  UiSize nativeSize(std::string_view name) const;
  // Every sprite name, sorted.
  const std::vector<std::string>& names() const;

  struct State;  // opaque; defined in the .cpp

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine

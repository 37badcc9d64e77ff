// Text — a label drawn inside its object's rectangle. Letter size is in uiUnits and scales
// with the hierarchy. Labels do not take the pointer unless raycastTarget is set, so a
// label on a button leaves the press to the button's image. `text` is the English words;
// the label shows them in the game's language, and shrinks its letters until they fit.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
  static constexpr const char* names[] = {"Left", "Center", "Right"};
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;  // letter size, uiUnits
  TextAlignment alignment = TextAlignment::Center;
  Color outlineColor{0, 0, 0, 0};  // transparent: no outline
  float outlineWidth = 0;          // uiUnits
  bool bestFit = false;            // kept for content; every label shrinks until it fits

  // The words as shown: `text` in the game's language.
  std::string shownText() const;

  void draw(DrawContext& ctx) override;
  static void reflect(TypeInfo<Text>& t);
};

}  // namespace engine

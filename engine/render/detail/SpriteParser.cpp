/*
 * Turns the JSON object of one sprite into a SpriteDesc, throwing ContentError at the first field
 * that is unknown, of the wrong type or out of range. parseSprite starts a Parser, whose sprite()
 * checks the keys, finds the kind, reads size and label, and then reads what that kind needs. A
 * stack goes through layers() and layer(), which calls sprite() again for a layer described in
 * place. Layers that name another sprite are not looked up here: they are collected as pairs of
 * layer pointer and name and returned beside the description.
 */
#include "engine/render/detail/SpriteParser.h"

#include "engine/core/Reflection.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <set>

namespace engine::detail {
namespace {

using json = engine::Json;

// A sprite is drawn at its size in pixels: larger than a few screens is a mistake, and a
// mistake of gigapixels would take all the memory there is.
constexpr float kMaxSpriteSide = 8192;

const std::set<std::string, std::less<>> kSpriteKeys = {
    "emoji",        "shape",  "image", "stack", "size",       "fill",      "gradient",   "outline",
    "outlineWidth", "radius", "shine", "label", "labelColor", "labelSize", "labelShadow"};
// Used in two ways: allowed on top of the sprite fields for a layer described in place, and the
// only fields allowed for a layer that names a sprite.
const std::set<std::string, std::less<>> kLayerKeys = {"sprite", "x", "y", "scale", "rotation", "opacity", "flipX"};

constexpr std::array<std::pair<std::string_view, ShapeKind>, 7> kShapes = {{{"rect", ShapeKind::Rect},
                                                                            {"roundrect", ShapeKind::RoundRect},
                                                                            {"ellipse", ShapeKind::Ellipse},
                                                                            {"circle", ShapeKind::Circle},
                                                                            {"triangle", ShapeKind::Triangle},
                                                                            {"star", ShapeKind::Star},
                                                                            {"heart", ShapeKind::Heart}}};

// Never returns, so callers use the value right after their check without an else branch.
[[noreturn]] void fail(std::string_view field, std::string_view problem) {
  throw ContentError("field '" + std::string(field) + "': " + std::string(problem));
}

// The limits are inclusive and apply only to a value that is present; the fallback is returned
// unchecked. A JSON null counts as present and fails as not a number.
float number(const json& o, std::string_view key, float fallback, float lo, float hi) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_number()) fail(key, "expected a number, got " + it->dump());
  float v = engine::detail::floatOf(*it);
  // Written as a negated "inside the range" so that NaN, for which both comparisons are false, is
  // refused too.
  if (!(v >= lo && v <= hi)) fail(key, it->dump() + " is outside " + json(lo).dump() + ".." + json(hi).dump());
  return v;
}

bool boolean(const json& o, std::string_view key, bool fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_boolean()) fail(key, "expected true or false, got " + it->dump());
  return it->get<bool>();
}

// An absent field and an explicit empty string give the same result, so callers that require the
// field test for empty.
std::string text(const json& o, std::string_view key) {
  auto it = o.find(key);
  if (it == o.end()) return {};
  if (!it->is_string()) fail(key, "expected a string, got " + it->dump());
  return it->get<std::string>();
}

// The key serves only the error message; both colours of a gradient report themselves as "fill".
Rgba8 colorValue(const json& v, std::string_view key) {
  if (!v.is_string()) fail(key, "expected a colour like \"#ff8800\", got " + v.dump());
  auto c = parseColor(v.get<std::string>());
  if (!c) fail(key, "bad colour " + v.dump());
  return *c;
}

Rgba8 color(const json& o, std::string_view key, Rgba8 fallback) {
  auto it = o.find(key);
  return it == o.end() ? fallback : colorValue(*it, key);
}

// Returns false when absent.
bool readSize(const json& o, SpriteDesc& d) {
  // When the field is absent the width and height stay untouched, and the caller decides whether
  // to supply a default or to fail.
  auto it = o.find("size");
  if (it == o.end()) return false;
  if (it->is_number()) {
    d.width = d.height = engine::detail::floatOf(*it);
  } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    d.width = engine::detail::floatOf((*it)[0]);
    d.height = engine::detail::floatOf((*it)[1]);
  } else {
    fail("size", "expected a number or [width, height], got " + it->dump());
  }
  // The negated test refuses NaN as well as zero, negative and oversized sides.
  if (!(d.width > 0 && d.height > 0 && d.width <= kMaxSpriteSide && d.height <= kMaxSpriteSide))
    fail("size", "must be positive and at most " + json(kMaxSpriteSide).dump() + ", got " + it->dump());
  return true;
}

// Two colours alone mean a vertical gradient; "gradient": "radial" then overrides that. A single
// colour goes into both ends, and an absent fill leaves the style's defaults.
void readFill(const json& o, ShapeStyle& s) {
  auto it = o.find("fill");
  if (it != o.end() && it->is_array()) {
    if (it->size() != 2) fail("fill", "expected a colour or [top, bottom], got " + it->dump());
    s.fill = colorValue((*it)[0], "fill");
    s.fill2 = colorValue((*it)[1], "fill");
    s.gradient = GradientKind::Vertical;
  } else if (it != o.end()) {
    s.fill = s.fill2 = colorValue(*it, "fill");
  }
  std::string g = text(o, "gradient");
  if (g == "radial") s.gradient = GradientKind::Radial;
  else if (!g.empty() && g != "vertical") fail("gradient", "expected \"vertical\" or \"radial\", got \"" + g + "\"");
  // Checked last, once both fields are known: a radial gradient with a single colour has no rim
  // colour to blend to.
  if (s.gradient == GradientKind::Radial && !(it != o.end() && it->is_array()))
    fail("gradient", "a radial gradient needs \"fill\": [centre, rim]");
}

// Soft corners by default: this is a toy, nothing should look sharp.
float defaultRoundness(ShapeKind kind) {
  // Fractions of the shorter side: a 200 by 100 roundrect gets a radius of 100 * 0.25 = 25.
  switch (kind) {
    case ShapeKind::RoundRect: return 0.25f;
    case ShapeKind::Triangle: return 0.05f;
    case ShapeKind::Star: return 0.06f;
    default: return 0;
  }
}

// Needs the width and height already in the description, because the default radius and its upper
// limit derive from the shorter side. An empty shape name matches no entry and fails like an
// unknown one.
void readShape(const json& o, SpriteDesc& d) {
  std::string kind = text(o, "shape");
  auto it = std::find_if(kShapes.begin(), kShapes.end(), [&](auto& p) { return p.first == kind; });
  if (it == kShapes.end())
    fail("shape", "unknown shape \"" + kind + "\" (rect, roundrect, ellipse, circle, triangle, star, heart)");
  ShapeStyle& s = d.shape;
  s.kind = it->second;
  readFill(o, s);
  s.outline = color(o, "outline", Rgba8::clear());
  // Naming an outline colour is enough to get an outline, 4 wide. A width without a colour leaves
  // the outline clear.
  s.outlineWidth = number(o, "outlineWidth", o.contains("outline") ? 4.f : 0.f, 0, 1000);
  float shortSide = std::min(d.width, d.height);
  s.cornerRadius = number(o, "radius", shortSide * defaultRoundness(s.kind), 0, 100000);
  // A radius above half the shorter side would give the box inside the rounded corners a negative
  // half side. For a 200 by 100 shape, 80 becomes 50.
  s.cornerRadius = std::min(s.cornerRadius, shortSide / 2);
  s.shine = number(o, "shine", 0, 0, 1);
}

// Runs before useFallbackLook, which puts the sprite's name in only where the label text is still
// empty.
void readLabel(const json& o, SpriteDesc& d) {
  d.label.text = text(o, "label");
  d.label.color = color(o, "labelColor", Rgba8::white());
  d.label.size = number(o, "labelSize", 0, 0, 100000);
  d.label.shadow = boolean(o, "labelShadow", true);
}

// A soft pastel picked from the name, so each fallback tile looks different but stable.
void useFallbackLook(SpriteDesc& d) {
  static constexpr std::array<Rgba8, 6> kPastels = {{{255, 183, 77, 255},
                                                     {129, 199, 132, 255},
                                                     {100, 181, 246, 255},
                                                     {240, 98, 146, 255},
                                                     {186, 104, 200, 255},
                                                     {77, 208, 225, 255}}};
  // Only the name decides the colour, so sprites of the same name get the same tile whatever their
  // size or kind.
  size_t h = std::hash<std::string>{}(d.name);
  d.shape = ShapeStyle{};
  d.shape.kind = ShapeKind::RoundRect;
  d.shape.fill = d.shape.fill2 = kPastels[h % kPastels.size()];
  // Corner and outline scale with the shorter side, so the size must be settled before this runs.
  // A 100 by 50 tile gets a radius of 10 and an outline of 2.
  d.shape.cornerRadius = std::min(d.width, d.height) * 0.2f;
  d.shape.outline = {255, 255, 255, 255};
  d.shape.outlineWidth = std::min(d.width, d.height) * 0.04f;
  // The sprite "rubber_duck" is labelled "rubber duck"; a label given in the content is kept.
  if (d.label.text.empty()) {
    d.label.text = d.name;
    std::replace(d.label.text.begin(), d.label.text.end(), '_', ' ');
  }
}

void readImage(const json& o, SpriteDesc& d, bool hasSize, const std::filesystem::path& contentDir) {
  std::string relative = text(o, "image");
  if (relative.empty()) fail("image", "expected a path relative to content/");
  d.imagePath = (contentDir / relative).string();
  // Checked even when a size is given and the picture isn't loaded here, so a wrong path is
  // reported with the sprite that names it.
  if (!std::filesystem::exists(d.imagePath)) fail("image", "no file " + d.imagePath);
  // Without a size the picture is loaded just to learn its dimensions and freed again at once.
  if (!hasSize) {
    SDL_Surface* image = IMG_Load(d.imagePath.c_str());
    if (!image) fail("image", "cannot read " + d.imagePath + ": " + IMG_GetError());
    d.width = float(image->w);
    d.height = float(image->h);
    SDL_FreeSurface(image);
  }
  // Comes after the size is known, since the tile's corners and outline are computed from it.
  useFallbackLook(d);
}

// Placement fields such as x or scale are accepted only with asLayer; on a sprite of its own they
// are unknown fields. The kind plays no part in this check.
void checkKeys(const json& o, bool asLayer) {
  for (auto& [key, value] : o.items()) {
    if (kSpriteKeys.count(key) || (asLayer && kLayerKeys.count(key))) continue;
    fail(key, "unknown field");
  }
}

// Since exactly one of the four is present after the check, the last return can only mean a stack.
SpriteKind kindOf(const json& o) {
  int kinds = int(o.contains("emoji")) + int(o.contains("shape")) + int(o.contains("image")) + int(o.contains("stack"));
  if (kinds != 1) fail("emoji/shape/image/stack", "a sprite needs exactly one of them");
  if (o.contains("emoji")) return SpriteKind::Emoji;
  if (o.contains("shape")) return SpriteKind::Shape;
  if (o.contains("image")) return SpriteKind::Image;
  return SpriteKind::Stack;
}

// Holds references to the arguments of parseSprite, so it must not outlive that call. One Parser
// serves the sprite and everything nested in it, which gathers the references from all depths in
// one list.
struct Parser {
  const std::string& file;
  const std::filesystem::path& contentDir;
  const LikeResolver& resolveLike;
  // The pointers stay good when the finished description is handed on, because each SpriteDesc
  // lives on the heap and its layer list is never resized after the reserve in layers().
  std::vector<std::pair<StackLayer*, std::string>> references;

  // The order matters: size and label come before the switch, because the shape's defaults and the
  // fallback look are built from them.
  std::unique_ptr<SpriteDesc> sprite(const std::string& name, const json& o, bool asLayer) {
    if (!o.is_object()) throw ContentError("expected an object, got " + o.dump());
    checkKeys(o, asLayer);
    auto d = std::make_unique<SpriteDesc>();
    d->name = name;
    d->file = file;
    d->kind = kindOf(o);
    bool hasSize = readSize(o, *d);
    readLabel(o, *d);
    switch (d->kind) {
      case SpriteKind::Emoji:
        d->emoji = text(o, "emoji");
        if (d->emoji.empty()) fail("emoji", "expected the glyph, e.g. \"🛁\"");
        if (!hasSize) d->width = d->height = 128;
        useFallbackLook(*d);
        break;
      case SpriteKind::Shape:
        if (!hasSize) fail("size", "a shape needs a size");
        readShape(o, *d);
        break;
      case SpriteKind::Image: readImage(o, *d, hasSize, contentDir); break;
      // A stack may omit its size; the width and height then keep the values SpriteDesc starts
      // with.
      case SpriteKind::Stack: layers(o.at("stack"), *d); break;
    }
    return d;
  }

  void layers(const json& list, SpriteDesc& stack) {
    if (!list.is_array() || list.empty()) fail("stack", "expected a list of layers");
    stack.layers.reserve(list.size());  // references keep pointers to the layers
    for (size_t i = 0; i < list.size(); ++i) {
      StackLayer& layer = stack.layers.emplace_back();
      try {
        // A layer described in place has no name of its own, so it gets the stack's name and its
        // index, such as "boat/0". Nested stacks extend this to "boat/0/2".
        this->layer(list[i], layer, stack.name + "/" + std::to_string(i));
      } catch (const ContentError& e) {
        // Each level adds its index in front, so an error deep inside reads like "layer 2: layer
        // 0: field 'x': ..." and leads to the exact layer.
        throw ContentError("layer " + std::to_string(i) + ": " + e.what());
      }
    }
  }

  // A layer takes one of three forms: a plain string naming a sprite, an object with "sprite" that
  // also places it, or an object describing a sprite in place. The first two only record a
  // reference; the plain string leaves the placement at the layer's defaults.
  void layer(const json& value, StackLayer& layer, const std::string& inlineName) {
    if (value.is_string()) {
      references.emplace_back(&layer, value.get<std::string>());
      return;
    }
    if (!value.is_object()) throw ContentError("expected a sprite name or an object, got " + value.dump());
    // Done before any field is read, so the placement, the choice of form and the key checks all
    // work on the resolved object.
    json o = resolveLike(value);
    layer.x = number(o, "x", 0, -1e5f, 1e5f);
    layer.y = number(o, "y", 0, -1e5f, 1e5f);
    // The lower limit keeps the scale above zero; mirroring is asked for with flipX, not with a
    // negative scale.
    layer.scale = number(o, "scale", 1, 0.001f, 1000);
    layer.rotationDegrees = number(o, "rotation", 0, -36000, 36000);
    layer.opacity = number(o, "opacity", 1, 0, 1);
    layer.flipX = boolean(o, "flipX", false);
    if (o.contains("sprite")) {
      // Sprite fields such as "fill" are refused here, because the named sprite brings its own
      // look.
      for (auto& [key, v] : o.items())
        if (!kLayerKeys.count(key))
          fail(key, "a layer naming a sprite takes only sprite, x, y, scale, rotation, opacity, flipX");
      references.emplace_back(&layer, text(o, "sprite"));
      return;
    }
    // The same object holds both the placement and the sprite, hence asLayer. inlineSprite owns
    // the result and sprite merely points at it, so the pointer is valid as long as the layer
    // keeps its inlineSprite.
    layer.inlineSprite = sprite(inlineName, o, true);
    layer.sprite = layer.inlineSprite.get();
  }
};

}  // namespace

// Reads the object as given; only layers pass through resolveLike. If anything throws, no partial
// result comes back. The recorded pointers lead into result.desc, so they may be used only while
// that description exists.
SpriteParse parseSprite(const std::string& name, const std::string& file, const json& object,
                        const std::filesystem::path& contentDir, const LikeResolver& resolveLike) {
  Parser parser{file, contentDir, resolveLike, {}};
  SpriteParse result;
  result.desc = parser.sprite(name, object, false);
  result.references = std::move(parser.references);
  return result;
}

// Accepts "duck_2" but not "2duck", "Duck" or an empty name. A slash is refused, so the names made
// up for layers in place can't equal a name that passes. Comparing with explicit ranges keeps the
// answer independent of the locale.
bool isSpriteName(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace engine::detail

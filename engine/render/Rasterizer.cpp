/*
 * Turns sprite descriptions and text into pixels and hands each result out as a new SDL surface.
 * The public methods mostly pass through to State, which works on Pixmaps and holds the fonts and
 * the caches. A sprite goes through draw, which picks a path by kind and is called again for each
 * layer of a stack; standalone text and labels share textMask and the size search in fitSize.
 * Emoji and images are loaded on first use and kept, failures included, for as long as the
 * Rasterizer lives.
 */
#include "engine/render/Rasterizer.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/detail/Fonts.h"
#include "engine/render/detail/Pixmap.h"
#include "engine/render/detail/Shapes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {

using detail::Pixmap;

// Defined here so that users of the header need only the forward declaration of SDL_Surface.
void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {

constexpr float kCapHeight = 0.73f;      // DejaVu Sans capital height per em
constexpr float kLabelHeight = 0.42f;    // default label size per sprite height
constexpr float kLabelMaxWidth = 0.86f;  // labels shrink to fit this share of the width

// Codepoints that shape a sequence but draw nothing alone (joiners, variation selectors, tags).
bool isModifier(uint32_t cp) {
  return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Decodes UTF-8, taking the sequence length from the lead byte. E2 82 AC has two extra bytes, so
// the lead is masked with 0x0F to 2, and the next bytes make it 0x82, then 0x20AC. The bound in
// the inner loop stops a sequence cut off at the end from reading past the text.
std::vector<uint32_t> codepoints(std::string_view utf8) {
  std::vector<uint32_t> result;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    result.push_back(cp);
    i += extra + 1;
  }
  return result;
}

SurfacePtr surfaceOf(const Pixmap& p) { return SurfacePtr(detail::toSurface(p)); }

// Longer labels are cut here: the font library lays a long unbroken word out in quadratic
// time (8,000 letters took seconds), and no label of a children's game is near this long.
constexpr size_t kMaxTextBytes = 400;

// The text, or its first kMaxTextBytes cut at a letter boundary and ended with an ellipsis
// (logged once per text).
std::string saneText(std::string_view text) {
  if (text.size() <= kMaxTextBytes) return std::string(text);
  // Bytes of the form 10xxxxxx continue a letter, so the cut steps back to a lead byte: with a
  // three-byte letter starting at byte 399, it moves from 400 to 399.
  size_t cut = kMaxTextBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  // Keeps hashes rather than the texts themselves, as a long text may be drawn every frame.
  static std::unordered_set<size_t> logged;
  if (logged.insert(std::hash<std::string_view>{}(text)).second)
    logError("render", "a text of " + std::to_string(text.size()) + " bytes is cut to " + std::to_string(cut) + ": \"" +
                           std::string(text.substr(0, 40)) + "...\"");
  return std::string(text.substr(0, cut)) + "\u2026";
}

}  // namespace

// The caches change during drawing and have no lock, so calls on one Rasterizer must not overlap.
struct Rasterizer::State {
  // The last few sprites drawn upright for turning: a turning sprite is turned from the same
  // pixels at each new angle instead of being drawn again.
  struct Upright {
    // Only compared, never followed, so an entry may outlive its sprite.
    const SpriteDesc* sprite;
    std::string name;  // with the address: a library made later may reuse the address
    int width, height;
    // Part of the key: once the sprite's revision changes, the old pixels no longer match and age
    // out of the list.
    uint64_t revision;
    Pixmap pixels;
  };
  static constexpr size_t kUprightsKept = 4;
  std::vector<Upright> uprights;  // most recently used last

  // Returns the cached pixels for this sprite, size and revision, drawing them on a miss. The
  // reference points into the vector and holds only until the next call, which may move or drop
  // entries.
  const Pixmap& uprightForTurning(const SpriteDesc& d, int w, int h) {
    for (size_t i = 0; i < uprights.size(); ++i) {
      const Upright& u = uprights[i];
      if (u.sprite != &d || u.width != w || u.height != h || u.revision != d.revision || u.name != d.name) continue;
      // Moves the hit to the end, keeping the order of use: a hit on B turns A B C D into A C D B,
      // and the next miss then drops A.
      std::rotate(uprights.begin() + i, uprights.begin() + i + 1, uprights.end());
      return uprights.back().pixels;
    }
    if (uprights.size() == kUprightsKept) uprights.erase(uprights.begin());
    uprights.push_back({&d, d.name, w, h, d.revision, draw(d, w, h)});
    return uprights.back().pixels;
  }

  detail::Fonts fonts;
  std::map<std::string, std::optional<Pixmap>, std::less<>> emoji;  // trimmed glyphs; empty = unavailable
  std::map<std::string, std::optional<Pixmap>, std::less<>> images;

  explicit State(FontFiles files) : fonts(std::move(files)) {}

  // White letters (alpha = coverage) of a block of text; empty when nothing to draw.
  Pixmap textMask(std::string_view text, int pixelSize, int wrapPixels, TextAlign align) {
    TTF_Font* font = fonts.label(pixelSize, detail::scriptOf(text));
    if (!font || text.empty()) return {};
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    std::string copy = saneText(text);
    // Reordered after the cut, so that what a long text loses is its end in reading order, not
    // whichever end lies on the right.
    if (detail::scriptOf(copy) == detail::Script::Arabic) copy = detail::rightToLeftRuns(copy);
    // Wrap width 0 breaks at newlines only. The parameter is unsigned, so a negative width would
    // turn into a huge one without the clamp.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, std::max(wrapPixels, 0));
    if (!s) return {};
    Pixmap p = detail::fromSurface(s);
    SDL_FreeSurface(s);
    return p;
  }

  // Null means the glyph cannot be drawn, and that answer is cached too. The pointer stays good as
  // more glyphs are added, because map entries do not move.
  const Pixmap* emojiGlyph(const std::string& text) {
    auto it = emoji.find(text);
    if (it == emoji.end()) it = emoji.emplace(text, loadEmoji(text)).first;
    return it->second ? &*it->second : nullptr;
  }

  std::optional<Pixmap> loadEmoji(const std::string& text) {
    TTF_Font* font = fonts.emoji();
    if (!font) return std::nullopt;
    // Every visible codepoint must be in the font, or a sequence would come out with a
    // missing-glyph box in it. Modifiers are exempt because they need no glyph of their own.
    for (uint32_t cp : codepoints(text))
      if (!isModifier(cp) && !TTF_GlyphIsProvided32(font, cp)) return std::nullopt;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return std::nullopt;
    Pixmap glyph = detail::trimmed(detail::fromSurface(s));
    SDL_FreeSurface(s);
    // An all-blank glyph counts as unavailable; fitted divides by the glyph's width and height.
    if (glyph.empty()) return std::nullopt;
    return glyph;
  }

  // Decodes each path once. A failure is stored as an empty entry, so it is logged once and the
  // file is not tried again, even if it appears later.
  const Pixmap* image(const std::string& path) {
    auto it = images.find(path);
    if (it == images.end()) {
      std::optional<Pixmap> loaded;
      if (SDL_Surface* s = IMG_Load(path.c_str())) {
        loaded = detail::fromSurface(s);
        SDL_FreeSurface(s);
      } else {
        logError("render", "cannot read image " + path + ": " + IMG_GetError());
      }
      it = images.emplace(path, std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
  }

  // Draws the sprite at w × h. An emoji or image that cannot be loaded is drawn as the sprite's
  // shape with its label.
  Pixmap draw(const SpriteDesc& d, int w, int h) {
    switch (d.kind) {
      case SpriteKind::Shape: return shape(d, w, h);
      case SpriteKind::Emoji: {
        const Pixmap* glyph = emojiGlyph(d.emoji);
        return glyph ? fitted(*glyph, w, h) : shape(d, w, h);
      }
      case SpriteKind::Image: {
        // A run-time picture wins over imagePath, and an empty one leaves the sprite blank instead
        // of falling back to the shape.
        if (d.picture) return d.picture->empty() ? Pixmap(w, h) : detail::resample(premultiplied(*d.picture), w, h);
        const Pixmap* picture = image(d.imagePath);
        return picture ? detail::resample(*picture, w, h) : shape(d, w, h);
      }
      case SpriteKind::Stack: return stack(d, w, h);
    }
    return Pixmap(w, h);
  }

  // Resampling mixes neighbouring pixels, and with straight alpha the hidden colour of transparent
  // ones would bleed into the edges. Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
  // The picture must hold four bytes for each of its width × height pixels.
  static Pixmap premultiplied(const Picture& picture) {
    Pixmap p(picture.width, picture.height);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
      const uint8_t* s = picture.rgba.data() + i;
      for (int c = 0; c < 3; ++c) p.rgba[i + c] = uint8_t((s[c] * s[3] + 127) / 255);
      p.rgba[i + 3] = s[3];
    }
    return p;
  }

  Pixmap shape(const SpriteDesc& d, int w, int h) {
    Pixmap p(w, h);
    // One scale for both axes keeps corners round and outlines even when the sprite is stretched:
    // 100 × 50 drawn at 300 × 100 gives factors 3 and 2, so a radius of 8 becomes 16.
    float scale = std::min(w / d.width, h / d.height);
    detail::drawShape(p, d.shape, d.shape.cornerRadius * scale, d.shape.outlineWidth * scale);
    if (!d.label.text.empty()) drawLabel(p, d.label, h / d.height);
    return p;
  }

  // The glyph scaled to fit inside w × h, keeping its aspect, centred.
  static Pixmap fitted(const Pixmap& glyph, int w, int h) {
    // A 120 × 100 glyph in a 60 × 60 box gets scale 0.5, becomes 60 × 50 and sits 5 pixels down.
    // The minimum of 1 keeps a very thin glyph from rounding away.
    float scale = std::min(float(w) / glyph.width, float(h) / glyph.height);
    int gw = std::max(1, int(std::lround(glyph.width * scale)));
    int gh = std::max(1, int(std::lround(glyph.height * scale)));
    Pixmap p(w, h);
    detail::drawOverAt(p, detail::resample(glyph, gw, gh), (w - gw) / 2, (h - gh) / 2);
    return p;
  }

  // Paints the layers in list order, later ones on top. Layer offsets run from the stack's centre
  // in its own units. A layer may itself be a stack, so stacks must not contain each other in a
  // circle.
  Pixmap stack(const SpriteDesc& d, int w, int h) {
    Pixmap p(w, h);
    float sx = w / d.width, sy = h / d.height;
    for (const StackLayer& layer : d.layers) {
      int lw = int(std::lround(layer.sprite->width * layer.scale * sx));
      int lh = int(std::lround(layer.sprite->height * layer.scale * sy));
      if (lw < 1 || lh < 1) continue;
      Pixmap content = draw(*layer.sprite, lw, lh);
      detail::drawOver(p, content, w / 2.f + layer.x * sx, h / 2.f + layer.y * sy, layer.rotationDegrees, layer.opacity,
                       layer.flipX);
    }
    return p;
  }

  // Centres the label's capitals on the sprite, shrinking it to fit the width.
  void drawLabel(Pixmap& target, const SpriteLabel& english, float pixelsPerUiUnit) {
    // The font is chosen by the script of the translated text, not the English one.
    SpriteLabel label = english;
    label.text = tr(english.text);
    TTF_Font* font = fonts.label(12, detail::scriptOf(label.text));
    if (!font) return;
    // Without a size of its own, a label on a 100 pixel high sprite starts at 42 pixels.
    int size = int(label.size > 0 ? label.size * pixelsPerUiUnit : target.height * kLabelHeight);
    size = fitSize(label.text, std::max(size, 4), int(target.width * kLabelMaxWidth), target.height, 0);
    Pixmap letters = textMask(label.text, size, 0, TextAlign::Center);
    if (letters.empty()) return;
    TTF_Font* sized = fonts.label(size, detail::scriptOf(label.text));
    int lines = 1 + int(std::count(label.text.begin(), label.text.end(), '\n'));
    // Measures from the top of the first line's capitals to the last baseline, so descenders don't
    // push the text up. At size 40 on a 100 pixel high target, one line is 29.2 high and its
    // baseline lands at 64.6.
    float block = TTF_FontLineSkip(sized) * (lines - 1) + kCapHeight * size;
    float firstBaseline = target.height / 2.f - block / 2 + kCapHeight * size;
    // The letters' surface starts one ascent above the first baseline.
    int top = int(std::lround(firstBaseline - TTF_FontAscent(sized)));
    int left = (target.width - letters.width) / 2;
    if (label.shadow) {
      // Copied before the letters get their colour and drawn first, so that it lies beneath them.
      Pixmap shadow = letters;
      detail::recolor(shadow, {0, 0, 0, 70});
      int drop = std::max(1, int(std::lround(size * 0.06f)));
      detail::drawOverAt(target, shadow, left, top + drop);
    }
    detail::recolor(letters, label.color);
    detail::drawOverAt(target, letters, left, top);
  }

  PixelSize measure(std::string_view text, int pixelSize, int wrapPixels) {
    TTF_Font* font = fonts.label(pixelSize, detail::scriptOf(text));
    if (!font || text.empty()) return {};
    // A single unwrapped line needs only the font's metrics. Other blocks are really rendered, so
    // their size is what textMask will produce.
    if (wrapPixels <= 0 && text.find('\n') == std::string_view::npos) {
      int w = 0, h = 0;
      std::string copy = saneText(text);
      TTF_SizeUTF8(font, copy.c_str(), &w, &h);
      return {w, h};
    }
    Pixmap p = textMask(text, pixelSize, wrapPixels, TextAlign::Left);
    return {p.width, p.height};
  }

  // The width of the widest word: wrapping breaks lines between words, and a word wider
  // than the line would be broken inside. Japanese and Chinese break between any letters.
  int widestWord(std::string_view text, int pixelSize) {
    detail::Script script = detail::scriptOf(text);
    // Zero passes any width test in fitSize.
    if (script == detail::Script::Japanese || script == detail::Script::Chinese) return 0;
    TTF_Font* font = fonts.label(pixelSize, script);
    if (!font) return 0;
    int widest = 0;
    for (size_t start = 0; start < text.size();) {
      size_t end = std::min(text.find_first_of(" \n", start), text.size());
      // Neighbouring separators leave an empty word, which is skipped.
      if (end > start) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(text.substr(start, end - start)).c_str(), &w, &h);
        widest = std::max(widest, w);
      }
      start = end + 1;
    }
    return widest;
  }

  // Shrinks by about 8% a step until the block fits: 40, 36, 33, 30 and so on. Truncation makes
  // every step above 6 smaller, so the loop ends. Size 6 is returned even if the text still
  // doesn't fit, and a starting size of 6 or less comes back unmeasured.
  int fitSize(std::string_view text, int pixelSize, int maxWidth, int maxHeight, int wrapPixels) {
    int size = pixelSize;
    while (size > 6) {
      PixelSize m = measure(text, size, wrapPixels);
      // Needed besides the block's width: a word broken inside still yields a block that fits.
      bool wordsFit = wrapPixels <= 0 || widestWord(text, size) <= maxWidth;
      if (m.width <= maxWidth && m.height <= maxHeight && wordsFit) break;
      size = std::max(6, int(size * 0.92f));
    }
    return size;
  }
};

Rasterizer::Rasterizer(FontFiles fonts) : state_(std::make_unique<State>(std::move(fonts))) {}
// Defined here because destroying the unique_ptr needs the complete State.
Rasterizer::~Rasterizer() = default;

SurfacePtr Rasterizer::rasterize(const SpriteDesc& sprite, int pixelWidth, int pixelHeight) {
  assert(pixelWidth > 0 && pixelHeight > 0);
  return surfaceOf(state_->draw(sprite, pixelWidth, pixelHeight));
}

SurfacePtr Rasterizer::rasterizeTurned(const SpriteDesc& sprite, int pixelWidth, int pixelHeight, float degrees,
                                       bool flipX) {
  assert(pixelWidth > 0 && pixelHeight > 0);
  const Pixmap& upright = state_->uprightForTurning(sprite, pixelWidth, pixelHeight);
  float radians = degrees * float(M_PI) / 180.f;
  float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  // Whole pixels of margin on each side keep the sprite's centre on the same pixel grid.
  int padX = std::max(0, int(std::ceil((c * pixelWidth + s * pixelHeight - pixelWidth) / 2)));
  // Clamped at 0, so the surface never gets smaller than the upright sprite. A 100 × 40 sprite at
  // 90 degrees needs no padX and a padY of 30, which gives 100 × 100.
  int padY = std::max(0, int(std::ceil((s * pixelWidth + c * pixelHeight - pixelHeight) / 2)));
  Pixmap turned(pixelWidth + 2 * padX, pixelHeight + 2 * padY);
  detail::drawOver(turned, upright, turned.width / 2.f, turned.height / 2.f, degrees, 1, flipX);
  return surfaceOf(turned);
}

SurfacePtr Rasterizer::rasterizeTurnFill(const SpriteDesc& sprite, int pixelWidth, int pixelHeight, int side) {
  if (turnSymmetry(sprite, float(pixelWidth), float(pixelHeight)).periodDegrees <= 0 || side <= 0) return nullptr;
  Pixmap fill(side, side);
  detail::drawTurnFill(fill, sprite.shape, float(pixelWidth), float(pixelHeight));
  return surfaceOf(fill);
}

TurnSymmetry Rasterizer::turnSymmetry(const SpriteDesc& sprite, float pixelWidth, float pixelHeight) {
  // A label or any other kind of content spoils the repeat, so the default period of 360 is
  // returned.
  if (sprite.kind != SpriteKind::Shape || !sprite.label.text.empty()) return {};
  return detail::turnSymmetry(sprite.shape, pixelWidth, pixelHeight);
}

SurfacePtr Rasterizer::renderText(const TextRequest& request) {
  Pixmap letters = state_->textMask(request.text, request.pixelSize, request.wrapPixels, request.align);
  if (letters.empty()) return nullptr;
  int pad = std::max(request.outlinePixels, 0);
  // Grown from the letters while they are still a plain mask. An invisible outline still gets its
  // padding, so the letters sit at (pad, pad) either way: 50 × 20 letters with pad 3 make 56 × 26.
  Pixmap result = pad > 0 && request.outline.a > 0 ? detail::dilated(letters, pad)
                                                   : Pixmap(letters.width + 2 * pad, letters.height + 2 * pad);
  detail::recolor(result, request.outline);
  detail::recolor(letters, request.color);
  detail::drawOverAt(result, letters, pad, pad);
  return surfaceOf(result);
}

PixelSize Rasterizer::measureText(std::string_view text, int pixelSize, int wrapPixels) {
  return state_->measure(text, pixelSize, wrapPixels);
}

int Rasterizer::fitTextSize(std::string_view text, int pixelSize, int maxWidth, int maxHeight, int wrapPixels) {
  return state_->fitSize(text, pixelSize, maxWidth, maxHeight, wrapPixels);
}

bool Rasterizer::hasLabelFont() { return state_->fonts.label(12) != nullptr; }
bool Rasterizer::hasEmojiFont() { return state_->fonts.emoji() != nullptr; }

}  // namespace engine

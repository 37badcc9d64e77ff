/*
 * Picks, opens and keeps the SDL_ttf fonts that text is drawn with. scriptOf names the Script from
 * a string's letters, and label looks up that script and the pixel size in its map, so a pair is
 * opened once and then reused. Failed opens are remembered in flags, so a missing file is not
 * tried and logged on every draw. The fonts stay owned here until the destructor, so callers must
 * not close them.
 */
#include "engine/render/detail/Fonts.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine::detail {

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) logError("render", std::string("cannot start the font library: ") + TTF_GetError());
}

// Fonts have to be closed while the library is still running, so TTF_Quit comes last.
Fonts::~Fonts() {
  for (auto& [size, font] : labels_) TTF_CloseFont(font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ready_) TTF_Quit();
}

namespace {

// Faces of the Noto Sans CJK collection: Han letters differ between Japan and China.
constexpr int kJapaneseFace = 0, kChineseFace = 2;

// The lead byte tells how many bytes follow, and each of those adds six bits: E3 81 82 starts as
// 3, becomes 0xC1, then 0x3042. On text cut short, i ends up past the end of s.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = s[i];
  int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
  uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
  i += extra + 1;
  return cp;
}

bool isKana(uint32_t cp) { return cp >= 0x3040 && cp <= 0x30FF; }
bool isHanOrWide(uint32_t cp) {
  return (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
bool isArabic(uint32_t cp) {
  return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

}  // namespace

// Kana or Arabic settles the answer at once, while Han is only remembered, since kana may still
// follow it in Japanese text. Han without kana gives Chinese, an empty string Latin.
Script scriptOf(std::string_view utf8) {
  bool han = false;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = nextCodepoint(utf8, i);
    if (isKana(cp)) return Script::Japanese;
    if (isArabic(cp)) return Script::Arabic;
    han = han || isHanOrWide(cp);
  }
  return han ? Script::Chinese : Script::Latin;
}

std::string rightToLeftRuns(std::string_view utf8) {
  struct Letter {
    std::string_view bytes;
    bool strongLeftToRight;
    bool neutral;
  };
  std::vector<Letter> letters;
  for (size_t i = 0; i < utf8.size();) {
    size_t start = i;
    uint32_t cp = nextCodepoint(utf8, i);
    bool latin =
        (cp < 0x80 && std::isalnum(static_cast<int>(cp))) || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
    // A newline is not neutral, so a run cannot reach from one line into the next.
    bool neutral = cp < 0x80 && !latin && cp != '\n';
    letters.push_back({utf8.substr(start, std::min(i, utf8.size()) - start), latin, neutral});
  }
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < letters.size();) {
    if (!letters[i].strongLeftToRight) {
      out += letters[i++].bytes;
      continue;
    }
    // The run goes on through neutrals ("0.1.0", "xdg-open") up to its last Latin letter.
    size_t end = i, last = i;
    while (end < letters.size() && (letters[end].strongLeftToRight || letters[end].neutral)) {
      if (letters[end].strongLeftToRight) last = end;
      ++end;
    }
    // Whole letters are put out from last down to i, so multi-byte characters stay intact: "ab-1 "
    // gives "1-ba", and the space is left for the next round.
    for (size_t k = last + 1; k-- > i;) out += letters[k].bytes;
    i = last + 1;
  }
  return out;
}

TTF_Font* Fonts::label(int pixelSize, Script script) {
  if (!ready_ || labelMissing_) return nullptr;
  bool cjk = script == Script::Japanese || script == Script::Chinese;
  if (cjk && cjkMissing_) script = Script::Latin, cjk = false;
  pixelSize = std::clamp(pixelSize, 1, 2000);
  if (auto it = labels_.find({script, pixelSize}); it != labels_.end()) return it->second;
  TTF_Font* font =
      cjk ? TTF_OpenFontIndex(files_.cjk.c_str(), pixelSize, script == Script::Japanese ? kJapaneseFace : kChineseFace)
          : TTF_OpenFont(files_.label.c_str(), pixelSize);
  if (!font && cjk) {
    // With this set, later CJK requests share the Latin fonts.
    cjkMissing_ = true;
    logError("render", "CJK font " + files_.cjk + " cannot be opened (" + TTF_GetError() +
                           "); Japanese and Chinese show as boxes (apt-get install fonts-noto-cjk)");
    return label(pixelSize, Script::Latin);
  }
  if (!font) {
    labelMissing_ = true;
    logError("render",
             "label font " + files_.label + " cannot be opened (" + TTF_GetError() + "); labels are not drawn");
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (script == Script::Arabic) {
    // Shaped by HarfBuzz: joined letter forms, read from the right.
    TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font, "Arab");
  }
  // The script is part of the key, so the right-to-left setup of an Arabic font does not touch the
  // Latin font of the same size.
  return labels_[{script, pixelSize}] = font;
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

// Translation — the language the game speaks and its messages. English is the message id
// and the fallback: a message without a translation, or a language without a catalogue,
// reads in English. Catalogues are gettext .mo files in LOCALE_DIR/LL/LC_MESSAGES/tovendale.mo.
//
//   tr("Tap to play!")                                 the shown words
//   format(trn("{n} star", "{n} stars", n), {{"n", std::to_string(n)}})
//   format(tr("{name} is Unlocked"), {{"name", trc("achievement", name)}})
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Catalogue.h"

namespace engine {

struct Language {
  const char* code;     // catalogue folder name: "de", "pt_BR"
  const char* ownName;  // the language named in itself: "Deutsch", "العربية"
  const char* voice;    // espeak-ng voice of its spoken clips
  bool rightToLeft = false;
};

// Texts 40 % longer than English, in accented letters, to see what would overflow.
inline constexpr std::string_view kPseudoLanguage = "pseudo";

class Translation {
 public:
  // Every language the game ships, English first.
  static std::span<const Language> languages();
  // The shipped language a locale name means ("de_AT.UTF-8" → "de", "pt" → "pt_BR",
  // "zh-Hans-CN" → "zh_CN"); none for C/POSIX or a language the game does not have.
  static std::optional<std::string> match(std::string_view locale);
  // The first of `preferred` (locale names, best first) the game has, else "en".
  static std::string choose(std::span<const std::string> preferred);
  // Where the compiled catalogues are: $TOVENDALE_LOCALE; else `locale` next to the
  // executable (a build tree) or `../share/locale` from it (an installed game); else the
  // build tree this was compiled in.
  static std::filesystem::path defaultLocaleDir();

  // Switches to `code` (a shipped language or kPseudoLanguage), reading its catalogue from
  // `localeDir`; an unknown code or a missing catalogue is logged and leaves English.
  void setLanguage(std::string_view code, const std::filesystem::path& localeDir = defaultLocaleDir());
  const std::string& language() const { return language_; }
  bool rightToLeft() const;

  // The message in the current language (English when it has no translation).
  std::string text(std::string_view message, std::string_view context = {}) const;
  // The same without a copy, for every frame's drawing: a view into the catalogue, or
  // `message` itself; valid until the language changes (or `message` goes).
  std::string_view view(std::string_view message, std::string_view context = {}) const;
  // The plural form of `singular`/`plural` for `n` in the current language.
  std::string plural(std::string_view singular, std::string_view plural, unsigned long n) const;
  // Whether `message` is one of the current catalogue's messages.
  bool has(std::string_view message, std::string_view context = {}) const;

 private:
  std::string language_ = "en";
  std::optional<Catalogue> catalogue_;
  mutable std::unordered_map<std::string, std::string> pseudo_;  // English → its pseudo form
};

// `pattern` with every {key} replaced by its value; unknown keys stay as written.
std::string format(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string>> values);
// The pseudo-language's form of an English message: accented and 40 % longer, {keys} kept.
std::string pseudoText(std::string_view english);

// The current world's translation (English when no world exists). The extraction script
// collects the literal arguments of these three.
std::string tr(std::string_view message);
std::string trc(std::string_view context, std::string_view message);
std::string trn(std::string_view singular, std::string_view plural, unsigned long n);

}  // namespace engine

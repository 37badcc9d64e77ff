/*
 * Turns English messages into the player's language, with the English text itself as lookup key
 * and as fallback. A locale is first matched to one of the supported codes; setLanguage then loads
 * that language's catalogue, and later lookups go through it. Whenever a catalogue or an entry is
 * missing, the message comes back unchanged. A pseudo language, made by altering the English
 * letters, needs no catalogue. The free functions at the end ask the current world's Translation
 * and also work before a world exists.
 */
#include "engine/core/Translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#ifndef TOVENDALE_BUILD_LOCALE_DIR
#define TOVENDALE_BUILD_LOCALE_DIR ""
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// The array size must equal the number of rows: with a larger one the missing rows would be empty
// languages. Codes double as directory names below the locale directory. Only Arabic sets the
// right-to-left flag.
constexpr std::array<Language, 12> kLanguages{{
    {"en", "English", "en-us"},
    {"de", "Deutsch", "de"},
    {"fr", "Français", "fr-fr"},
    {"es", "Español", "es"},
    {"it", "Italiano", "it"},
    {"pt_BR", "Português (Brasil)", "pt-br"},
    {"nl", "Nederlands", "nl"},
    {"pl", "Polski", "pl"},
    {"tr", "Türkçe", "tr"},
    {"ar", "العربية", "ar", true},
    {"ja", "日本語", "ja"},
    {"zh_CN", "中文（简体）", "cmn"},
}};

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
  // of UTF-8 text can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const std::string* translatedBy(const std::optional<Catalogue>& catalogue, std::string_view message,
                                std::string_view context) {
  return catalogue ? catalogue->find(message, context) : nullptr;
}

}  // namespace

std::span<const Language> Translation::languages() { return kLanguages; }

// Reduces a locale to its base language: "de_AT.UTF-8" becomes "de_AT", then "de_at", then "de".
// Regions are ignored except for Chinese, so "pt-PT" gives "pt_BR".
std::optional<std::string> Translation::match(std::string_view locale) {
  // "ll_RR.codeset@modifier" or "ll-Script-RR"
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string name = lower(locale);
  std::replace(name.begin(), name.end(), '-', '_');
  std::string_view base = std::string_view(name).substr(0, name.find('_'));
  if (base.empty() || base == "c" || base == "posix") return std::nullopt;
  if (base == "zh") {
    // Traditional Chinese readers would rather have English than the simplified letters.
    bool traditional = name.find("hant") != std::string::npos || name.find("_tw") != std::string::npos ||
                       name.find("_hk") != std::string::npos || name.find("_mo") != std::string::npos;
    // No match, rather than "en", lets choose() try the reader's next preferred locale first.
    if (traditional) return std::nullopt;
    return "zh_CN";
  }
  // Needed ahead of the loop: `base` has no region, so it could not equal "pt_BR" there.
  if (base == "pt") return "pt_BR";
  for (const Language& l : kLanguages)
    if (base == l.code) return std::string(l.code);
  return std::nullopt;
}

// The order of preference decides: {"sv_SE", "fr_CA"} gives "fr", as Swedish is not in the table.
std::string Translation::choose(std::span<const std::string> preferred) {
  for (const std::string& locale : preferred)
    if (auto code = match(locale)) return *code;
  return "en";
}

fs::path Translation::defaultLocaleDir() {
  // An empty variable counts as unset. A given path is used as it is, without looking for
  // catalogues in it.
  if (const char* env = std::getenv("TOVENDALE_LOCALE"); env && *env) return env;
  if (auto dir = executableDir()) {
    std::error_code ec;
    // The German catalogue serves as the marker that a candidate really is a locale directory.
    for (const fs::path& candidate : {*dir / "locale", *dir / ".." / "share" / "locale"})
      if (fs::is_regular_file(candidate / "de" / "LC_MESSAGES" / "tovendale.mo", ec))
        return candidate.lexically_normal();
  }
  return TOVENDALE_BUILD_LOCALE_DIR;
}

void Translation::setLanguage(std::string_view code, const fs::path& localeDir) {
  // Falls back to English before trying anything, so each early return below leaves a consistent
  // state. Dropping the catalogue and the pseudo texts also ends the life of views handed out by
  // view().
  language_ = "en";
  catalogue_.reset();
  pseudo_.clear();
  if (code == kPseudoLanguage) {
    language_ = code;
    return;
  }
  auto known = std::find_if(kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return code == l.code; });
  if (known == kLanguages.end()) {
    logError("language", "no language '" + std::string(code) + "'; English is used");
    return;
  }
  if (code == "en") return;
  std::string error;
  catalogue_ = Catalogue::read(localeDir / std::string(code) / "LC_MESSAGES" / "tovendale.mo", error);
  if (!catalogue_) {
    logError("language", error + "; English is used");
    return;
  }
  // Set last, so that language_ names a language only once its catalogue has been read.
  language_ = code;
}

bool Translation::rightToLeft() const {
  for (const Language& l : kLanguages)
    if (language_ == l.code) return l.rightToLeft;
  return false;
}

std::string Translation::text(std::string_view message, std::string_view context) const {
  return std::string(view(message, context));
}

// The view points into the pseudo cache, the catalogue or `message` itself, so it lasts no longer
// than its source. Callers that keep the text should use text(), which copies.
std::string_view Translation::view(std::string_view message, std::string_view context) const {
  if (language_ == kPseudoLanguage) {
    auto it = pseudo_.find(std::string(message));
    // Pseudo texts are stored because a view needs a string that outlives this call. The context
    // plays no part, as the result depends on the message alone.
    if (it == pseudo_.end()) it = pseudo_.emplace(std::string(message), pseudoText(message)).first;
    return it->second;
  }
  const std::string* found = translatedBy(catalogue_, message, context);
  return found ? std::string_view(*found) : message;
}

std::string Translation::plural(std::string_view singular, std::string_view plural, unsigned long n) const {
  if (language_ == kPseudoLanguage) return pseudoText(n == 1 ? singular : plural);
  // The catalogue picks the form for n, as languages differ in their plural rules; without an
  // entry the English rule applies, where 0 takes the plural.
  if (const std::string* found = catalogue_ ? catalogue_->findPlural(singular, n) : nullptr) return *found;
  return std::string(n == 1 ? singular : plural);
}

bool Translation::has(std::string_view message, std::string_view context) const {
  return translatedBy(catalogue_, message, context) != nullptr;
}

// Replaces each {key} found in `values`. Unknown keys and unclosed braces stay as written, and
// inserted values are not searched again.
std::string format(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size();) {
    size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      std::string_view key = pattern.substr(i + 1, close - i - 1);
      auto v = std::find_if(values.begin(), values.end(), [&](const auto& kv) { return kv.first == key; });
      if (v != values.end()) {
        out += v->second;
        i = close + 1;
        continue;
      }
    }
    // Moves on by one character, so a key inside an unmatched brace is still found: "{a{n}" with n
    // = 5 gives "{a5".
    out += pattern[i++];
  }
  return out;
}

// "Open {key}" becomes "OOƥééñ {key}": letters 1 and 3 of every five are doubled, and capitals
// keep their plain form.
std::string pseudoText(std::string_view english) {
  static constexpr std::string_view kAccented[26] = {"á", "ƀ", "ç", "đ", "é", "ƒ", "ĝ", "ĥ", "í", "ĵ", "ķ", "ĺ", "ɱ",
                                                     "ñ", "ó", "ƥ", "ʠ", "ŕ", "š", "ţ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
  std::string out;
  int letters = 0;
  bool inKey = false;
  for (char c : english) {
    // Text between braces is copied untouched, or format() would no longer find its keys.
    inKey = c == '{' ? true : c == '}' ? false : inKey;
    bool letter = !inKey && std::isalpha(static_cast<unsigned char>(c));
    if (!letter) {
      out += c;
      continue;
    }
    std::string_view accented = kAccented[std::tolower(static_cast<unsigned char>(c)) - 'a'];
    std::string glyph = std::isupper(static_cast<unsigned char>(c)) ? std::string(1, c) : std::string(accented);
    out += glyph;
    // Two of every five letters doubled: words 40 % longer, so a word too long for its box shows.
    if (++letters % 5 == 1 || letters % 5 == 3) out += glyph;
  }
  return out;
}

std::string tr(std::string_view message) {
  return World::exists() ? World::current().translation().text(message) : std::string(message);
}

std::string trc(std::string_view context, std::string_view message) {
  // Note the swapped order: trc takes the context first, text() the message.
  return World::exists() ? World::current().translation().text(message, context) : std::string(message);
}

std::string trn(std::string_view singular, std::string_view plural, unsigned long n) {
  if (World::exists()) return World::current().translation().plural(singular, plural, n);
  return std::string(n == 1 ? singular : plural);
}

}  // namespace engine

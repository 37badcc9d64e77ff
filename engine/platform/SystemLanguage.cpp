#include "engine/platform/SystemLanguage.h"

#include <SDL2/SDL_locale.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Translation.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {

void addList(std::vector<std::string>& out, std::string_view list) {
  for (size_t start = 0; start <= list.size();) {
    size_t end = std::min(list.find(':', start), list.size());
    if (end > start) out.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> systemLocales() {
  // As gettext reads them: LANGUAGE, then the messages locale (LC_ALL over LC_MESSAGES over
  // LANG). SDL's list, which puts LANG before LANGUAGE, speaks only when they say nothing.
  std::vector<std::string> locales;
  if (const char* list = std::getenv("LANGUAGE"); list && *list) addList(locales, list);
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      locales.emplace_back(value);
      return locales;
    }
  }
  if (!locales.empty()) return locales;
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = preferred; l->language; ++l)
      locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
    SDL_free(preferred);
  }
  return locales;
}

std::string startLanguage() {
  for (const std::string& chosen : {settings().text("language"), prefs().getString(kLanguagePreference, "")}) {
    if (chosen == kPseudoLanguage) return chosen;
    if (auto code = Translation::match(chosen)) return *code;
  }
  std::vector<std::string> locales = systemLocales();
  // An explicit C or POSIX locale (LC_ALL=C) asks for the untranslated program: English.
  if (!locales.empty() && !Translation::match(locales.back()) && std::getenv("LANGUAGE") == nullptr) {
    std::string_view last = locales.back();
    if (last == "C" || last.starts_with("C.") || last == "POSIX") return "en";
  }
  return Translation::choose(locales);
}

}  // namespace engine

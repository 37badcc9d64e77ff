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
  std::vector<std::string> locales;
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = preferred; l->language; ++l)
      locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
    SDL_free(preferred);
  }
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) addList(locales, value);
  return locales;
}

std::string startLanguage() {
  for (const std::string& chosen : {settings().text("language"), prefs().getString(kLanguagePreference, "")}) {
    if (chosen == kPseudoLanguage) return chosen;
    if (auto code = Translation::match(chosen)) return *code;
  }
  std::vector<std::string> locales = systemLocales();
  return Translation::choose(locales);
}

}  // namespace engine

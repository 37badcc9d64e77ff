// SystemLanguage — which language the game starts in.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Preference key of the language a grown-up picked in the parents' corner.
inline constexpr const char* kLanguagePreference = "language";

// The system's locale names, best first: LANGUAGE (a list separated by ':') and the first
// of LC_ALL, LC_MESSAGES and LANG that is set; SDL's preferred locales when none is.
std::vector<std::string> systemLocales();

// The language to start in: the "language" setting (--set language=LL) when given, else
// the language picked in the parents' corner, else the first system locale the game has,
// else English (also for LC_ALL=C).
std::string startLanguage();

}  // namespace engine

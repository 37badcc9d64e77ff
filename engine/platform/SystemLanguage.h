// SystemLanguage — which language the game starts in.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Preference key of the language a grown-up picked in the parents' corner.
inline constexpr const char* kLanguagePreference = "language";

// The system's locale names, best first: SDL's preferred locales, then LANGUAGE (a list
// separated by ':'), LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> systemLocales();

// The language to start in: the "language" setting (--set language=LL) when given, else
// the language picked in the parents' corner, else the first system locale the game has,
// else English.
std::string startLanguage();

}  // namespace engine

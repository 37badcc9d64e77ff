// PreferenceChange — one change the game made to its preferences, as the store and its side
// journal keep it until the store file has taken it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::detail {

inline constexpr std::string_view kIntKind = "int";
inline constexpr std::string_view kFloatKind = "float";
inline constexpr std::string_view kStringKind = "string";

struct PreferenceChange {
  enum Kind { Set, Erase, EraseAll } kind;
  std::string key;
  std::string_view valueKind;  // kIntKind, kFloatKind or kStringKind for Set
  std::int64_t number = 0;     // an int, or a float's bit pattern
  std::string text;
};

}  // namespace engine::detail

// Catalogue — one language's compiled messages (a gettext .mo file): each English message,
// its context and its plural forms, and the rule that picks a form for a count.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/PluralRule.h"

namespace engine {

class Catalogue {
 public:
  // Reads a .mo file; none (with `error` naming the file and the fault) when it is not one.
  static std::optional<Catalogue> read(const std::filesystem::path& file, std::string& error);
  // Reads .mo bytes; `label` names them in `error`.
  static std::optional<Catalogue> parse(std::string_view bytes, std::string_view label, std::string& error);

  // The translation of `message` (in `context` when not empty); null when it has none.
  const std::string* find(std::string_view message, std::string_view context = {}) const;
  // The plural form for `n` of the message whose English singular is `singular`; null when none.
  const std::string* findPlural(std::string_view singular, unsigned long n, std::string_view context = {}) const;
  size_t size() const { return messages_.size(); }

 private:
  struct Entry {
    std::vector<std::string> forms;  // one, or one per plural form
  };
  const Entry* entry(std::string_view message, std::string_view context) const;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // "context\x04message" or "message"; looked up without a copy, as labels do every frame.
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> messages_;
  PluralRule plural_;
};

}  // namespace engine

// Settings — the game's configuration: package id, store and service addresses, texts of
// the reminders, the share text, switches (parental gate, sandbox, reachability).
//
// Read from content/settings.json, then from the environment variable TOVENDALE_SET
// ("key=value;key=value"), then from `--set key=value` on the command line; later wins.
// Nothing secret is built in: a service without an address stays local.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace engine {

class Settings {
 public:
  Settings() = default;
  explicit Settings(Json values);
  // The file's values; a missing or broken file is logged and gives no values.
  static Settings fromFile(const std::filesystem::path& file);

  // The text under `key`; numbers and switches as their JSON text; `fallback` when absent.
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  // A switch: true, 1, "true", "on", "yes"; `fallback` when absent, or when unreadable
  // (logged once per key).
  bool flag(std::string_view key, bool fallback = false) const;
  // Why "key=value" cannot be applied: no '=', a key the game does not have, or a switch
  // given a value that is no switch; "" when it can.
  std::string refusal(std::string_view keyEqualsValue) const;
  void set(std::string_view key, std::string_view value);
  // Applies "key=value"; false (with `error` set) when there is no '=' or no key.
  bool apply(std::string_view keyEqualsValue, std::string* error = nullptr);
  // Applies "key=value;key=value" (the environment's form).
  void applyList(std::string_view list);
  const Json& values() const { return values_; }

 private:
  Json values_ = Json::object();
  std::string source_ = "settings";  // the file, for messages
  mutable std::set<std::string> reported_;
};

// The game's settings: content/settings.json and TOVENDALE_SET, read on first use.
Settings& settings();
// Replaces the game's settings (the command line, tests).
void installSettings(Settings s);
// Reads content/settings.json of `contentDir` and the environment into settings().
void loadSettings(const std::filesystem::path& contentDir);

}  // namespace engine

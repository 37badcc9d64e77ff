/*
 * Builds the settings from settings.json, lays the pairs from the TOVENDALE_SET environment
 * variable over them, and answers lookups by key. The pairs go in after the file, so they win over
 * it. One process-wide instance is loaded on the first settings() call unless loadSettings() or
 * installSettings() filled it earlier. Overrides are stored as text whatever kind the file used,
 * which is why flag() also understands words such as "on".
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <optional>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<Settings>& current() {
  static std::optional<Settings> s;
  return s;
}

Settings readAll(const std::filesystem::path& contentDir) {
  // An unreadable file yields empty settings, not a stop, so the environment pairs still apply.
  Settings s = Settings::fromFile(contentDir / "settings.json");
  if (const char* env = std::getenv("TOVENDALE_SET")) s.applyList(env);
  return s;
}

}  // namespace

// Keeps values_ an object even for other input, because set() indexes it by key and that throws on
// a list or a number.
Settings::Settings(Json values) : values_(values.is_object() ? std::move(values) : Json::object()) {}

Settings Settings::fromFile(const std::filesystem::path& file) {
  std::string error;
  std::optional<Json> j = readContentJson(file, file.string(), error);
  if (!j) {
    logError("settings", error);
    return {};
  }
  if (!j->is_object()) {
    logError("settings", file.string() + " is not a JSON object");
    return {};
  }
  Settings s(std::move(*j));
  s.source_ = file.string();
  return s;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->is_null()) return std::string(fallback);
  if (it->is_string()) return it->get<std::string>();
  if (it->is_structured()) {
    // insert() reports true only for a new key, so the message appears once. flag() shares this
    // set, so a key reported by either is silent in both.
    if (reported_.insert(std::string(key)).second)
      logError("settings", source_ + ": '" + std::string(key) +
                               "' must be a text, a number or a switch, not a list or an object; taken as '" +
                               std::string(fallback) + "'");
    return std::string(fallback);
  }
  return it->dump();
}

namespace {

std::optional<bool> switchOf(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Only 0 and 1 count among numbers; 2 ends up as empty text below and gives no answer. Words
  // must match exactly, so "True" is not accepted.
  if (value.is_number() && (value == 0 || value == 1)) return value != 0;
  std::string t = value.is_string() ? value.get<std::string>() : "";
  if (t == "true" || t == "1" || t == "on" || t == "yes") return true;
  if (t == "false" || t == "0" || t == "off" || t == "no") return false;
  return std::nullopt;
}

std::string shortText(const Json& value) {
  std::string text = value.is_structured() ? (value.is_array() ? "a list" : "an object") : value.dump();
  return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

}  // namespace

bool Settings::flag(std::string_view key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto on = switchOf(*it)) return *on;
  // Said once per key: a switch is read every frame in places.
  if (reported_.insert(std::string(key)).second)
    logError("settings", source_ + ": '" + std::string(key) + "' is " + shortText(*it) +
                             ", not a switch (true or false); taken as " + (fallback ? "true" : "false"));
  return fallback;
}

// Returns the reason a pair cannot be used, or empty text when it can. It is stricter than
// apply(), which adds unknown keys. The first '=' splits the pair: "a=b=c" is key "a" with value
// "b=c", and "=on" is refused for its empty key.
std::string Settings::refusal(std::string_view keyEqualsValue) const {
  size_t eq = keyEqualsValue.find('=');
  if (eq == std::string_view::npos || eq == 0)
    return "a setting is key=value, not '" + std::string(keyEqualsValue) + "'";
  std::string key(keyEqualsValue.substr(0, eq));
  std::string_view value = keyEqualsValue.substr(eq + 1);
  auto it = values_.find(key);
  if (it == values_.end()) return "'" + key + "' is no setting of the game";
  if (it->is_boolean() && !switchOf(Json(value)))
    return "'" + key + "' is a switch: true or false, not '" + std::string(value) + "'";
  return "";
}

void Settings::set(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); }

bool Settings::apply(std::string_view keyEqualsValue, std::string* error) {
  size_t eq = keyEqualsValue.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    if (error) *error = "a setting is key=value, not '" + std::string(keyEqualsValue) + "'";
    return false;
  }
  set(keyEqualsValue.substr(0, eq), keyEqualsValue.substr(eq + 1));
  return true;
}

void Settings::applyList(std::string_view list) {
  while (!list.empty()) {
    size_t end = list.find(';');
    std::string_view item = list.substr(0, end);
    if (!item.empty() && !apply(item)) logError("settings", "ignored '" + std::string(item) + "': not key=value");
    // Must leave here after the last item: npos + 1 wraps to 0, so nothing would be removed and
    // the loop would not end. With "a=1;;a=2" the empty item is skipped and the later pair wins,
    // leaving "2".
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
}

Settings& settings() {
  if (!current()) current() = readAll(currentContentDir());
  return *current();
}

void installSettings(Settings s) { current() = std::move(s); }

void loadSettings(const std::filesystem::path& contentDir) { current() = readAll(contentDir); }

}  // namespace engine

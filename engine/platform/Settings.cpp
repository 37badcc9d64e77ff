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
  Settings s = Settings::fromFile(contentDir / "settings.json");
  if (const char* env = std::getenv("TOVENDALE_SET")) s.applyList(env);
  return s;
}

}  // namespace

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
  return Settings(std::move(*j));
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->is_null()) return std::string(fallback);
  if (it->is_string()) return it->get<std::string>();
  if (it->is_structured()) {
    logError("settings", "'" + std::string(key) + "' must be a text, a number or a switch, not a list or an object");
    return std::string(fallback);
  }
  return it->dump();
}

bool Settings::flag(std::string_view key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  std::string t = it->is_string() ? it->get<std::string>() : "";
  if (t == "true" || t == "1" || t == "on" || t == "yes") return true;
  if (t == "false" || t == "0" || t == "off" || t == "no") return false;
  return fallback;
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

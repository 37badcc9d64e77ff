/*
 * Answers switch and number lookups from one JSON object in memory, filled first from a cache file
 * and later from downloads. The constructor reads the cache, refresh() only starts a request, and
 * a later poll() takes the finished answer in. Cached and downloaded text both go through take(),
 * so the same checks apply to each. A failed download or malformed answer leaves the current
 * values and the cache file as they were.
 */
#include "engine/platform/RemoteSettings.h"

#include <cmath>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

constexpr const char* kCacheFile = "remote-settings.json";

class FetchedSettings final : public RemoteSettings {
 public:
  FetchedSettings(std::filesystem::path folder, std::string address, HttpOptions fetch)
      : files_(Files::inFolder(std::move(folder))), address_(std::move(address)), fetch_(fetch) {
    if (!files_.exists(kCacheFile)) return;
    if (auto text = files_.readText(kCacheFile)) take(*text, false);
  }

  int getInt(std::string_view key, int fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    // A value written as 3.0 counts as 3, while 2.5 and 3000000000 give the fallback. The range
    // test must come before the cast, because converting an out-of-range double to int is
    // undefined.
    if (!std::isfinite(v) || v != std::floor(v) || v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
  }

  bool getBool(std::string_view key, bool fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_string()) {
      const auto& s = it->get_ref<const std::string&>();
      if (s == "true") return true;
      if (s == "false") return false;
    }
    return fallback;
  }

  void refresh() override {
    // A call during a running fetch does nothing, so the pending request is not replaced.
    if (fetching() || !mayContact(address_)) return;
    request_ = http().get(address_, fetch_);
  }

  bool fetching() const override { return !request_.done(); }

  void poll() override {
    if (request_.url().empty() || !request_.done()) return;
    // Emptying request_ before looking at the result means an answer is handled once, failures
    // included: the next poll() finds no url and returns.
    HttpRequest r = std::exchange(request_, {});
    if (!r.ok()) {
      logError("remote-settings", "cannot fetch " + address_ + ": " + r.error());
      return;
    }
    take(r.text(), true);
  }

 private:
  void take(const std::string& text, bool fresh) {
    const std::string source = fresh ? address_ : std::string(kCacheFile);
    std::string error;
    std::optional<Json> j = parseContentJson(text, source, error, false);
    if (!j) return logError("remote-settings", error);
    if (!j->is_object()) return logError("remote-settings", source + " is not a JSON object");
    // Swaps the whole set instead of merging, so a key missing from the new answer gives the
    // caller's fallback again.
    values_ = std::move(*j);
    // Only downloaded text is written; text that came from the cache is already there.
    if (fresh) files_.writeText(kCacheFile, text);
  }

  Files files_;
  std::string address_;
  HttpOptions fetch_;
  Json values_ = Json::object();
  HttpRequest request_;
};

detail::ServiceSlot<RemoteSettings>& remoteSettingsSlot() {
  static detail::ServiceSlot<RemoteSettings> s(
      [] { return makeRemoteSettings(dataFolder(), settings().text("remoteSettingsAddress")); });
  return s;
}

}  // namespace

std::unique_ptr<RemoteSettings> makeRemoteSettings(std::filesystem::path folder, std::string address,
                                                   HttpOptions fetch) {
  return std::make_unique<FetchedSettings>(std::move(folder), std::move(address), fetch);
}

RemoteSettings& remoteSettings() { return remoteSettingsSlot().get(); }
void installRemoteSettings(std::unique_ptr<RemoteSettings> r) { remoteSettingsSlot().install(std::move(r)); }

}  // namespace engine

// RemoteSettings — a few switches and a version counter served by the makers.
//
// A JSON object fetched from the setting "remoteSettingsAddress" when refresh() is called
// (at start) and a grown-up allows internet use; the last good answer is cached in remote-settings.json in the data
// folder and read until a new one arrives. A key that is absent, of another kind, or a service that was never reached
// yields the caller's default.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Http.h"

namespace engine {

class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;
  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
  // Starts fetching the settings again; the answer replaces the values when it arrives.
  virtual void refresh() = 0;
  // True while a fetch is running.
  virtual bool fetching() const = 0;
  // Takes a finished fetch in (called every frame).
  virtual void poll() {}
};

// The fetched-and-cached implementation: cache in `folder`, values from `address`.
std::unique_ptr<RemoteSettings> makeRemoteSettings(std::filesystem::path folder, std::string address,
                                                   HttpOptions fetch = {.timeoutSeconds = 10, .maxBytes = 1 << 20});
RemoteSettings& remoteSettings();
void installRemoteSettings(std::unique_ptr<RemoteSettings> r);

}  // namespace engine

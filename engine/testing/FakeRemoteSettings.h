// FakeRemoteSettings — the remote settings double: values a test sets, read as the real
// service reads its fetched JSON.
#pragma once

#include "engine/core/Reflection.h"
#include "engine/platform/RemoteSettings.h"

namespace engine::testing {

class FakeRemoteSettings final : public RemoteSettings {
 public:
  Json values = Json::object();
  int refreshes = 0;

  int getInt(std::string_view key, int fallback) const override {
    auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : fallback;
  }
  bool getBool(std::string_view key, bool fallback) const override {
    auto it = values.find(key);
    return it != values.end() && it->is_boolean() ? it->get<bool>() : fallback;
  }
  void refresh() override { ++refreshes; }
  bool fetching() const override { return false; }
};

}  // namespace engine::testing

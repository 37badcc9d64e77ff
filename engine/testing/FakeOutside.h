// FakeOutside — the double for actions that leave the game: keeps what was opened and shared.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/Outside.h"

namespace engine::testing {

class FakeOutside final : public Outside {
 public:
  struct Share {
    std::string text;
    std::vector<std::filesystem::path> files;
  };
  std::vector<std::string> opened;
  std::vector<Share> shared;
  bool noOpener = false;  // a desktop without a program that opens web pages

  bool openAddress(std::string_view url) override {
    if (!isWebAddress(url) || noOpener) return false;
    opened.emplace_back(url);
    return true;
  }
  bool share(std::string_view text, const std::vector<std::filesystem::path>& files) override {
    shared.push_back({std::string(text), files});
    return true;
  }
};

}  // namespace engine::testing

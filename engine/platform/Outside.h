// Outside — actions that leave the game: opening a web address and the share sheet.
//
// Addresses are opened by the desktop's opener (SDL's open-URL, which starts xdg-open
// directly, never through a shell), or in a web page in a new tab that cannot reach back
// into the game, and only when they are http or https; without an xdg-open the open fails
// (and says so) instead of silently doing nothing. Opening a page hands the address to the
// desktop or the browser: the game itself fetches nothing. The desktop share sheet opens the
// picture with the system's viewer (a web page shows it in a new tab) and puts the text on
// the clipboard. Sandboxed runs log what they would have done instead.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Outside {
 public:
  virtual ~Outside() = default;
  // Opens a web address; false when refused or the opener failed.
  virtual bool openAddress(std::string_view url) = 0;
  // Hands a text and files to the share sheet; false when it could not be opened.
  virtual bool share(std::string_view text, const std::vector<std::filesystem::path>& files) = 0;
  virtual void poll() {}
};

std::unique_ptr<Outside> makeDesktopOutside();
Outside& outside();
void installOutside(std::unique_ptr<Outside> o);

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
std::string percentEncode(std::string_view text);
// The store's details page of `packageId`: the setting "storeAddress" +
// "/store/apps/details?id=" + the percent-encoded id.
std::string storePageAddress(std::string_view packageId);
// The game's own package id (the setting "packageId").
std::string ownPackageId();

}  // namespace engine

/*
 * Hands web addresses, texts and files over to the desktop and builds the address of a store page.
 * Both desktop actions report success in a sandboxed run after only logging what they were given.
 */
#include "engine/platform/Outside.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/Opener.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

bool ensureVideo() {
  // SDL's clipboard needs the video subsystem, which a run without a window has not started.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

class DesktopOutside final : public Outside {
 public:
  bool openAddress(std::string_view url) override {
    // Checked before the sandbox, so a sandboxed run refuses the same addresses as a real one.
    if (!isWebAddress(url)) {
      logError("open", "refused to open '" + std::string(url) + "': not an http or https address");
      return false;
    }
    if (settings().flag("sandboxed")) {
      log("open (sandboxed, not opened): " + std::string(url));
      return true;
    }
    std::string error;
    if (!detail::openWebAddress(url, error)) {
      logError("open", "cannot open " + std::string(url) + ": " + error);
      return false;
    }
    return true;
  }

  bool share(std::string_view text, const std::vector<std::filesystem::path>& files) override {
    if (settings().flag("sandboxed")) {
      std::string line = "share (sandboxed, not opened): " + std::string(text);
      for (const auto& f : files) line += " | " + f.string();
      log(line);
      return true;
    }
    // The text and each file are tried on their own: one failure makes the result false, but the
    // rest is still handed over.
    bool ok = true;
    if (!ensureVideo() || SDL_SetClipboardText(std::string(text).c_str()) != 0) {
      logError("share", std::string("cannot put the text on the clipboard: ") + SDL_GetError());
      ok = false;
    }
    for (const auto& f : files) {
      std::string error;
      if (detail::showFile(f, error)) continue;
      logError("share", "cannot open " + f.string() + ": " + error);
      ok = false;
    }
    return ok;
  }
};

detail::ServiceSlot<Outside>& outsideSlot() {
  static detail::ServiceSlot<Outside> s([] { return makeDesktopOutside(); });
  return s;
}

}  // namespace

std::unique_ptr<Outside> makeDesktopOutside() { return std::make_unique<DesktopOutside>(); }
Outside& outside() { return outsideSlot().get(); }
void installOutside(std::unique_ptr<Outside> o) { outsideSlot().install(std::move(o)); }

std::string percentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // As unsigned char, a byte above 127 stays positive, so c >> 4 is a valid index from 0 to 15.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
      continue;
    }
    // A space (0x20) has the halves 2 and 0 and becomes %20; a character of several UTF-8 bytes
    // becomes one such group per byte.
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  return out;
}

std::string storePageAddress(std::string_view packageId) {
  // Trailing slashes are dropped because the path added below begins with one, so the setting
  // works with or without them.
  std::string base = settings().text("storeAddress");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/store/apps/details?id=" + percentEncode(packageId);
}

std::string ownPackageId() { return settings().text("packageId"); }

}  // namespace engine

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Outside.h"
#include "engine/platform/detail/Opener.h"

namespace engine::detail {

namespace {

// SDL hands an address to xdg-open in a process it does not wait for, so a missing opener
// would pass unseen: look for it first.
bool hasOpener() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    size_t end = dirs.find(':');
    std::filesystem::path dir(std::string(dirs.substr(0, end)));
    if (!dir.empty() && ::access((dir / "xdg-open").c_str(), X_OK) == 0) return true;
    if (end == std::string_view::npos) break;
    dirs.remove_prefix(end + 1);
  }
  return false;
}

std::string fileAddress(const std::filesystem::path& file) {
  std::string out = "file://";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '/') out += '/';
    else out += percentEncode(std::string_view(&c, 1));
  }
  return out;
}

bool openWith(const std::string& address, std::string& error) {
  if (!hasOpener()) {
    error = "no xdg-open on this system (the package xdg-utils provides it)";
    return false;
  }
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace

bool openWebAddress(std::string_view url, std::string& error) { return openWith(std::string(url), error); }
bool showFile(const std::filesystem::path& file, std::string& error) { return openWith(fileAddress(file), error); }

}  // namespace engine::detail

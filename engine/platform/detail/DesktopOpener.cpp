#include <SDL2/SDL.h>

#include "engine/platform/Outside.h"
#include "engine/platform/detail/Opener.h"

namespace engine::detail {

namespace {

std::string fileAddress(const std::filesystem::path& file) {
  std::string out = "file://";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '/') out += '/';
    else out += percentEncode(std::string_view(&c, 1));
  }
  return out;
}

bool openWith(const std::string& address, std::string& error) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace

bool openWebAddress(std::string_view url, std::string& error) { return openWith(std::string(url), error); }
bool showFile(const std::filesystem::path& file, std::string& error) { return openWith(fileAddress(file), error); }

}  // namespace engine::detail

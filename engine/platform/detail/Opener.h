// Opener — hands an address or a file to the platform to show outside the game: the desktop's
// opener program (SDL's open-URL), or a new browser tab in a web page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::detail {

// `url` is an http or https address already checked. False with `error` set when it failed.
bool openWebAddress(std::string_view url, std::string& error);
// Shows a picture or other file with the platform's viewer.
bool showFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine::detail

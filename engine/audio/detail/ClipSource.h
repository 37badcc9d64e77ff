// Where a clip's samples come from: a synthesis recipe or a sound file.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/audio/detail/Recipe.h"

namespace engine::detail {

struct SoundFile {
  std::filesystem::path path;
  std::string descriptor;  // the descriptor file that named it, for error lines
  double gain = 1;
  bool loop = false;
};

struct ClipSource {
  std::variant<Recipe, SoundFile> from;
};

}  // namespace engine::detail

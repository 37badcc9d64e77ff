// Turns one sprite's JSON object into a SpriteDesc; used by SpriteLibrary.
#pragma once

#include "engine/render/SpriteDesc.h"

#include "engine/core/Json.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

// Bad content inside one sprite entry; the message names the field.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Applies "like" to an object: the named sprite's fields, then the object's own.
using LikeResolver = std::function<engine::Json(const engine::Json&)>;

struct SpriteParse {
  std::unique_ptr<SpriteDesc> desc;
  // Layers that name a library sprite, to be bound once every file is read.
  std::vector<std::pair<StackLayer*, std::string>> references;
};

// Parses a "like"-resolved sprite object; throws ContentError.
SpriteParse parseSprite(const std::string& name, const std::string& file, const engine::Json& object,
                        const std::filesystem::path& contentDir, const LikeResolver& resolveLike);

// True for lower_snake_case names: a-z first, then a-z, 0-9 or '_'.
bool isSpriteName(std::string_view name);

}  // namespace engine::detail

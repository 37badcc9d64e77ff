// Assets — named content that fields refer to (sprites, clips, animations, paths).
// Each module registers its kinds so that loading and the content checker can verify names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// Registers a kind; `exists` answers for a name (content folder of the current world).
void registerKind(std::string kind, std::function<bool(std::string_view)> exists);
// False for unknown names and for unregistered kinds.
bool exists(std::string_view kind, std::string_view name);
std::vector<std::string> kinds();

}  // namespace engine::assets

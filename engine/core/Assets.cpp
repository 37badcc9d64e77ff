/*
 * Maps each content kind to a callback that tells whether a name exists.
 */
#include "engine/core/Assets.h"

#include <map>

namespace engine::assets {
namespace {

// Built on first use, so registration works even during static initialisation.
std::map<std::string, std::function<bool(std::string_view)>, std::less<>>& table() {
  static std::map<std::string, std::function<bool(std::string_view)>, std::less<>> t;
  return t;
}

}  // namespace

void registerKind(std::string kind, std::function<bool(std::string_view)> exists) {
  // Registering a kind again replaces its callback.
  table()[std::move(kind)] = std::move(exists);
}

bool exists(std::string_view kind, std::string_view name) {
  auto it = table().find(kind);
  return it != table().end() && it->second(name);
}

std::vector<std::string> kinds() {
  std::vector<std::string> out;
  for (auto& [k, f] : table()) out.push_back(k);
  return out;
}

}  // namespace engine::assets

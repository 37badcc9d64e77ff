#include "crosspromo/PromoDescriptor.h"

#include <charconv>

#include "crosspromo/PromoFamily.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace {

using json = engine::Json;

std::optional<std::string> textOf(const json& node, const char* key) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A whole decimal number, written plainly or quoted; anything else (3.5, "three") is 0.
int versionOf(const json& root) {
  auto it = root.find(KEY_VERSION);
  if (it == root.end()) return 0;
  if (it->is_number_integer()) {
    long long v = it->get<long long>();
    // 3000000000 does not fit an int and reads as 0 instead of wrapping round.
    return v >= INT32_MIN && v <= INT32_MAX ? int(v) : 0;
  }
  if (!it->is_string()) return 0;
  const std::string& s = it->get_ref<const std::string&>();
  int v = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be used up: "12" gives 12, while "12a" stops at the a and gives 0.
  return error == std::errc() && end == s.data() + s.size() && !s.empty() ? v : 0;
}

}  // namespace

AppItem parseItem(const json& node) {
  return AppItem{textOf(node, "AppTitle"), textOf(node, "IconUrl"), textOf(node, "Id")};
}

namespace {

// The descriptor, or nothing (with the reason in `error`) when the text is no JSON object, too
// long, or its list no list of objects.
std::optional<CrossPromoDescriptor> parseDescriptor(std::string_view text, const PromoFamily& family,
                                                    std::string_view ownPackageId, std::string_view source,
                                                    DescriptorRead& read) {
  std::string& error = read.error;
  std::vector<std::string>& debug = read.debugLines;
  if (text.size() > kMaxDescriptorBytes) return error = descriptorTooLong(source), std::nullopt;
  std::optional<json> parsed = engine::parseContentJson(text, source, error, false);
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) return error = std::string(source) + ": not a JSON object", std::nullopt;
  const json& root = *parsed;
  if (family.logsParsing) debug.push_back("result.version " + std::string(text) + root.dump());
  CrossPromoDescriptor result;
  result.version = versionOf(root);
  if (family.logsParsing) debug.push_back("result.version " + std::to_string(result.version));
  auto list = root.find(std::string(KEY_APPLIST) + KEY_ANDROID);
  if (list == root.end()) return result;
  if (!list->is_array()) return error = std::string(source) + ": \"" + list.key() + "\" is not a list", std::nullopt;
  if (family.logsParsing) debug.push_back("result.Array " + list->dump());
  int index = 0;
  for (const json& node : *list) {
    if (!node.is_object())
      return error = std::string(source) + ": item " + std::to_string(index) + " is not an object", std::nullopt;
    ++index;
    if (int(result.items.size()) >= family.maxItems) continue;
    AppItem item = parseItem(node);
    ++result.appsCount;
    if (!family.keepsOwnApp && item.id && *item.id == ownPackageId) continue;
    result.items.push_back(std::move(item));
  }
  return result;
}

}  // namespace

std::string descriptorTooLong(std::string_view source) {
  return std::string(source) + ": longer than " + std::to_string(kMaxDescriptorBytes) + " bytes";
}

DescriptorRead readDescriptor(std::string_view text, const PromoFamily& family, std::string_view ownPackageId,
                              std::string_view source) {
  DescriptorRead read;
  read.descriptor = parseDescriptor(text, family, ownPackageId, source, read);
  return read;
}

std::optional<CrossPromoDescriptor> reportRead(DescriptorRead read, const PromoFamily& family) {
  for (const std::string& line : read.debugLines) engine::logDebug(line);
  if (!read.descriptor) engine::logError("crosspromo", std::string(family.text.parseError) + ": " + read.error);
  return std::move(read.descriptor);
}

std::optional<CrossPromoDescriptor> parseResponse(std::string_view text, const PromoFamily& family,
                                                  std::string_view ownPackageId, std::string_view source) {
  return reportRead(readDescriptor(text, family, ownPackageId, source), family);
}

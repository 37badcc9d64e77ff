// PromoDescriptor — what a promotion descriptor holds: a version and the makers' apps, each
// with a title, a media address and a store package id; and the parser of its JSON text.
//
//   { "Version": 4, "AppsList-Android": [ { "AppTitle": "...", "IconUrl": "...", "Id": "..." } ] }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/ui/Sprite.h"

inline constexpr const char* KEY_VERSION = "Version";
inline constexpr const char* KEY_APPLIST = "AppsList";
inline constexpr const char* KEY_ANDROID = "-Android";

// One app of a descriptor; a key missing from its JSON object reads as no value.
struct AppItem {
  std::optional<std::string> AppTitle;
  std::optional<std::string> IconUrl;
  std::optional<std::string> Id;
};

struct CrossPromoDescriptor {
  int AppsCount = 0;  // elements of the JSON list, this app's own entry included
  int Version = 0;
  std::vector<AppItem> Items;
};
// The more-apps page's name for the same thing.
using MoreAppsDescriptor = CrossPromoDescriptor;

// One shown entry: its picture and what its button does (the more-apps page adds a name).
struct ItemContainer {
  engine::Sprite sprite;
  std::string appName;
  std::function<void()> btnAction;
};

struct PromoFamily;

// One app object of the list.
AppItem parseItem(const engine::Json& node);
// The descriptor of `text`, or nothing (the family's parse error logged with `source` and the
// reason) when the text is no JSON object or its list is no list of objects. Families other
// than the more-apps page leave out the entry whose id is `ownPackageId`.
std::optional<CrossPromoDescriptor> parseResponse(std::string_view text, const PromoFamily& family,
                                                  std::string_view ownPackageId,
                                                  std::string_view source = "the downloaded descriptor");

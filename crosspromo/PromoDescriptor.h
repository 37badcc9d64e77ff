// PromoDescriptor — what a promotion descriptor holds: a version and the makers' apps, each
// with a title, a media address and a store package id; and the parser of its JSON text.
//
//   { "Version": 4, "AppsList-Android": [ { "appTitle": "...", "iconUrl": "...", "Id": "..." } ] }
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
  std::optional<std::string> appTitle;
  std::optional<std::string> iconUrl;
  std::optional<std::string> id;
};

struct CrossPromoDescriptor {
  int appsCount = 0;  // elements of the JSON list, this app's own entry included
  int version = 0;
  std::vector<AppItem> items;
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

// The longest descriptor text read; a few apps take a few hundred bytes.
inline constexpr std::size_t kMaxDescriptorBytes = 256 * 1024;

// What reading a descriptor text gave. Reading logs nothing, so a worker thread may read.
struct DescriptorRead {
  std::optional<CrossPromoDescriptor> descriptor;  // none: unreadable
  std::vector<std::string> debugLines;             // the family's parse breadcrumbs
  std::string error;                               // why it is unreadable, naming its source
};

// One app object of the list.
AppItem parseItem(const engine::Json& node);
// Why a descriptor of `source` longer than kMaxDescriptorBytes is not read.
std::string descriptorTooLong(std::string_view source);
// The descriptor of `text` (see parseResponse), without logging.
DescriptorRead readDescriptor(std::string_view text, const PromoFamily& family, std::string_view ownPackageId,
                              std::string_view source = "the downloaded descriptor");
// Logs what a read found (its breadcrumbs; the family's parse error when it failed) and
// returns its descriptor.
std::optional<CrossPromoDescriptor> reportRead(DescriptorRead read, const PromoFamily& family);
// The descriptor of `text`, or nothing (the family's parse error logged with `source` and the
// reason) when the text is no JSON object, longer than kMaxDescriptorBytes, or its list is no
// list of objects. Families other than the more-apps page leave out the entry whose id is
// `ownPackageId`; only the family's first `maxItems` apps are kept.
std::optional<CrossPromoDescriptor> parseResponse(std::string_view text, const PromoFamily& family,
                                                  std::string_view ownPackageId,
                                                  std::string_view source = "the downloaded descriptor");

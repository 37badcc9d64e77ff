// PromoMediaCheck — whether downloaded bytes are media a promotion family may keep: a
// picture that decodes to a size the layouts can show, or a video that the player opens
// and finds a picture of an accepted size in. A server's error page served with status 200,
// a garbage file that only starts like a video, or a picture of gigabytes would otherwise sit
// in the cache and fail at every showing. The checks touch only their arguments and files of
// their own, so they run on a worker thread.
#pragma once

#include <filesystem>
#include <string>

struct PromoFamily;

// The largest sides accepted, in pixels: a picture is drawn from the cache file when shown,
// on the frame loop, so it must be quick to decode; a video plays at a screen's size at most.
inline constexpr int kMaxPromoPictureSide = 1024;
inline constexpr int kMaxPromoVideoSide = 1920;

// Checks `bytes` and, when they are good media, writes them to the family's cache file
// `fileName` in `folder` (the data folder). Returns why not ("" when written).
std::string keepPromoMedia(const PromoFamily& family, const std::string& bytes, const std::filesystem::path& folder,
                           const std::string& fileName);

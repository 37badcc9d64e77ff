// A harness for the promotion components: a content folder of its own (a few sprites and
// the account clip, no bundled catalog, so the data folder starts empty), the addresses and
// package id set, and helpers that make descriptors, pictures and videos.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "crosspromo/GifCrossPromotionHandler.h"
#include "crosspromo/MoreAppsHandler.h"
#include "crosspromo/NativeAdsHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Settings.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/FakeNetwork.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/FakeRemoteSettings.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoEncoder.h"

namespace promo_test {

inline constexpr const char* kOwnId = "org.tovendale.town";
inline constexpr const char* kServer = "http://promo.test/";

struct App {
  std::string title, url, id;
};

// A descriptor text of `version` listing `apps`.
inline std::string descriptor(int version, const std::vector<App>& apps) {
  engine::Json list = engine::Json::array();
  for (const App& a : apps) list.push_back({{"AppTitle", a.title}, {"IconUrl", a.url}, {"Id", a.id}});
  return engine::Json{{"Version", version}, {"AppsList-Android", list}}.dump();
}

// `count` apps whose media live at kServer + prefix + i + suffix.
inline std::vector<App> apps(int count, const std::string& prefix, const std::string& suffix) {
  std::vector<App> out;
  for (int i = 0; i < count; ++i)
    out.push_back({"App " + std::to_string(i), kServer + prefix + std::to_string(i) + suffix,
                   "org.example.app" + std::to_string(i)});
  return out;
}

inline std::string pngBytes(uint8_t red = 200) {
  engine::PixelImage image{.width = 4, .height = 4, .channels = 4};
  for (int i = 0; i < 16; ++i) image.pixels.insert(image.pixels.end(), {red, 100, 50, 255});
  std::vector<uint8_t> png = engine::encodePng(image);
  return std::string(png.begin(), png.end());
}

// A short clip whose pictures are all of one colour (red channel `red`).
inline std::string mp4Bytes(const std::filesystem::path& scratch, uint8_t red = 200) {
  std::string error;
  auto encoder = engine::VideoEncoder::create(scratch, 32, 32, 10, error);
  EXPECT_TRUE(encoder) << error;
  engine::Picture p(32, 32);
  for (size_t k = 0; k < p.rgba.size(); k += 4) p.rgba[k] = red;
  for (int i = 0; i < 5; ++i) encoder->add(p);
  encoder->finish();
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `workers`: downloads are parsed and checked on worker threads, as in windowed play; else
// where the frame loop runs, as in a headless run (the tests step frames, not real time).
inline engine::testing::HarnessOptions promoContent(bool workers = false) {
  engine::testing::HarnessOptions options;
  options.backgroundLoads = workers;
  options.contentDir = std::filesystem::path(::testing::TempDir()) / ("tovendale-promo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(options.contentDir / "sprites");
  std::filesystem::create_directories(options.contentDir / "videos");
  std::ofstream(options.contentDir / "sprites" / "promo.json")
      << R"({"promo_account_icon": {"shape": "circle", "size": [64, 64]}, "app_icon": {"shape": "rect", "size": [64, 64]}})";
  auto clip = options.contentDir / "videos" / "account.mp4";
  if (!std::filesystem::exists(clip)) mp4Bytes(clip, 40);
  return options;
}

class PromoTest : public ::testing::Test {
 protected:
  explicit PromoTest(bool workers = false) : h(promoContent(workers)) {
    engine::Settings& s = engine::settings();
    s.set("packageId", kOwnId);
    s.set("storeAddress", "https://store.test");
    s.set("gifPromotionAddress", std::string(kServer) + "gif.json");
    s.set("selfPromotionAddress", std::string(kServer) + "self.json");
    s.set("promoTilesAddress", std::string(kServer) + "tiles.json");
    s.set("moreAppsAddress", "");
    s.set("accountName", "Makers");
    s.set("moreGamesAddress", "https://makers.test/games");
    // The gate has tests of its own; here a store button opens its page at once.
    s.set("parentalGate", "false");
  }

  engine::Files data() const { return engine::Files::inDataFolder(); }
  bool cached(const std::string& name) const { return data().exists(name); }
  void cache(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(data().writeBytes(name, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
  }
  std::string cachedText(const std::string& name) const { return data().readText(name).value_or(""); }
  // How often an address was asked for.
  int requests(const std::string& url) const {
    const auto& r = h.http().requested();
    return int(std::count(r.begin(), r.end(), url));
  }
  int requestsOf(const std::string& prefix) const {
    const auto& r = h.http().requested();
    return int(std::count_if(r.begin(), r.end(), [&](const std::string& u) { return u.starts_with(prefix); }));
  }
  void showAds(bool on) { h.remoteSettings().values["showAds"] = on; }
  bool loggedError(const std::string& text) const { return engine::logging::containsError(text); }

  engine::testing::Harness h;
};

}  // namespace promo_test

/*
 * Tests the video promotion with its handler in two roles: a loader fills the lists in
 * Gif::shared() from a cached or downloaded descriptor, and a display plays a video from them or,
 * while they are empty, the account video. Each test first sets the cache, the echo time and the
 * HTTP answers, then calls addPromotion and lets time pass, because the handler starts on what it
 * finds when it is added. An echo below 70 ms leads to a download; otherwise the cached videos are
 * used. Loops that try several cases restart the harness before each one.
 */
#include "engine/core/Random.h"
#include "tests/crosspromo/PromoFixture.h"

namespace promo_test {
namespace {

using Gif = GifCrossPromotionHandler;

// Used both to place a descriptor in the cache and to see whether a fetch has stored one.
constexpr const char* kGifFile = "Norvane_GifData.json";

class GifPromotion : public PromoTest {
 protected:
  // A loader copy (when `loader`) and a display copy with its panel.
  void addPromotion(bool loader, bool display) {
    // The camera and the probe are in every scene, so the optional parts can each begin with a
    // comma and the list stays valid JSON with either, both or neither.
    std::string objects = R"({"name": "Main Camera", "tag": "MainCamera", "Camera": {}},
                             {"name": "Probe", "CheckInternetConnectivity_Kiv": {}})";
    if (loader)
      objects += R"(, {"name": "Loader", "GifCrossPromotionHandler_Kiv": {"SplashLoadCrossPromotion": true}})";
    // Screen starts inactive and the texts start without content, so what a test finds shown there
    // was set by the handler.
    if (display)
      objects += R"(, {"name": "Canvas", "Canvas": {}, "children": [{"name": "Panel",
        "GifCrossPromotionHandler_Kiv": {"PromoImage": "Canvas/Panel/Screen", "PlayBtn": "Canvas/Panel/Play",
          "iconSprite": "Canvas/Panel/Icon", "gameName": "Canvas/Panel/Name",
          "accountNameText": "Canvas/Panel/Account", "videoPlayer": "Canvas/Panel/Screen"},
        "children": [
          {"name": "Screen", "active": false, "size": [320, 180], "Image": {},
           "VideoPlayer": {"targetImage": "Canvas/Panel/Screen"}},
          {"name": "Icon", "pos": [-100, -150], "size": [100, 100], "Image": {}},
          {"name": "Name", "pos": [60, -150], "size": [200, 50], "Text": {}},
          {"name": "Account", "pos": [0, 130], "size": [300, 50], "Text": {}},
          {"name": "Play", "pos": [200, -150], "size": [120, 120], "Image": {}, "Button": {}}]}]})";
    h.addObjects(std::string_view("{\"objects\": [" + objects + "]}"));
    // One step lets the new objects start. A second call adds another set to the same world, as
    // VersionRulesForTheVideos does with its loader.
    h.step();
  }
  Gif& display() { return h.component<Gif>("Canvas/Panel"); }
  std::string name() { return h.component<engine::Text>("Canvas/Panel/Name").text; }
  std::string gifUrl() const { return std::string(kServer) + "gif.json"; }
  std::string videoUrl(int i) const { return std::string(kServer) + "v" + std::to_string(i) + ".mp4"; }
  // The red value is part of the scratch file's name, so videos of different colours don't
  // overwrite each other.
  std::string mp4(uint8_t red) { return mp4Bytes(h.dataDir() / ("scratch" + std::to_string(red) + ".mp4"), red); }
  // A cached descriptor of three videos, each cached when its flag says so.
  void cacheVideos(int version, std::vector<bool> present) {
    // The descriptor lists every app, also those whose video is missing. The videos' red is 60,
    // 120 and 180 for the first three, so their bytes differ; from the fifth on, 300 would wrap to
    // 44 in a uint8_t.
    cache(kGifFile, descriptor(version, apps(int(present.size()), "v", ".mp4")));
    for (size_t i = 0; i < present.size(); ++i)
      if (present[i]) cache("NativeGifAds_" + std::to_string(i) + ".mp4", mp4(uint8_t(60 + 60 * i)));
  }
};

TEST_F(GifPromotion, ALoaderWithoutNetworkListsTheCachedVideosAndTheDisplayShowsOne) {
  h.network().isReachable = false;
  cacheVideos(1, {true, true, true});
  // Scripts the display's random pick: index 1 of three is App 1. It must be set before the
  // objects are added.
  h.world().random().scriptInts({1});
  addPromotion(true, true);
  // A reference to the lists that loader and display share, not a copy. videoLinks is empty until
  // a loader has finished, so it is asserted before it is used.
  const Gif::Lists& lists = Gif::shared();
  ASSERT_TRUE(lists.videoLinks);
  ASSERT_EQ(lists.videoLinks->size(), 3u);
  ASSERT_EQ(lists.imagesList.size(), 3u);
  EXPECT_EQ(lists.imagesList[2].bundleId, "org.example.app2");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ((*lists.videoLinks)[i], (h.dataDir() / ("NativeGifAds_" + std::to_string(i) + ".mp4")).string())
        << "every cached video is listed, in the descriptor's order";
  EXPECT_TRUE(h.http().requested().empty());

  h.advance(0.5f);
  EXPECT_EQ(display().shownId(), "org.example.app1");
  EXPECT_EQ(name(), "App 1");
  EXPECT_EQ(h.component<engine::VideoPlayer>("Canvas/Panel/Screen").url, (h.dataDir() / "NativeGifAds_1.mp4").string());
  std::string icon = h.component<engine::Image>("Canvas/Panel/Icon").sprite.name;
  EXPECT_TRUE(icon.starts_with("promo:snapshot:")) << icon;
  // The button opens the store page of the app shown at that moment, so the address ends in app1's
  // id.
  h.tapObject("Canvas/Panel/Play");
  ASSERT_EQ(h.outside().opened.size(), 1u);
  EXPECT_EQ(h.outside().opened[0], "https://store.test/store/apps/details?id=org.example.app1");
}

TEST_F(GifPromotion, ADisplayBeforeAnyLoadPlaysTheAccountVideoAndStartsALoad) {
  cacheVideos(1, {true});
  addPromotion(false, true);
  // The reference stays good through the whole test because no scene is loaded in between.
  auto& player = h.component<engine::VideoPlayer>("Canvas/Panel/Screen");
  EXPECT_TRUE(h.object("Canvas/Panel/Screen").activeSelf());
  EXPECT_EQ(player.source, engine::VideoSource::VideoClip);
  EXPECT_EQ(player.clip.name, "account");
  EXPECT_EQ(name(), "Makers");
  EXPECT_EQ(h.component<engine::Text>("Canvas/Panel/Account").text, "Makers");
  EXPECT_TRUE(display().currentDescriptor()) << "the load read the cached descriptor";
  // Over half a minute passes, so the display has had time to change if the lists had been filled.
  h.advance(31);
  EXPECT_TRUE(player.isPrepared());
  EXPECT_EQ(player.source, engine::VideoSource::VideoClip) << "the account video stays";
  // Only a copy with SplashLoadCrossPromotion fills the lists. This one reads the descriptor, yet
  // has nothing to choose from.
  EXPECT_FALSE(Gif::shared().videoLinks) << "a display copy's load leaves the lists empty";
  h.tapObject("Canvas/Panel/Play");
  ASSERT_EQ(h.outside().opened.size(), 1u);
  EXPECT_EQ(h.outside().opened[0], "https://makers.test/games");
}

TEST_F(GifPromotion, TheEchoTimeDecidesWhetherTheDescriptorIsFetched) {
  // The two values sit on either side of the limit: 70 ms is already too slow, 69 ms is quick
  // enough.
  for (int echo : {70, 69}) {
    SCOPED_TRACE(echo);
    h.restart();
    h.http().answer(gifUrl(), descriptor(1, apps(1, "v", ".mp4")));
    h.http().answer(videoUrl(0), mp4(90));
    h.network().echoes[gifUrl()] = {.ms = echo};
    // Counted afresh in each pass and subtracted below, so requests logged earlier don't matter.
    int before = requests(gifUrl());
    addPromotion(true, false);
    h.advance(0.5f);
    EXPECT_EQ(requests(gifUrl()) - before, echo == 69 ? 1 : 0);
    EXPECT_EQ(cached(kGifFile), echo == 69);
  }
}

TEST_F(GifPromotion, AFailedVideoLeavesItsAppOutOfBothLists) {
  h.network().echoes[gifUrl()] = {.ms = 20};
  h.http().answer(gifUrl(), descriptor(1, apps(3, "v", ".mp4")));
  h.http().answer(videoUrl(0), mp4(60));
  // The middle video fails, so a handler that skipped it in just one list would pair App 2 with
  // the wrong file.
  h.http().answer(videoUrl(1), engine::testing::FakeAnswer{.status = 404});
  h.http().answer(videoUrl(2), mp4(180));
  addPromotion(true, true);
  h.advance(1);
  const Gif::Lists& lists = Gif::shared();
  ASSERT_TRUE(lists.videoLinks);
  ASSERT_EQ(lists.imagesList.size(), 2u);
  EXPECT_EQ(lists.imagesList[0].name, "App 0");
  EXPECT_EQ(lists.imagesList[1].name, "App 2");
  // List positions close up but file names keep the descriptor's numbering: App 2 is at index 1 in
  // both lists and its file still ends in _2.
  EXPECT_EQ((*lists.videoLinks)[1], (h.dataDir() / "NativeGifAds_2.mp4").string());
  EXPECT_TRUE(loggedError("NativeAds: WWW error: HTTP 404"));
  for (int pass = 0; pass < 4; ++pass) {
    h.advance(30);
    // Which of the two apps is shown is left to chance. The expected name and file follow from the
    // id, so every pass checks that all three belong together.
    int shown = display().shownId() == "org.example.app0" ? 0 : 2;
    EXPECT_EQ(name(), "App " + std::to_string(shown)) << "the name belongs to the video shown";
    EXPECT_EQ(h.component<engine::VideoPlayer>("Canvas/Panel/Screen").url,
              (h.dataDir() / ("NativeGifAds_" + std::to_string(shown) + ".mp4")).string());
  }
}

TEST_F(GifPromotion, VersionRulesForTheVideos) {
  h.network().echoes[gifUrl()] = {.ms = 20};
  for (int i = 0; i < 2; ++i) h.http().answer(videoUrl(i), mp4(200));
  // Unchanged: nothing is deleted, the missing video is downloaded.
  cacheVideos(3, {true, false});
  // The cached video is made with red 60 and the served one with 200, so a needless download would
  // show as changed bytes.
  std::string first = cachedText("NativeGifAds_0.mp4");
  h.http().answer(gifUrl(), descriptor(3, apps(2, "v", ".mp4")));
  addPromotion(true, false);
  h.advance(0.5f);
  EXPECT_EQ(requests(videoUrl(0)), 0);
  EXPECT_EQ(requests(videoUrl(1)), 1);
  EXPECT_EQ(cachedText("NativeGifAds_0.mp4"), first);
  ASSERT_TRUE(Gif::shared().videoLinks);
  EXPECT_EQ(Gif::shared().videoLinks->size(), 2u) << "both videos are ready to show";

  // Raised: every listed video is deleted and downloaded again.
  h.clearLog();
  h.http().answer(gifUrl(), descriptor(4, apps(2, "v", ".mp4")));
  // This second loader joins the same world and the request counts run on: the first video goes
  // from 0 to 1, the second from 1 to 2.
  addPromotion(true, false);
  h.advance(0.5f);
  EXPECT_EQ(requests(videoUrl(0)), 1);
  EXPECT_EQ(requests(videoUrl(1)), 2);
  EXPECT_NE(cachedText("NativeGifAds_0.mp4"), first);
  ASSERT_TRUE(Gif::shared().videoLinks);
  EXPECT_EQ(Gif::shared().videoLinks->size(), 2u) << "both videos are ready to show";
}

// Nothing is measured or fetched for a service that will not be asked.
TEST_F(GifPromotion, WithoutAnAddressNothingIsAskedAndTheCacheIsShown) {
  engine::settings().set("gifPromotionAddress", "");
  cacheVideos(1, {true});
  addPromotion(true, true);
  h.advance(0.5f);
  // The probe log is checked as well as the requests, because a ping alone would already reach the
  // service.
  EXPECT_TRUE(h.network().probed.empty());
  EXPECT_TRUE(h.http().requested().empty());
  EXPECT_EQ(name(), "App 0");
}

TEST_F(GifPromotion, WithTheInternetOffNothingIsAskedAndTheCacheIsShown) {
  engine::settings().set("useInternet", "false");
  // An echo of 20 ms is quick enough for a fetch, so only the setting can be what holds the
  // request back.
  h.network().echoes[gifUrl()] = {.ms = 20};
  cacheVideos(1, {true});
  addPromotion(true, true);
  h.advance(0.5f);
  EXPECT_TRUE(h.network().probed.empty());
  EXPECT_TRUE(h.http().requested().empty());
  EXPECT_EQ(name(), "App 0");
}

TEST_F(GifPromotion, APingWithoutEchoCountsAsSlowAndTheCacheIsShown) {
  cacheVideos(1, {true});
  // A newer descriptor is ready to be served, so showing the cached App 0 means that it was not
  // asked for.
  h.http().answer(gifUrl(), descriptor(2, apps(1, "v", ".mp4")));
  addPromotion(true, true);  // no echo scripted: the ping never answers
  h.advance(0.5f);
  EXPECT_TRUE(Gif::shared().isLooding) << "the probe is still waiting";
  EXPECT_EQ(name(), "Makers");
  // After 4.5 seconds in all the loader gives up on the ping and lists the cached video, and the
  // display that was waiting changes over to it.
  h.advance(4);  // the probe's time-out
  EXPECT_EQ(requests(gifUrl()), 0);
  EXPECT_EQ(name(), "App 0");
  EXPECT_EQ(h.component<engine::VideoPlayer>("Canvas/Panel/Screen").source, engine::VideoSource::Url);
}

// A video is kept only when it plays: the player must open it and find a picture in it.
TEST_F(GifPromotion, OnlyVideosThatPlayAndFitTheCacheAreKept) {
  h.network().echoes[gifUrl()] = {.ms = 20};
  h.http().answer(gifUrl(), descriptor(1, apps(1, "v", ".mp4")));
  // The length 12 is given because the text begins with zero bytes, at which a plain C string
  // would end. The literal is split after \x18 because the f of ftyp is a hex digit and would be
  // read as part of the escape.
  const std::string garbage = std::string(
                                  "\0\0\0\x18"
                                  "ftypisom",
                                  12) +
                              std::string(4000, 'x');
  // The field logged is also the expected outcome: a text means refused with that error, nullptr
  // means kept. The oversized case is one byte more than 6 MiB, 6291457 bytes.
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;  // nullptr: kept
  } cases[] = {
      {"a garbage file that starts like a video", garbage, "not a video that plays"},
      {"an error page", "<html>oops</html>", "not a video that plays"},
      {"more than the cache takes", std::string((6u << 20) + 1, 'x'), "bytes would take the cache past"},
      {"a video", mp4(120), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.restart();
    // The error looked for below must come from this case, not from the one before.
    h.clearLog();
    h.http().answer(videoUrl(0), c.bytes);
    addPromotion(true, false);
    h.advance(0.5f);
    EXPECT_EQ(cached("NativeGifAds_0.mp4"), c.logged == nullptr);
    EXPECT_FALSE(cached("NativeGifAds_0.mp4.check")) << "nothing of the check is left";
    if (c.logged) {
      EXPECT_TRUE(loggedError(c.logged));
    } else {
      ASSERT_TRUE(Gif::shared().videoLinks);
      EXPECT_EQ(Gif::shared().videoLinks->size(), 1u) << "the video is ready to show";
    }
  }
}

}  // namespace
}  // namespace promo_test

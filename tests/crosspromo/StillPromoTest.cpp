/*
 * Runs the two promotions that show still pictures, the tiles and the self-promotion window,
 * against fake HTTP answers and a real data folder. Each test first sets the showAds switch, the
 * cache, the answers and any scripted random numbers, and then adds the scene, whose first frame
 * decides what is loaded. Advancing the harness plays out downloads and the ten-second change in
 * game time. The outcome is read from the cached files, the requests made, the log and the sprite
 * on show.
 */
#include "engine/core/Random.h"
#include "tests/crosspromo/PromoFixture.h"

namespace promo_test {
namespace {

// The tiles' own cache file name; under any other name the prepared descriptor would not be found.
constexpr const char* kTilesFile = "Norvane_NativeAds.json";

class Tiles : public PromoTest {
 protected:
  // A display copy of the promo tiles (a loader copy with `loader`).
  void addTile(bool loader = false) {
    std::string role = loader ? "true" : "false";
    // The view refers to a joined string that lives only until this call ends.
    h.addObjects(std::string_view(
        R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "Camera": {}}, {"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Tiles", "NativeAdsHandler": {"PromoImage": "Canvas/Tiles/Tile", "PlayBtn": "Canvas/Tiles/Tile",
                                             "logOn": true, "SplashLoadCrossPromotion": )" +
        role + R"(},
       "children": [{"name": "Tile", "size": [384, 216], "Image": {"sprite": "app_icon"}, "Button": {}}]}]}]})"));
    // Lets the handler start, so a cached picture can be checked right after addTile.
    h.step();
  }
  NativeAdsHandler& tile() { return h.component<NativeAdsHandler>("Canvas/Tiles"); }
  engine::Image& picture() { return h.component<engine::Image>("Canvas/Tiles/Tile"); }
  std::string tilesUrl() const { return std::string(kServer) + "tiles.json"; }
  // The cache of a descriptor of `count` apps at `version`, with all its pictures.
  void cacheTiles(int version, int count) {
    cache(kTilesFile, descriptor(version, apps(count, "pic", ".png")));
    // Pictures are cached by their number in the list, not by address or app id.
    for (int i = 0; i < count; ++i) cache("NativeAds_" + std::to_string(i) + ".png", pngBytes());
  }
  void serve(int version, int count) {
    // Built from the same apps as cacheTiles, so equal arguments give the same text in cache and
    // on the server. The pictures differ: red 90 here, 200 in the cache.
    h.http().answer(tilesUrl(), descriptor(version, apps(count, "pic", ".png")));
    for (int i = 0; i < count; ++i)
      h.http().answer(std::string(kServer) + "pic" + std::to_string(i) + ".png", pngBytes(90));
  }
};

TEST_F(Tiles, SwitchOffLeavesThePictureHiddenAndTouchesNoFile) {
  // Must be set before addTile, as the switch is already read when the handler starts.
  showAds(false);
  addTile();
  // Longer than ten seconds, so the time of the regular change passes as well.
  h.advance(12);
  EXPECT_FALSE(h.object("Canvas/Tiles/Tile").activeSelf());
  EXPECT_TRUE(h.http().requested().empty());
  auto files = data().listFolder();
  ASSERT_TRUE(files);
  // Other files may lie in the folder, so only names with the promotion's prefixes count.
  for (const auto& f : *files)
    EXPECT_FALSE(f.name.starts_with("Norvane_") || f.name.starts_with("NativeAds_")) << f.name;
}

TEST_F(Tiles, TheSameVersionOnTheServerWritesNothing) {
  showAds(true);
  cacheTiles(4, 3);
  std::string before = cachedText(kTilesFile);
  // The pictures are answered too, so zero picture requests means that none were asked for, not
  // that they failed.
  serve(4, 3);
  addTile();
  h.advance(1);
  EXPECT_EQ(requests(tilesUrl()), 1) << "one update check per run";
  EXPECT_TRUE(h.logged("NativeAds: Downloaded version is not new."));
  EXPECT_EQ(requestsOf(std::string(kServer) + "pic"), 0) << "no picture is downloaded again";
  EXPECT_EQ(cachedText(kTilesFile), before);
  EXPECT_TRUE(h.object("Canvas/Tiles/Tile").activeSelf());
}

TEST_F(Tiles, ANewerShorterListDeletesTheSurplusPicturesAndDownloadsTheRestAgain) {
  showAds(true);
  // Pictures 0 to 4 are cached and the new list has three apps, so 3 and 4 no longer belong to an
  // app and must go.
  cacheTiles(4, 5);
  serve(5, 3);
  addTile();
  h.advance(1);
  EXPECT_FALSE(cached("NativeAds_3.png"));
  EXPECT_FALSE(cached("NativeAds_4.png"));
  // The files 0 to 2 existed, but a number may stand for another app in a new version, so each is
  // fetched again.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(requests(std::string(kServer) + "pic" + std::to_string(i) + ".png"), 1) << i;
  EXPECT_EQ(cachedText(kTilesFile), descriptor(5, apps(3, "pic", ".png")));
  ASSERT_TRUE(tile().currentDescriptor());
  EXPECT_EQ(tile().currentDescriptor()->version, 5);
}

TEST_F(Tiles, TheFirstDownloadWritesTheDescriptorAndFetchesOnlyMissingPictures) {
  showAds(true);
  h.network().isReachable = true;
  // A picture without a descriptor: with no older version to replace, it is kept and only 0 and 2
  // are fetched.
  cache("NativeAds_1.png", pngBytes());
  serve(2, 3);
  addTile();
  h.advance(1);
  EXPECT_EQ(cachedText(kTilesFile), descriptor(2, apps(3, "pic", ".png")));
  EXPECT_TRUE(h.logged("NativeAds: First time file load"));
  EXPECT_EQ(requests(std::string(kServer) + "pic0.png"), 1);
  EXPECT_EQ(requests(std::string(kServer) + "pic1.png"), 0);
  EXPECT_EQ(requests(std::string(kServer) + "pic2.png"), 1);
  // The first download counts as the run's update check, so the descriptor is not asked for twice.
  EXPECT_EQ(requests(tilesUrl()), 1) << "the update check already ran";
}

TEST_F(Tiles, ANewRandomAppEveryTenSecondsWithItsStorePage) {
  showAds(true);
  cacheTiles(1, 3);
  // One number per choice: app 2 at the start, app 0 after ten seconds, app 1 after twenty.
  h.world().random().scriptInts({2, 0, 1});
  addTile();
  EXPECT_EQ(tile().shownIndex(), 2);
  EXPECT_EQ(picture().sprite.name, "promo:NativeAds_2.png");
  h.advance(9.5f);
  EXPECT_EQ(tile().shownIndex(), 2);
  // 9.5 + 1 = 10.5 seconds, just past the first change; the later step of ten reaches 20.5, past
  // the second.
  h.advance(1);
  EXPECT_EQ(tile().shownIndex(), 0);
  h.tapObject("Canvas/Tiles/Tile");
  ASSERT_EQ(h.outside().opened.size(), 1u);
  EXPECT_EQ(h.outside().opened[0], "https://store.test/store/apps/details?id=org.example.app0");
  h.advance(10);
  EXPECT_EQ(tile().shownIndex(), 1);

  // Switched on while the tile is already showing, so the setting has to be read at the tap. The
  // count stays at the one page opened before.
  engine::settings().set("parentalGate", "true");
  h.tapObject("Canvas/Tiles/Tile");
  EXPECT_EQ(h.outside().opened.size(), 1u) << "with the gate on and no gate to pass, nothing leaves the game";
}

TEST_F(Tiles, FailedDownloadsAreLoggedAndLeaveTheCacheAsItWas) {
  showAds(true);
  // Filled once, outside the loop. The data folder outlives a restart, so the four failures meet
  // the same files one after another.
  cacheTiles(1, 2);
  std::string before = cachedText(kTilesFile);
  struct Case {
    engine::testing::FakeAnswer answer;
    const char* logged;
  } cases[] = {
      {{.status = 404, .body = "gone"}, "NativeAds: WWW error: HTTP 404"},
      {{.status = 500}, "NativeAds: WWW error: HTTP 500"},
      {{.error = "Operation timed out"}, "NativeAds: WWW error: Operation timed out"},
      {{.body = "<html>maintenance</html>"}, "NativeAds: Error parsing downloaded descriptor file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // The descriptor is asked for once per run, so each answer needs a run of its own.
    h.restart();
    h.clearLog();
    h.http().answer(tilesUrl(), c.answer);
    addTile();
    h.advance(0.5f);
    EXPECT_TRUE(loggedError(c.logged));
    EXPECT_EQ(cachedText(kTilesFile), before);
    EXPECT_TRUE(cached("NativeAds_1.png"));
  }
}

// What a server sends is kept only within what the tiles show: a few apps, pictures of a
// size they draw, and a few megabytes for all of them together.
TEST_F(Tiles, OnlyAFewAppsAndPicturesOfAShownSizeAreKept) {
  showAds(true);
  // Ten apps are offered and ten pictures answered, so the missing requests for 6 to 9 come from
  // the limit and not from a failed download.
  h.http().answer(tilesUrl(), descriptor(1, apps(10, "pic", ".png")));
  // Only 1025 x 4 = 4100 bytes of pixels, so it is the width that gets this picture refused, not
  // its weight.
  engine::PixelImage wide{.width = 1025, .height = 1, .channels = 4};
  wide.pixels.assign(size_t(wide.width) * 4, 200);
  std::vector<uint8_t> widePng = engine::encodePng(wide);
  h.http().answer(std::string(kServer) + "pic0.png", std::string(widePng.begin(), widePng.end()));
  // (3 << 20) + 1 is 3,145,729 bytes, one more than the limit for the whole cache. The logged
  // error is about the size, although the content is no picture either.
  h.http().answer(std::string(kServer) + "pic1.png", std::string((3u << 20) + 1, 'x'));
  for (int i = 2; i < 10; ++i) h.http().answer(std::string(kServer) + "pic" + std::to_string(i) + ".png", pngBytes());
  addTile();
  h.advance(1);
  ASSERT_TRUE(tile().currentDescriptor());
  EXPECT_EQ(tile().currentDescriptor()->items.size(), 6u) << "the first six apps";
  EXPECT_EQ(requestsOf(std::string(kServer) + "pic"), 6);
  EXPECT_TRUE(loggedError("a picture of 1025x1 pixels, larger than shown"));
  EXPECT_TRUE(loggedError("bytes would take the cache past its 3145728 bytes"));
  EXPECT_FALSE(cached("NativeAds_0.png"));
  EXPECT_FALSE(cached("NativeAds_1.png"));
  // The two refused pictures do not stop the ones after them.
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(cached("NativeAds_" + std::to_string(i) + ".png")) << i;
  EXPECT_FALSE(cached("NativeAds_6.png"));
}

TEST_F(Tiles, APictureThatIsNoPictureIsNotCachedAndThePreviousOneStays) {
  showAds(true);
  h.http().answer(tilesUrl(), descriptor(1, apps(2, "pic", ".png")));
  h.http().answer(std::string(kServer) + "pic0.png", pngBytes());
  // The request succeeds but delivers a web page, so only a check of the content can refuse it.
  h.http().answer(std::string(kServer) + "pic1.png", "<html>not here</html>");
  // Starts with the app whose picture arrives and moves on to the one whose picture is missing.
  h.world().random().scriptInts({0, 1});
  addTile();
  h.advance(1);
  EXPECT_TRUE(loggedError("NativeAds: WWW error: "));
  EXPECT_TRUE(loggedError("NativeAds: Failded to load image"));
  EXPECT_TRUE(cached("NativeAds_0.png"));
  EXPECT_FALSE(cached("NativeAds_1.png")) << "an error page never passes for a picture";
  EXPECT_EQ(picture().sprite.name, "promo:NativeAds_0.png");
  h.advance(10);
  // The index moves on although the sprite does not, so from here on the picture shown and the
  // chosen app differ.
  EXPECT_EQ(tile().shownIndex(), 1);
  EXPECT_EQ(picture().sprite.name, "promo:NativeAds_0.png") << "the missing picture leaves the one before";
}

TEST_F(Tiles, ACachedDescriptorThatNoLongerParsesKeepsTheComponentIdle) {
  showAds(true);
  cache(kTilesFile, "{ broken");
  // A good answer is waiting, which shows that a broken cache file does not lead to a new
  // download: the handler stops before any request.
  serve(3, 1);
  addTile();
  h.advance(1);
  EXPECT_TRUE(loggedError("NativeAds: Json parse error"));
  // Spelled as in the logged message, which this text has to match.
  EXPECT_TRUE(loggedError("NativeAds: desciptor is NULL"));
  EXPECT_TRUE(h.http().requested().empty());
}

class SelfPromo : public PromoTest {
 protected:
  void addWindow() {
    // The handler sits on the parent of the window, so it keeps running while the window is
    // hidden. Both buttons are children of the window and are hidden along with it.
    h.addObjects(
        R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "Camera": {}}, {"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Promo",
       "SelfCrossPromotionHandler": {"PromoImage": "Canvas/Promo/Window", "PlayBtn": "Canvas/Promo/Window/Play",
                                     "OkBtn": "Canvas/Promo/Window/Ok", "logOn": true},
       "children": [{"name": "Window", "size": [384, 216], "Image": {"sprite": "app_icon"}, "children": [
         {"name": "Play", "pos": [300, 60], "size": [200, 110], "Image": {}, "Button": {}},
         {"name": "Ok", "pos": [300, -60], "size": [200, 110], "Image": {}, "Button": {}}]}]}]}]})");
    h.step();
  }
};

TEST_F(SelfPromo, FirstRunDownloadsEverythingShowsOneAppAndChecksOnce) {
  showAds(true);
  std::string url = std::string(kServer) + "self.json";
  std::vector<App> list = apps(3, "s", ".png");
  // This app is placed second in the descriptor. It is left out before the pictures are numbered,
  // so the other three get 0, 1 and 2 without a gap.
  list.insert(list.begin() + 1, App{"Us", std::string(kServer) + "us.png", kOwnId});
  h.http().answer(url, descriptor(1, list));
  for (int i = 0; i < 3; ++i) h.http().answer(std::string(kServer) + "s" + std::to_string(i) + ".png", pngBytes());
  // Index 1 counts among the apps that remain, so it picks "App 1" and not this app's entry.
  h.world().random().scriptInts({1});
  addWindow();
  EXPECT_FALSE(h.object("Canvas/Promo/Window").activeSelf()) << "hidden until a picture is in";
  h.advance(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(cached("SelfCrossPromo_" + std::to_string(i) + ".png")) << i;
  EXPECT_EQ(requests(std::string(kServer) + "us.png"), 0) << "this app's own entry is skipped";
  EXPECT_TRUE(h.object("Canvas/Promo/Window").activeSelf());
  EXPECT_EQ(h.component<engine::Image>("Canvas/Promo/Window").sprite.name, "promo:SelfCrossPromo_1.png");
  h.advance(5);
  // Five more seconds bring no second request for the descriptor.
  EXPECT_EQ(requests(url), 1);
  EXPECT_TRUE(h.logged("SelfCrossPromo: data path: "));

  h.tapObject("Canvas/Promo/Window/Play");
  h.tapObject("Canvas/Promo/Window/Ok");
  ASSERT_EQ(h.outside().opened.size(), 2u);
  EXPECT_EQ(h.outside().opened[0], "https://store.test/store/apps/details?id=org.example.app1");
  // Play and Ok both lead to the store page of the app on show.
  EXPECT_EQ(h.outside().opened[1], h.outside().opened[0]);
}

TEST_F(SelfPromo, NoCacheAndNoNetworkDoesNothing) {
  showAds(true);
  // Set before the window is added. Unlike the more-apps page, this handler asks for nothing while
  // the network is out of reach.
  h.network().isReachable = false;
  addWindow();
  h.advance(3);
  EXPECT_TRUE(h.http().requested().empty());
  EXPECT_FALSE(h.object("Canvas/Promo/Window").activeSelf());
}

}  // namespace
}  // namespace promo_test

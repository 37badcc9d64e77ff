// The makers' catalog shipped in the content folder is shown from where it is: a fresh data
// folder gets none of its files, a download of the same version changes nothing, and a newer
// one replaces it in the data folder.
#include "tests/crosspromo/PromoFixture.h"

namespace promo_test {
namespace {

// The catalog has this name in the bundle and in the data folder alike, so only the folder tells
// the two apart.
constexpr const char* kBundledTilesFile = "Norvane_NativeAds.json";

// Each test starts with a version 3 catalog of two apps in the bundle. What serve() offers online,
// version 3 or 4, decides whether the data folder is written.
class BundledTiles : public PromoTest {
 protected:
  void SetUp() override {
    bundle = engine::world().contentDir() / "promo";
    std::filesystem::create_directories(bundle);
    // The unnamed stream closes at the end of its statement, so the file is complete before any
    // handler reads it.
    std::ofstream(bundle / kBundledTilesFile) << descriptor(3, apps(2, "pic", ".png"));
    for (int i = 0; i < 2; ++i) std::ofstream(bundle / ("NativeAds_" + std::to_string(i) + ".png")) << pngBytes();
    showAds(true);
  }
  // The content folder is shared by the promotion tests: the others start with no catalog.
  void TearDown() override { std::filesystem::remove_all(bundle); }

  // Call serve() first when a download is wanted: the handler begins its work once it is in the
  // world, and the second that passes here lets that work finish.
  void addTile() {
    h.addObjects(
        R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "Camera": {}}, {"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Tiles", "NativeAdsHandler": {"PromoImage": "Canvas/Tiles/Tile", "PlayBtn": "Canvas/Tiles/Tile", "logOn": true},
       "children": [{"name": "Tile", "size": [384, 216], "Image": {"sprite": "app_icon"}, "Button": {}}]}]}]})");
    h.step();
    h.advance(1);
  }
  NativeAdsHandler& tile() { return h.component<NativeAdsHandler>("Canvas/Tiles"); }
  std::string shownSprite() { return h.component<engine::Image>("Canvas/Tiles/Tile").sprite.name; }
  // The served pictures are made with a different argument from the bundled ones. Both pictures
  // are answered even for a version that should not fetch them.
  void serve(int version) {
    h.http().answer(std::string(kServer) + "tiles.json", descriptor(version, apps(2, "pic", ".png")));
    for (int i = 0; i < 2; ++i)
      h.http().answer(std::string(kServer) + "pic" + std::to_string(i) + ".png", pngBytes(90));
  }
  // A folder that can't be listed counts as empty. Only names with the two promotion prefixes are
  // returned, so other files in the data folder don't disturb the tests.
  std::vector<std::string> promoFilesInData() const {
    std::vector<std::string> out;
    for (const auto& f : data().listFolder().value_or(std::vector<engine::FolderEntry>{}))
      if (f.name.starts_with("Norvane_") || f.name.starts_with("NativeAds_")) out.push_back(f.name);
    return out;
  }

  std::filesystem::path bundle;
};

TEST_F(BundledTiles, AFreshDataFolderShowsTheBundledCatalogWithoutCopyingIt) {
  addTile();
  ASSERT_TRUE(tile().currentDescriptor());
  EXPECT_EQ(tile().currentDescriptor()->version, 3);
  EXPECT_TRUE(shownSprite().starts_with("promo:NativeAds_")) << shownSprite();
  EXPECT_TRUE(promoFilesInData().empty()) << promoFilesInData().front();
}

TEST_F(BundledTiles, TheSameVersionOnlineKeepsShowingTheBundleAndWritesNothing) {
  serve(3);
  addTile();
  // The log line proves that the online descriptor arrived and was compared. Without it, an
  // unanswered request would pass the checks below as well.
  EXPECT_TRUE(h.logged("NativeAds: Downloaded version is not new."));
  EXPECT_TRUE(shownSprite().starts_with("promo:NativeAds_")) << shownSprite();
  EXPECT_TRUE(promoFilesInData().empty()) << promoFilesInData().front();
}

TEST_F(BundledTiles, ANewerDownloadReplacesTheBundledCatalogInTheDataFolder) {
  serve(4);
  addTile();
  ASSERT_TRUE(tile().currentDescriptor());
  EXPECT_EQ(tile().currentDescriptor()->version, 4);
  // The stored text must equal the served one exactly, byte for byte.
  EXPECT_EQ(cachedText(kBundledTilesFile), descriptor(4, apps(2, "pic", ".png")));
  EXPECT_TRUE(cached("NativeAds_0.png") && cached("NativeAds_1.png")) << "the new pictures were downloaded";
  EXPECT_EQ(std::filesystem::file_size(bundle / kBundledTilesFile), descriptor(3, apps(2, "pic", ".png")).size())
      << "the bundle is never written";
}

}  // namespace
}  // namespace promo_test

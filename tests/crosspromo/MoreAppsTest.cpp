/*
 * Builds the more-apps page in the test harness and checks which apps it ends up listing: those
 * written into the scene, or those of a cached or downloaded descriptor. Each test but the last
 * sets up its cache, answers and settings first and then calls addPage, because the page starts
 * working in the frame that addPage runs. What came of it is read back from the entries under
 * Content, from the data folder, the request list and the log.
 */
#include "crosspromo/ItemView.h"
#include "crosspromo/MoreAppsScrollController.h"
#include "crosspromo/PromoItemList.h"
#include "tests/crosspromo/PromoFixture.h"

namespace promo_test {
namespace {

using Norvane::MoreAppsPage::ItemLoader;
using Norvane::MoreAppsPage::ItemView;
using Norvane::MoreAppsPage::MoreAppsScrollController;

// Has to equal the name the page itself reads, or the cached list would go unnoticed and the
// static one would stay.
constexpr const char* kMoreFile = "Norvane_MoreApps.json";

class MoreApps : public PromoTest {
 protected:
  // PromoTest's constructor leaves this address empty, so it is filled in here, before a page
  // exists.
  void SetUp() override { engine::settings().set("moreAppsAddress", std::string(kServer) + "more.json"); }

  // The page with a static list of four apps, this one among them.
  void addPage() {
    // "Us" carries the package id set by the fixture, so three of the four static apps remain. The
    // template entry is inactive and lies outside Content, so it is not counted among the entries.
    h.addObjects(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "Camera": {}},
      {"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Page", "size": [800, 200],
         "Norvane.MoreAppsPage.MoreAppsScrollController": {"_itemTemplate": "Canvas/Page/Entry",
                                                           "_fitter": "Canvas/Page/Content", "_spacing": 10},
         "Norvane.MoreAppsPage.ItemLoader": {"AndroidApps": [
           {"AppIcon": "app_icon", "AppName": "Static 0", "AppId": "org.example.s0"},
           {"AppIcon": "app_icon", "AppName": "Us", "AppId": "org.tovendale.town"},
           {"AppIcon": "app_icon", "AppName": "Static 2", "AppId": "org.example.s2"},
           {"AppIcon": "app_icon", "AppName": "Static 3", "AppId": "org.example.s3"}]},
         "MoreAppsHandler": {"logOn": true},
         "children": [
           {"name": "Content", "pos": [-400, 0], "size": [10, 200], "pivot": [0, 0.5], "ContentSizeFitter": {}},
           {"name": "Entry", "active": false, "pos": [100, 0], "size": [200, 200], "Image": {}, "Button": {},
            "Norvane.MoreAppsPage.ItemView": {"icon": "./Icon", "appName": "./Name", "btn": "."},
            "children": [{"name": "Icon", "size": [120, 120], "Image": {}},
                         {"name": "Name", "pos": [0, -80], "size": [190, 40], "Text": {}}]}]}]}]})");
    h.step();
  }
  // The names of the listed entries, in order (entries on their way out left aside).
  std::vector<ItemView*> entries() {
    // Entries marked for destruction may still hang under Content. Without this check the static
    // entries could show up beside the cached ones that replace them.
    std::vector<ItemView*> views;
    for (engine::Transform* t : h.object("Canvas/Page/Content").transform().children())
      if (!t->gameObject().destroyRequested()) views.push_back(t->gameObject().getComponent<ItemView>());
    return views;
  }
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (ItemView* v : entries()) names.push_back(v->appName->text);
    return names;
  }
  MoreAppsScrollController& list() { return h.component<MoreAppsScrollController>("Canvas/Page"); }
  std::string moreUrl() const { return std::string(kServer) + "more.json"; }
};

TEST_F(MoreApps, TheStaticListLeavesThisAppOutAndItsLoaderGoesAfterATenthOfASecond) {
  addPage();
  EXPECT_EQ(listed(), (std::vector<std::string>{"Static 0", "Static 2", "Static 3"}));
  EXPECT_EQ(list().itemCount(), 3);
  EXPECT_TRUE(h.object("Canvas/Page").getComponent<ItemLoader>());
  // Just past the tenth of a second; the check before it shows that the loader is still there in
  // the first frame.
  h.advance(0.12f);
  EXPECT_FALSE(h.object("Canvas/Page").getComponent<ItemLoader>());
  auto& entries = h.object("Canvas/Page/Content").transform().children();
  // The entry width of 200 plus the spacing of 10 gives 210.
  EXPECT_FLOAT_EQ(entries[1]->localPosition().x - entries[0]->localPosition().x, 210) << "side by side";
  // The path leads to the first entry under Content, "Static 0", hence the id s0 in the opened
  // address.
  h.tapObject("Canvas/Page/Content/Entry");
  ASSERT_FALSE(h.outside().opened.empty());
  EXPECT_EQ(h.outside().opened[0], "https://store.test/store/apps/details?id=org.example.s0");
}

TEST_F(MoreApps, ACachedListReplacesTheStaticOneInDescriptorOrder) {
  std::vector<App> five = apps(5, "m", ".png");
  // This app sits in the middle, so that leaving it out would shift the later pictures if they
  // were numbered by their place in the list.
  five[2] = {"Us", std::string(kServer) + "us.png", kOwnId};
  cache(kMoreFile, descriptor(1, five));
  for (int i = 0; i < 5; ++i) cache("MoreAppIcon_" + std::to_string(i) + ".png", pngBytes());
  addPage();
  EXPECT_EQ(listed(), (std::vector<std::string>{"App 0", "App 1", "App 3", "App 4"}));
  EXPECT_EQ(list().itemCount(), 4);
  // "App 3" is third on the page but keeps number 3 from the descriptor, where this app holds
  // number 2.
  EXPECT_EQ(entries()[2]->icon->sprite.name, "promo:MoreAppIcon_3.png") << "pictures keep their numbers";
  EXPECT_EQ(requests(moreUrl()), 1) << "one update check";
  EXPECT_TRUE(h.logged("MoreAppsPage: data path: "));
}

TEST_F(MoreApps, WhenEveryPictureFailsTheStaticListStays) {
  h.network().isReachable = false;  // this page asks anyway
  // Only the descriptor gets an answer. The addresses m0.png to m2.png have none, so the pictures
  // fail while the descriptor itself is still cached.
  h.http().answer(moreUrl(), descriptor(1, apps(3, "m", ".png")));
  addPage();
  h.advance(1);
  EXPECT_TRUE(cached(kMoreFile));
  EXPECT_TRUE(loggedError("MoreAppsPage: Failded to load image"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"Static 0", "Static 2", "Static 3"}));
}

TEST_F(MoreApps, WithoutAnAddressNothingIsRequestedAndTheStaticListStays) {
  // Undoes SetUp, and must come before addPage, whose first frame already reads the address.
  engine::settings().set("moreAppsAddress", "");
  addPage();
  h.advance(1);
  EXPECT_TRUE(h.http().requested().empty());
  EXPECT_TRUE(h.logged("MoreAppsPage: no descriptor address set, the cache stays"));
  // A missing address counts as a setting, not a failure: it leaves a log line but no error.
  EXPECT_TRUE(h.errors().empty());
  EXPECT_EQ(list().itemCount(), 3);
}

TEST_F(MoreApps, PlaceholdersHideThemselves) {
  h.addObjects(R"({"objects": [{"name": "Slot", "LoadScreenWithNativeAd_Kiv": {}},
                               {"name": "More", "MoreGamesForCrossPromo_Kiv": {}}]})");
  h.step();
  EXPECT_FALSE(h.object("Slot").activeSelf());
  EXPECT_FALSE(h.object("More").activeSelf());
}

}  // namespace
}  // namespace promo_test

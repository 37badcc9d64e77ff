/*
 * Checks two things a player does at the edge of the game: sharing a picture of the screen and
 * leaving a scene with the Escape key. The sharing tests draw the main menu on a headless
 * renderer, set the wall clock to a chosen second, tap the share button, step a few frames and
 * compare the saved files with what the fake outside received. The back-key test walks through the
 * scenes by key presses and reads the scene name after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"
#include "services/GeneralScript.h"

using engine::testing::Harness;

namespace {

engine::WallTime localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm c{};
  c.tm_year = year - 1900, c.tm_mon = month - 1, c.tm_mday = day;
  c.tm_hour = hour, c.tm_min = minute, c.tm_sec = second, c.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&c));
}

class Share : public ::testing::Test {
 protected:
  // The renderer is attached before the menu loads, and its 1920 by 1080 size is what the saved
  // picture is measured against.
  Share() : renderer(engine::Renderer::createHeadless(1920, 1080)) {
    h.world().system<engine::RenderSystem>()->attach(renderer.get());
    engine::settings().set("shareText", "Look at our town!");
    h.prefs().setInt("privacy", 1);
    h.loadScene("1.MainMenu");
  }
  // Members are destroyed in reverse order, so the renderer goes before the harness. Detaching it
  // first keeps the world from holding a pointer to a dead renderer.
  ~Share() override { h.world().system<engine::RenderSystem>()->attach(nullptr); }
  // The clock reads `now` through the fixture, so call this before the tap whose file name should
  // carry the time.
  void at(engine::WallTime t) {
    now = t;
    engine::setWallClock([this] { return now; });
  }
  std::vector<engine::FolderEntry> pictures() const {
    return engine::Files::inDataFolder().listFolder("Tovendale").value_or(std::vector<engine::FolderEntry>{});
  }

  Harness h;
  std::unique_ptr<engine::Renderer> renderer;
  engine::WallTime now;
};

TEST_F(Share, TheShareButtonSavesTheScreenAsAPngAndSharesItWithTheText) {
  at(localTime(2024, 3, 17, 9, 5, 4));
  h.tapObject("ServicesCanvas/buttons/Share");
  h.step(3);
  // Date and time parts are written without leading zeros: 17 March 2024 at 09:05:04 gives
  // 2024317, an underscore, then 954.
  auto path = h.dataDir() / "Tovendale" / "TempImages2024317_954.png";
  ASSERT_TRUE(std::filesystem::exists(path)) << "pictures: " << pictures().size();
  auto bytes = engine::Files::anywhere().readBytes(path);
  ASSERT_TRUE(bytes);
  auto image = engine::decodeImage(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1080);
  // The sunset sky of the menu, not a black or empty frame: the top-left pixel is pink.
  EXPECT_GT(image->pixels[0], 200);
  ASSERT_EQ(h.outside().shared.size(), 1u);
  EXPECT_EQ(h.outside().shared[0].text, "Look at our town!");
  EXPECT_EQ(h.outside().shared[0].files, (std::vector<std::filesystem::path>{path}));
  EXPECT_EQ(h.component<GeneralScript>("Services").lastPicture(), path);
}

// Names are only as fine as one second, so three taps leave two files while three shares are still
// sent.
TEST_F(Share, TwoSharesInOneSecondShareOneNameAndTheNextSecondANewOne) {
  at(localTime(2024, 11, 30, 23, 59, 58));
  h.tapObject("ServicesCanvas/buttons/Share");
  h.step(3);
  h.tapObject("ServicesCanvas/buttons/Share");
  h.step(3);
  EXPECT_EQ(pictures().size(), 1u) << "the same name overwrites";
  at(localTime(2024, 11, 30, 23, 59, 59));
  h.tapObject("ServicesCanvas/buttons/Share");
  h.step(3);
  ASSERT_EQ(pictures().size(), 2u);
  EXPECT_EQ(pictures()[0].name, "TempImages20241130_235958.png");
  EXPECT_EQ(pictures()[1].name, "TempImages20241130_235959.png");
  EXPECT_EQ(h.outside().shared.size(), 3u) << "one picture shared per tap";
}

TEST_F(Share, TheHiddenObjectIsHiddenOnlyWhileTheScreenIsRead) {
  auto& general = h.component<GeneralScript>("Services");
  engine::GameObject& buttons = h.object("ServicesCanvas/buttons");
  // The object is hidden within the call itself, before a frame is stepped; by the third step it
  // is back and the picture has been shared.
  general.takeScreenShot(&buttons, {});
  EXPECT_FALSE(buttons.activeSelf());
  h.step(3);
  EXPECT_TRUE(buttons.activeSelf());
  EXPECT_EQ(h.outside().shared.size(), 1u);
}

TEST(BackKey, GoesBackFromPlayToTheTownMapToTheMenuAndFromEveryLoadingScreenToTheMap) {
  Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
  h.prefs().setInt("privacy", 1);
  h.prefs().setInt("rateus", 1);
  h.loadScene("3.WashRoom");
  h.addObjects(R"({"objects": [{"name": "Hub", "AssignAdIds_Kiv": {}, "BackKey": {}}]})");
  h.step();
  h.key(engine::Key::Escape);
  h.step();
  EXPECT_EQ(h.world().sceneName(), "2.Selection");
  h.key(engine::Key::Escape);
  h.step();
  EXPECT_EQ(h.world().sceneName(), "1.MainMenu");
  h.key(engine::Key::Escape);
  h.step();
  // The scene name is the same before and after this key press, so the open exit panel is what
  // proves the key was handled.
  EXPECT_EQ(h.world().sceneName(), "1.MainMenu") << "the menu's own back key: the exit question";
  EXPECT_TRUE(h.object("ServicesCanvas/ExitPanel").activeSelf());
  for (const char* loading : {"4.Loading", "Loading.Beach"}) {
    SCOPED_TRACE(loading);
    h.world().loadSceneNow(loading);
    h.step();
    h.key(engine::Key::Escape);
    h.step();
    EXPECT_EQ(h.world().sceneName(), "2.Selection");
  }
}

}  // namespace

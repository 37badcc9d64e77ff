/*
 * Drives the main menu's photo album through a test harness. Pictures are written into the album's
 * folder with a chosen age, the album is opened by its button, and the checks read the scene
 * objects, the sprite library, the disk and the record of what was shared. Pictures must be on
 * disk before the album is opened, since a new one is expected to show at the next opening. The
 * last test does without the fixture and takes its picture with the share button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "services/ParentalGate.h"
#include "shell/PhotoAlbum.h"
#include "tests/services/GateTaps.h"

using engine::testing::Harness;

namespace {

constexpr const char* kAlbum = "AlbumCanvas";

class Album : public ::testing::Test {
 protected:
  Album() {
    engine::settings().set("shareText", "Look at our town!");
    h.prefs().setInt("privacy", 1);
    h.loadScene("1.MainMenu");
    std::filesystem::create_directories(folder());
  }
  std::filesystem::path folder() const { return h.dataDir() / "Tovendale"; }
  // A picture of one colour, `age` seconds old.
  std::filesystem::path save(const std::string& name, uint8_t red, int age, int width = 64, int height = 36) {
    engine::PixelImage image{.width = width, .height = height, .channels = 3};
    // Three bytes go in for each pixel, matching channels = 3: the default 64 by 36 gives 2304
    // pixels and 6912 bytes.
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), {red, 100, 200});
    std::filesystem::path path = folder() / name;
    EXPECT_TRUE(engine::Files::anywhere().writeBytes(path, engine::encodePng(image)));
    // The time is set by hand because files written one right after another would differ by almost
    // nothing, and the newest-first order checked below rests on it. A larger age means an older
    // picture.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    return path;
  }
  PhotoAlbum& album() { return h.component<PhotoAlbum>(kAlbum); }
  bool active(const std::string& path) { return h.object(path).activeInHierarchy(); }
  // The sprites the album's thumbnails show, top left first.
  std::vector<std::string> thumbnails() {
    std::vector<std::string> names;
    // Each entry under the content must have a first child with an Image; the sprite name on that
    // Image tells which file the entry stands for.
    for (engine::Transform* t : album().content->children())
      names.push_back(t->child(0)->gameObject().getComponent<engine::Image>()->sprite.name);
    return names;
  }
  engine::SpriteLibrary& sprites() { return h.world().system<engine::RenderSystem>()->sprites(); }
  void openAlbum() {
    h.tapObject("Canvas/AlbumButton");
    h.step();
  }
  // The setting changes after the constructor has loaded the scene, so it must take effect without
  // a reload. Tests that skip this call delete without answering a gate.
  ParentalGate& gateOn() {
    engine::settings().set("parentalGate", "true");
    return h.component<ParentalGate>("ParentalGate");
  }

  Harness h;
};

TEST_F(Album, ShowsEveryScreenshotNewestFirstAndSkipsWhatIsNotOne) {
  save("TempImages2024111_90.png", 10, 300);  // January 11th, older, though its name sorts last
  save("TempImages2024111_1200.png", 20, 30);
  save("TempImages2024930_80.png", 30, 100);
  // A valid picture and the newest of all, so only its name can keep it out; otherwise it would
  // come first.
  save("notes.png", 40, 1);
  // The opposite case: the name fits, but three bytes are no PNG, so only decoding can reject it.
  ASSERT_TRUE(
      engine::Files::anywhere().writeBytes(folder() / "TempImages2024_broken.png", std::vector<uint8_t>{1, 2, 3}));

  openAlbum();
  EXPECT_TRUE(active("AlbumCanvas/Album"));
  EXPECT_FALSE(active("AlbumCanvas/Album/Card/Empty"));
  // Ages 30, 100 and 300 give the order 1200, 930, 90. Sorting by name would give 1200, 90, 930,
  // so the test tells the two apart.
  EXPECT_EQ(thumbnails(),
            (std::vector<std::string>{"album:thumb:TempImages2024111_1200.png", "album:thumb:TempImages2024930_80.png",
                                      "album:thumb:TempImages2024111_90.png"}))
      << "a broken file is left out, and the album goes on";
  // An Image can carry a name that no sprite stands behind, so the library is asked as well.
  for (const std::string& name : thumbnails()) EXPECT_TRUE(sprites().has(name)) << name;

  h.tapObject("AlbumCanvas/Album/Card/Close");
  EXPECT_FALSE(active("AlbumCanvas/Album"));
  // Age 0 makes this the newest. The count goes from three to four, as the two rejected files must
  // stay out on the second reading too.
  save("TempImages2024101_10.png", 50, 0);
  openAlbum();
  ASSERT_EQ(thumbnails().size(), 4u) << "a picture taken since shows on the next opening";
  EXPECT_EQ(thumbnails()[0], "album:thumb:TempImages2024101_10.png");
}

TEST_F(Album, WithoutPicturesItSaysHowToTakeOne) {
  // The constructor made the folder, so it has to go again to test the case where none exists.
  std::filesystem::remove_all(folder());
  openAlbum();
  EXPECT_TRUE(active("AlbumCanvas/Album/Card/Empty"));
  EXPECT_TRUE(thumbnails().empty());
  EXPECT_TRUE(h.errors().empty()) << "no folder yet is no fault";
}

TEST_F(Album, ManyPicturesScrollInBigThumbnails) {
  for (int i = 0; i < 8; ++i) save("TempImages20240101_" + std::to_string(i) + ".png", uint8_t(i * 20), 100 - i);
  openAlbum();
  ASSERT_EQ(thumbnails().size(), 8u);
  engine::Transform& list = h.object("AlbumCanvas/Album/Card/List").transform();
  engine::Transform& content = *album().content;
  EXPECT_GT(content.size().y, list.size().y) << "three rows do not fit: the list scrolls";
  for (engine::Transform* t : content.children()) {
    EXPECT_GE(t->size().x, 110);
    EXPECT_GE(t->size().y, 110);
  }
  float before = content.localPosition().y;
  h.press({960, 700});
  // The finger goes from 700 to 320 in ten moves. Screen y grows downwards, so this is a drag
  // upwards, and it starts over the list, where a plain tap could open a picture.
  for (int y = 680; y >= 300; y -= 40) h.move({960, float(y)});
  h.release();
  h.step();
  EXPECT_GT(content.localPosition().y, before) << "dragging up brings the lower rows into view";
  EXPECT_EQ(album().shownIndex(), -1) << "a drag that scrolls opens no picture";
}

TEST_F(Album, ATappedThumbnailShowsFullSizeAndTheArrowsGoRound) {
  // Larger than the default size, so that the width of 320 checked below proves the full picture
  // was loaded. The second picture is ten seconds newer and gets index 0.
  save("TempImages1.png", 10, 30, 320, 180);
  save("TempImages2.png", 20, 20, 320, 180);
  openAlbum();
  h.tapObject("AlbumCanvas/Album/Card/List/Content/Thumb");  // the first copy: the newest
  EXPECT_TRUE(active("AlbumCanvas/Album/Viewer"));
  EXPECT_EQ(album().shownIndex(), 0);
  EXPECT_EQ(album().shownImage->sprite.name, "album:shown");
  EXPECT_EQ(sprites().nativeSize("album:shown").width, 320) << "full size, not the thumbnail";
  // With two pictures, Next goes from 0 to 1 and then wraps to 0, and Previous wraps from 0 to 1,
  // so both ends are crossed.
  h.tapObject("AlbumCanvas/Album/Viewer/Next");
  EXPECT_EQ(album().shownIndex(), 1);
  h.tapObject("AlbumCanvas/Album/Viewer/Next");
  EXPECT_EQ(album().shownIndex(), 0);
  h.tapObject("AlbumCanvas/Album/Viewer/Previous");
  EXPECT_EQ(album().shownIndex(), 1);
  h.tapObject("AlbumCanvas/Album/Viewer/Back");
  EXPECT_FALSE(active("AlbumCanvas/Album/Viewer"));
  EXPECT_TRUE(active("AlbumCanvas/Album"));
}

TEST_F(Album, TheBackKeyClosesThePictureThenTheAlbumAndNothingElse) {
  save("TempImages1.png", 10, 30);
  h.prefs().setInt("rateus", 1);
  openAlbum();
  album().show(0);
  // Each press may close one layer only: first the viewer, then the album, and the third reaches
  // the menu.
  h.key(engine::Key::Escape);
  EXPECT_FALSE(active("AlbumCanvas/Album/Viewer"));
  EXPECT_TRUE(active("AlbumCanvas/Album"));
  h.key(engine::Key::Escape);
  EXPECT_FALSE(active("AlbumCanvas/Album"));
  EXPECT_FALSE(active("ServicesCanvas/ExitPanel")) << "the menu does not read the same press";
  h.key(engine::Key::Escape);
  EXPECT_TRUE(active("ServicesCanvas/ExitPanel")) << "with the album closed the menu has the back key again";
}

TEST_F(Album, OnlyAGrownUpDeletesAPicture) {
  auto older = save("TempImages1.png", 10, 30);
  auto newer = save("TempImages2.png", 20, 20);
  auto& gate = gateOn();
  openAlbum();
  // Index 0 is the newer picture, so that is the file the delete button is about.
  album().show(0);
  h.tapObject("AlbumCanvas/Album/Viewer/Delete");
  ASSERT_TRUE(gate.isOpen());
  test::answerGateWrongly(h);
  EXPECT_FALSE(gate.isOpen());
  // The wrong answer closed the gate, so the button must be tapped again to ask anew.
  h.tapObject("AlbumCanvas/Album/Viewer/Delete");
  h.tapObject("ParentalGate/Gate/Card/Cancel");
  EXPECT_TRUE(std::filesystem::exists(newer)) << "a wrong answer and cancel keep it";

  h.tapObject("AlbumCanvas/Album/Viewer/Delete");
  test::answerGate(h);
  h.step();
  EXPECT_FALSE(std::filesystem::exists(newer));
  EXPECT_TRUE(std::filesystem::exists(older));
  EXPECT_FALSE(active("AlbumCanvas/Album/Viewer"));
  EXPECT_EQ(thumbnails(), (std::vector<std::string>{"album:thumb:TempImages1.png"}));
  // The gate also guards sharing, so this checks that the right answer ran the deletion alone.
  EXPECT_TRUE(h.outside().shared.empty());
}

// Links planted in the data folder are neither shown nor followed: what they point at, outside
// the data folder, is never deleted.
TEST_F(Album, LinksAreNoPicturesOfTheAlbum) {
  auto own = save("TempImages1.png", 10, 30);
  // The suffix is added to the text of the path, which makes a sibling of the data folder; joining
  // with a slash would put it inside.
  const std::filesystem::path elsewhere = h.dataDir().string() + "-elsewhere";
  std::filesystem::create_directories(elsewhere);
  // A real picture under a fitting name, so being a link is the only reason to leave it out.
  std::filesystem::copy_file(own, elsewhere / "TempImages2.png");
  std::filesystem::create_symlink(elsewhere / "TempImages2.png", folder() / "TempImages2.png");
  openAlbum();
  EXPECT_EQ(thumbnails(), (std::vector<std::string>{"album:thumb:TempImages1.png"}));
  album().show(0);
  h.tapObject("AlbumCanvas/Album/Viewer/Delete");
  h.step();
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "TempImages2.png"));
  EXPECT_TRUE(thumbnails().empty());

  // The album's folder itself a link to another folder of pictures: an empty album.
  album().close();
  // remove_all does not follow links, so the link still lying in the folder goes and its target
  // stays.
  std::filesystem::remove_all(folder());
  std::filesystem::create_directory_symlink(elsewhere, folder());
  openAlbum();
  EXPECT_TRUE(thumbnails().empty());
  EXPECT_TRUE(active("AlbumCanvas/Album/Card/Empty"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "TempImages2.png"));
  // This folder lies outside the data folder, so the test clears it away itself.
  std::filesystem::remove_all(elsewhere);
}

TEST_F(Album, SharingAPictureWaitsForTheGate) {
  auto older = save("TempImages1.png", 10, 30);
  save("TempImages2.png", 20, 20);
  auto& gate = gateOn();
  openAlbum();
  // The older picture is chosen so that sharing the first one by mistake would fail the check on
  // the files.
  album().show(1);
  h.tapObject("AlbumCanvas/Album/Viewer/Share");
  ASSERT_TRUE(gate.isOpen());
  EXPECT_TRUE(h.outside().shared.empty());
  test::answerGate(h);
  ASSERT_EQ(h.outside().shared.size(), 1u);
  EXPECT_EQ(h.outside().shared[0].text, "Look at our town!");
  EXPECT_EQ(h.outside().shared[0].files, (std::vector<std::filesystem::path>{older}));
  EXPECT_TRUE(std::filesystem::exists(older)) << "sharing keeps the picture";
}

TEST(AlbumAndShareButton, APictureTakenWithTheShareButtonIsInTheAlbum) {
  Harness h;
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  // The renderer is attached before the scene loads. Its width of 1920 is what the size of the
  // shown picture is compared with at the end.
  h.world().system<engine::RenderSystem>()->attach(renderer.get());
  h.prefs().setInt("privacy", 1);
  h.loadScene("1.MainMenu");
  h.tapObject("ServicesCanvas/buttons/Share");
  h.step(3);
  h.tapObject("Canvas/AlbumButton");
  h.step();
  auto& album = h.component<PhotoAlbum>(kAlbum);
  ASSERT_EQ(album.pictures().size(), 1u);
  // The shared file and the album's entry must be the same path, not two copies.
  EXPECT_EQ(album.pictures()[0], h.outside().shared.at(0).files.at(0));
  album.show(0);
  EXPECT_EQ(h.world().system<engine::RenderSystem>()->sprites().nativeSize("album:shown").width, 1920);
  // The renderer is declared after the harness and so destroyed before it; detaching keeps the
  // render system from holding a dangling pointer.
  h.world().system<engine::RenderSystem>()->attach(nullptr);
}

}  // namespace

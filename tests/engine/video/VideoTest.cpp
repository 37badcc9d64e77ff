/*
 * Checks video playback and GIF decoding against clips that are written on the spot, so no media
 * files are needed. Each video frame carries its own number in its red channel: frameNumbered
 * paints it, writeClip encodes it and frameOf reads it back from whatever the player shows. The
 * player opens a source on a later frame, so the video tests set the url, call play and then step
 * the harness before they read. The GIF tests build a two-frame file with giflib and compare
 * single pixels after decoding, and also feed in data that must be refused.
 */
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <filesystem>
#include <fstream>

#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"
#include "engine/video/GifDecoder.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoEncoder.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

using testing::Harness;

// A flat picture whose red channel tells which frame it is.
Picture frameNumbered(int i, int w = 64, int h = 48) {
  // Frame i gets red 20 + 20 * i, so frame 0 is 20 and frame 9 is 200. The value has to fit a
  // byte: frame 11 gives 240, while frame 12 would wrap around.
  Picture p(w, h);
  for (size_t k = 0; k < p.rgba.size(); k += 4) {
    p.rgba[k] = uint8_t(20 + i * 20);
    p.rgba[k + 1] = 90;
    p.rgba[k + 2] = 200;
  }
  return p;
}

// Ten numbered frames at 10 per second: one second of video.
std::filesystem::path writeClip(const std::filesystem::path& path, int frames = 10) {
  // The size and rate given to the encoder must agree with frameNumbered's default 64 by 48 and
  // with the timing the tests rely on, where each frame lasts 0.1 s. A shorter clip is made by
  // passing fewer frames: 4 frames last 0.4 s.
  std::string error;
  auto encoder = VideoEncoder::create(path, 64, 48, 10, error);
  EXPECT_TRUE(encoder) << error;
  for (int i = 0; i < frames; ++i) EXPECT_TRUE(encoder->add(frameNumbered(i)));
  EXPECT_TRUE(encoder->finish());
  return path;
}

// Which numbered frame a picture is (by its middle pixel's red channel).
int frameOf(const Picture& p) {
  // The middle pixel is used because the picture is flat, so any inner pixel would do. Rounding
  // absorbs the small colour shifts of lossy compression: a red of 97 gives 3.85 and still reads
  // as frame 4, and errors below 10 do not change the answer.
  const uint8_t* mid = p.rgba.data() + (size_t(p.height / 2) * p.width + p.width / 2) * 4;
  return int(std::lround((mid[0] - 20) / 20.0));
}

// A canvas with one image whose own object also carries the video player that targets it. The url
// is left out of the scene, so each test supplies a clip of its own before calling play.
class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.addObjects(R"({"objects": [{"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Screen", "size": [640, 480], "Image": {},
       "VideoPlayer": {"source": "Url", "targetImage": "Canvas/Screen"}}]}]})");
    h.step();
  }
  VideoPlayer& player() { return h.component<VideoPlayer>("Canvas/Screen"); }

  Harness h;
};

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameThenShowsThePictureDueAtTheTime) {
  player().url = writeClip(h.dataDir() / "clip.mp4").string();
  player().play();
  // Neither setting the url nor calling play opens the file. Until the next step the size reads 0
  // and readFrame gives nothing, so callers have to check before they dereference it.
  EXPECT_FALSE(player().isPrepared());
  EXPECT_EQ(player().width(), 0);
  EXPECT_FALSE(player().readFrame());

  h.step();
  ASSERT_TRUE(player().isPrepared());
  EXPECT_EQ(player().width(), 64);
  EXPECT_EQ(player().height(), 48);
  EXPECT_EQ(frameOf(*player().readFrame()), 0);
  // The player shows its picture by putting its texture name into the image's sprite. The lookup
  // further down finds the same name among the render system's sprites.
  EXPECT_EQ(h.component<Image>("Canvas/Screen").sprite.name, player().textureName());

  // At 10 frames per second, frame 4 is due from 0.4 s to 0.5 s, so 0.45 s falls in the middle and
  // a small timing offset does not change the result.
  h.advance(0.45f);
  EXPECT_EQ(frameOf(*player().readFrame()), 4);
  auto* shown = h.world().system<RenderSystem>()->sprites().find(player().textureName());
  ASSERT_TRUE(shown && shown->picture);
  EXPECT_EQ(frameOf(*shown->picture), 4) << "the image shows what read-back returns";
  EXPECT_EQ(player().readFrame()->rgba[3], 255) << "read-back is opaque RGB";
}

TEST_F(VideoPlayerTest, LoopsOrStopsAtTheEnd) {
  player().url = writeClip(h.dataDir() / "clip.mp4").string();
  player().play();
  h.step();
  // The clip lasts 1 s, so after 1.25 s it is about 0.25 s into the second round, near frame 2.
  // The bound of 3 leaves room for a frame of delay and still rules out the late frames of the
  // first round.
  h.advance(1.25f);
  EXPECT_TRUE(player().isPlaying());
  EXPECT_LE(frameOf(*player().readFrame()), 3) << "looped back to the start";

  // Looping is switched off during playback and counts from the next end onwards. About 0.25 s
  // plus 1.2 s passes that end once, so the player stops there and keeps frame 9, the last of ten.
  player().isLooping = false;
  h.advance(1.2f);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(frameOf(*player().readFrame()), 9) << "the last picture stays";
}

TEST_F(VideoPlayerTest, ANewSourceReopensAndStartsAtTimeZero) {
  player().url = writeClip(h.dataDir() / "a.mp4").string();
  player().play();
  // Plays to the middle of the first clip, so that both an open file and a time other than zero
  // have to be replaced.
  h.advance(0.5f);
  player().url = writeClip(h.dataDir() / "b.mp4", 4).string();
  player().setTime(0);
  player().play();
  EXPECT_FALSE(player().isPrepared()) << "the new file is not open yet";
  h.step();
  ASSERT_TRUE(player().isPrepared());
  EXPECT_EQ(frameOf(*player().readFrame()), 0);
}

TEST_F(VideoPlayerTest, FilesThatAreNotVideosAreLoggedAndNeverPrepare) {
  auto garbage = h.dataDir() / "garbage.mp4";
  std::ofstream(garbage) << "<html>not found</html>";
  // The valid clip is only the source of the truncated copy, which keeps the first third of its
  // bytes.
  auto clip = writeClip(h.dataDir() / "clip.mp4");
  auto truncated = h.dataDir() / "truncated.mp4";
  std::filesystem::copy_file(clip, truncated);
  std::filesystem::resize_file(truncated, std::filesystem::file_size(clip) / 3);

  for (auto path : {garbage, h.dataDir() / "missing.mp4", truncated}) {
    SCOPED_TRACE(path.filename().string());
    h.clearLog();
    player().url = path.string();
    player().play();
    // 1.5 s is longer than the whole clip, so a truncated file that does open is also played past
    // the point where its data ends.
    h.advance(1.5f);
    // The truncated file may or may not open, so nothing is required of it except that playing and
    // stopping it works. The other two must stay unprepared and log an error naming their path.
    if (path != truncated) {
      EXPECT_FALSE(player().isPrepared());
      EXPECT_TRUE(logging::containsError("cannot play " + path.string()));
    }
    player().stop();
  }
}

// --- GIF ------------------------------------------------------------------------------

// A 4 × 2 GIF of two frames: all red, then a green left half over it (right half
// transparent), 0.2 s each.
std::filesystem::path writeGif(const std::filesystem::path& path) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  EXPECT_TRUE(gif);
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(4, colors);
  EGifPutScreenDesc(gif, 4, 2, 2, 0, map);
  for (int frame = 0; frame < 2; ++frame) {
    // The delay is in hundredths of a second, so 20 means 0.2 s. The first frame has no
    // transparent colour, and the second uses palette index 3. DISPOSE_DO_NOT leaves the first
    // frame in place for the second to be drawn over.
    GraphicsControlBlock gcb{DISPOSE_DO_NOT, false, 20, frame == 1 ? 3 : NO_TRANSPARENT_COLOR};
    GifByteType ext[4];
    size_t n = EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), ext);
    // Both frames cover the full 4 by 2 screen and have no colour map of their own, so their
    // indices refer to the global map.
    EGifPutImageDesc(gif, 0, 0, 4, 2, false, nullptr);
    for (int y = 0; y < 2; ++y) {
      GifPixelType row[4] = {0, 0, 0, 0};
      // Index 1 is green and index 3 is the transparent one, so the row 1, 1, 3, 3 replaces only
      // the left two pixels.
      if (frame == 1) row[0] = row[1] = 1, row[2] = row[3] = 3;
      EGifPutLine(gif, row, 4);
    }
  }
  EGifCloseFile(gif, &error);
  // The colour map made above belongs to this function, so it is freed separately from the GIF
  // handle.
  GifFreeMapObject(map);
  return path;
}

// Points at the four RGBA bytes of a pixel, so [0] is red and [1] is green. The pointer is valid
// only as long as the picture lives, and x and y are not range checked.
const uint8_t* pixel(const Picture& p, int x, int y) { return p.rgba.data() + (size_t(y) * p.width + x) * 4; }

TEST(Gif, FramesAreComposedOverThePreviousOnesWithTheirDelays) {
  Harness h;
  std::string error;
  auto frames = decodeGif(writeGif(h.dataDir() / "two.gif"), error);
  ASSERT_EQ(frames.size(), 2u) << error;
  EXPECT_FLOAT_EQ(frames[0].seconds, 0.2f);
  EXPECT_EQ(pixel(frames[0].picture, 3, 1)[0], 255);
  EXPECT_EQ(pixel(frames[1].picture, 0, 0)[1], 255) << "green half";
  EXPECT_EQ(pixel(frames[1].picture, 3, 0)[0], 255) << "transparent pixels keep the red below";
}

TEST(Gif, TheDecoderPlaysOnItsImageAndRefusesWhatIsNotAGif) {
  Harness h;
  h.addObjects(R"({"objects": [{"name": "Canvas", "Canvas": {}, "children": [
    {"name": "Banner", "size": [400, 200], "Image": {}, "GifDecoder": {"targetImage": "Canvas/Banner"}}]}]})");
  h.step();
  auto& gif = h.component<GifDecoder>("Canvas/Banner");
  // Decoding has finished when the call returns, so the state is checked without stepping a frame.
  ASSERT_TRUE(gif.decode(writeGif(h.dataDir() / "two.gif"), "com.example.app", true));
  EXPECT_TRUE(gif.finished());
  EXPECT_TRUE(gif.isPlaying());
  EXPECT_EQ(gif.tag(), "com.example.app");
  EXPECT_EQ(h.component<Image>("Canvas/Banner").sprite.name, gif.textureName());

  auto notGif = h.dataDir() / "fake.gif";
  // The text starts with a valid GIF signature, so a check of the first bytes alone would not be
  // enough to refuse it.
  std::ofstream(notGif) << "GIF89a but not really";
  EXPECT_FALSE(gif.decode(notGif, "x", true));
  // finished also turns true after a failure, so it means that decoding is over and not that it
  // worked. The return value and isPlaying tell the two apart.
  EXPECT_TRUE(gif.finished());
  EXPECT_FALSE(gif.isPlaying());
  EXPECT_TRUE(logging::containsError("cannot decode " + notGif.string()));
}

// Found by the media fuzzer: a GIF whose error code giflib has no text for crashed the decoder.
TEST(Gif, AGifWhoseErrorHasNoNameIsRefusedWithACode) {
  Harness h;
  const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x00, 0x80, 0x00, 0x00, 0xff,
                                 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x0b, 0x00, 0x04, 0x01,
                                 0x00, 0x00, 0x00, 0x32, 0x35, 0x36, 0x63, 0x6f, 0x6c, 0x6f, 0x72,
                                 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
  auto file = h.dataDir() / "odd.gif";
  // The temporary stream is closed at the end of this statement, so the complete file is on disk
  // before decodeGif reads it. Binary mode keeps the bytes unchanged.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  std::string error;
  EXPECT_TRUE(decodeGif(file, error).empty());
  // Callers tell a refused file by the empty frame list, and the error text must be filled even
  // when giflib has no words for the code.
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine

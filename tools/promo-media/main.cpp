// promo-media — makes the bundled promotion media from our own game: short MP4 clips and
// PNG pictures of scenes played headless.
//
//   tovendale_promo_media OUT_DIR
//
// Writes OUT_DIR/videos/account.mp4 (the makers' account clip) and OUT_DIR/promo/ with the
// cache files of the bundled catalog (NativeGifAds_i.mp4, SelfCrossPromo_i.png,
// NativeAds_i.png, MoreAppIcon_i.png). The descriptors beside them are written by hand.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"
#include "engine/video/VideoEncoder.h"

namespace {

constexpr int kFramesPerSecond = 15;

struct Shot {
  std::string scene;
  float startSeconds;                                              // game time before the first frame is taken
  std::function<void(engine::testing::Harness&, int frame)> play;  // input before each frame
};

// Frames of a scene, `count` of them, at the clip's frame rate.
std::vector<engine::Picture> film(const Shot& shot, int width, int height, int count) {
  engine::testing::Harness h({.backgroundLoads = false});
  auto renderer = engine::Renderer::createHeadless(width, height);
  std::vector<engine::Picture> frames;
  auto* rs = h.world().system<engine::RenderSystem>();
  rs->attach(renderer.get());
  bool take = false;
  rs->setBeforePresent([&](engine::Renderer& r) {
    if (!take) return;
    engine::CapturedImage c = r.capture();
    engine::Picture p(c.width, c.height);
    for (size_t i = 0, j = 0; i < c.rgb.size(); i += 3, j += 4)
      p.rgba[j] = c.rgb[i], p.rgba[j + 1] = c.rgb[i + 1], p.rgba[j + 2] = c.rgb[i + 2];
    frames.push_back(std::move(p));
  });
  h.loadScene(shot.scene);
  // A first run greets the grown-ups with the privacy panel; a promotion shows the play.
  if (h.world().find("Accept")) h.tapObject("Accept");
  h.advance(shot.startSeconds);
  for (int i = 0; i < count; ++i) {
    if (shot.play) shot.play(h, i);
    h.advance(1.0f / kFramesPerSecond - 0.001f);
    take = true;
    h.step();
    take = false;
  }
  rs->setBeforePresent(nullptr);
  rs->attach(nullptr);
  return frames;
}

bool writeClip(const std::filesystem::path& path, const Shot& shot, float seconds) {
  std::string error;
  auto encoder = engine::VideoEncoder::create(path, 320, 180, kFramesPerSecond, error);
  if (!encoder) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  for (const auto& frame : film(shot, 320, 180, int(seconds * kFramesPerSecond)))
    if (!encoder->add(frame)) return false;
  return encoder->finish();
}

bool writePicture(const std::filesystem::path& path, const Shot& shot, int width, int height) {
  auto frames = film(shot, width, height, 1);
  if (frames.empty()) return false;
  engine::PixelImage image{.width = width, .height = height, .channels = 4, .pixels = frames.front().rgba};
  std::vector<uint8_t> png = engine::encodePng(image);
  return !png.empty() && engine::Files::anywhere().writeBytes(path, png);
}

// A finger carrying something across the washroom, so the clip shows play.
void splashAbout(engine::testing::Harness& h, int frame) {
  float x = 500 + frame * 18.0f;
  if (frame == 0) h.press({500, 600});
  else if (frame < 40) h.move({x, 600 - frame * 6.0f});
  else if (frame == 40) h.release();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out / "videos");
  std::filesystem::create_directories(out / "promo");
  Shot menu{"1.MainMenu", 1.0f, nullptr};
  Shot map{"2.Selection", 0.5f, nullptr};
  Shot wash{"3.WashRoom", 0.5f, splashAbout};
  Shot splash{"0.Splash", 0.3f, nullptr};
  bool ok = writeClip(out / "videos/account.mp4", menu, 4);
  std::vector<Shot> apps{wash, map, splash};
  for (size_t i = 0; i < apps.size(); ++i) {
    std::string n = std::to_string(i);
    ok = writeClip(out / "promo" / ("NativeGifAds_" + n + ".mp4"), apps[i], 4) && ok;
    ok = writePicture(out / "promo" / ("SelfCrossPromo_" + n + ".png"), apps[i], 480, 270) && ok;
    ok = writePicture(out / "promo" / ("NativeAds_" + n + ".png"), apps[i], 384, 216) && ok;
  }
  std::vector<Shot> icons{wash, map, splash, menu};
  for (size_t i = 0; i < icons.size(); ++i)
    ok = writePicture(out / "promo" / ("MoreAppIcon_" + std::to_string(i) + ".png"), icons[i], 256, 144) && ok;
  return ok ? 0 : 1;
}

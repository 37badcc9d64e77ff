/*
 * Takes a picture of the place and writes it as a PNG into the album's folder. takePicture()
 * starts the routine take(), which hides the listed objects, gets the frame from the running
 * renderer or from drawAndRead(), and shows the objects again. Only then come the shutter sound,
 * the flash and save(). taking_ is held from the tap until the frame is in or given up, so
 * captures never overlap.
 */
#include "shell/PlaceCamera.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/SimpleTween.h"
#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/ui/RenderSystem.h"
#include "play/MotionSettings.h"
#include "services/GeneralScript.h"

namespace {
constexpr float kFlashSeconds = 0.35f;
// After this many frames without an answer the picture is given up, so the hidden buttons come
// back in any case.
constexpr int kLongestCaptureWaitFrames = 10;
constexpr int kWidth = engine::kCanvasWidth, kHeight = engine::kCanvasHeight;
// The same folder name PhotoAlbum reads from; the two must change together.
const std::filesystem::path kAlbumFolder = "Tovendale";
}  // namespace

void PlaceCamera::takePicture() {
  // A second tap while the first picture is being taken would only take the same frame.
  if (taking_) return;
  taking_ = true;
  startRoutine(take());
}

engine::Routine<> PlaceCamera::take() {
  for (auto& go : hideWhileTaking)
    if (go) go->setActive(false);
  // Lets the current frame end first, so that the capture is asked for with the buttons already
  // hidden.
  co_await engine::endOfFrame();
  std::optional<engine::CapturedImage> shot;
  auto* render = engine::world().system<engine::RenderSystem>();
  if (render && render->renderer()) {
    // Shared with the callback, which may still write its image after the wait has been given up
    // and this routine has moved on.
    auto pending = std::make_shared<std::optional<engine::CapturedImage>>();
    render->captureNextFrame([pending](engine::CapturedImage image) { *pending = std::move(image); });
    for (int i = 0; !*pending && i < kLongestCaptureWaitFrames; ++i) co_await engine::endOfFrame();
    shot = std::move(*pending);
  } else {
    shot = drawAndRead();
  }
  for (auto& go : hideWhileTaking)
    if (go) go->setActive(true);
  taking_ = false;
  if (shutter) shutter->play();
  // The flash comes after the capture, so it cannot whiten the picture. Sound and flash also
  // answer a tap whose capture failed.
  showFlash();
  if (!shot) co_return engine::logError("camera", "the frame could not be read; no picture taken");
  save(*shot);
}

std::optional<engine::CapturedImage> PlaceCamera::drawAndRead() {
  auto* render = engine::world().system<engine::RenderSystem>();
  std::unique_ptr<engine::Renderer> screen = engine::Renderer::createHeadless(kWidth, kHeight);
  if (!render || !screen) return std::nullopt;
  std::optional<engine::CapturedImage> shot;
  render->attach(screen.get());
  // The callback writes into a local, so it has to run during drawFrame(), before this method
  // returns.
  render->captureNextFrame([&shot](engine::CapturedImage image) { shot = std::move(image); });
  render->drawFrame();
  // Detached before the temporary screen is destroyed at the end of this method.
  render->attach(nullptr);
  return shot;
}

void PlaceCamera::save(const engine::CapturedImage& image) {
  auto files = engine::Files::inDataFolder();
  files.createFolder(kAlbumFolder);
  // The album lists only names with this prefix and the ending ".png".
  std::string stem = "TempImages" + GeneralScript::dateName(engine::wallNow());
  // Two pictures within one second each keep their own file.
  std::filesystem::path relative = kAlbumFolder / (stem + ".png");
  // Counts up to the first free name: stem.png, stem_2.png, stem_3.png.
  for (int n = 2; files.exists(relative); ++n) relative = kAlbumFolder / (stem + "_" + std::to_string(n) + ".png");
  engine::PixelImage pixels{.width = image.width, .height = image.height, .channels = 3, .pixels = image.rgb};
  std::vector<uint8_t> png = engine::encodePng(pixels);
  // A failure leaves lastPicture_ at the last picture that was really saved.
  if (png.empty() || !files.writeBytes(relative, png))
    return engine::logError("camera", "cannot save the picture " + relative.string() + " in the data folder");
  lastPicture_ = engine::dataFolder() / relative;
  engine::log("camera: picture saved as " + lastPicture_.string());
}

void PlaceCamera::showFlash() {
  // A white screen is the kind of flash a child who asked for calm motion is spared.
  if (!flash || MotionSettings::calm()) return;
  engine::GameObject& go = flash->gameObject();
  // A fade still running from the previous picture would go on lowering the opacity set below.
  engine::SimpleTween::cancel(go);
  go.setActive(true);
  flash->setOpacity(1);
  engine::SimpleTween::fade(go, 0, kFlashSeconds);
}

void PlaceCamera::reflect(engine::TypeInfo<PlaceCamera>& t) {
  t.field("shutter", &PlaceCamera::shutter)
      .field("flash", &PlaceCamera::flash)
      .field("hideWhileTaking", &PlaceCamera::hideWhileTaking)
      .method("TakePicture", &PlaceCamera::takePicture);
}

TOVENDALE_COMPONENT(PlaceCamera);

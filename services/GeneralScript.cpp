/*
 * Takes a picture of the screen, writes it as a PNG in the data folder and hands the file to the
 * platform's share service. takeScreenShot fixes the name and starts the screenshot routine, which
 * waits for a drawn frame and then calls save and share. That order matters, because share sends
 * the path that save stores. The steps pass their data on through members rather than arguments.
 */
#include "services/GeneralScript.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Outside.h"
#include "engine/ui/RenderSystem.h"
#include "services/ServiceLinks.h"

engine::Ref<GeneralScript> GeneralScript::current() { return engine::world().findObjectOfType<GeneralScript>(true); }

namespace {
constexpr int kLongestCaptureWaitFrames = 10;
}

void GeneralScript::awake() {}

void GeneralScript::start() {
  nativeShareReady = true;
  setupExceptionHandling();
}

std::string GeneralScript::dateName(engine::WallTime t) {
  // std::tm counts years from 1900 and months from 0. With tm_year 99, tm_mon 0, tm_mday 5 and the
  // time 8:07:09 the name is "199915_879".
  std::tm c = engine::localCalendar(t);
  return std::to_string(c.tm_year + 1900) + std::to_string(c.tm_mon + 1) + std::to_string(c.tm_mday) + "_" +
         std::to_string(c.tm_hour) + std::to_string(c.tm_min) + std::to_string(c.tm_sec);
}

void GeneralScript::takeScreenShot(engine::Ref<engine::GameObject> objectToTempHide,
                                   engine::Ref<engine::GameObject> objectToShowOnScreenShot) {
  currentDateTime = engine::wallNow();
  fileNameByDate = dateName(currentDateTime);
  startRoutine(screenshot(std::move(objectToTempHide), std::move(objectToShowOnScreenShot)));
}

engine::Routine<> GeneralScript::screenshot(engine::Ref<engine::GameObject> hide,
                                            engine::Ref<engine::GameObject> show) {
  // Both switches come before the first wait, so the frame captured later already shows the
  // change.
  if (hide) hide->setActive(false);
  if (show) show->setActive(true);
  co_await engine::endOfFrame();
  // The next drawn frame is the one without the hidden object: its pixels are read before
  // they are shown, the only moment a window's pixels can be read.
  auto shot = std::make_shared<std::optional<engine::CapturedImage>>();
  auto* render = engine::world().system<engine::RenderSystem>();
  // The callback co-owns the slot, so a frame that arrives after the routine has stopped waiting
  // still has a valid place to write to.
  bool drawing = render && render->captureNextFrame([shot](engine::CapturedImage image) { *shot = std::move(image); });
  // Without a render system, or when the request is declined, this does not wait at all; otherwise
  // it gives up after ten frames.
  for (int i = 0; drawing && !*shot && i < kLongestCaptureWaitFrames; ++i) co_await engine::endOfFrame();
  // Switched back before the result is looked at, so that the early return below cannot skip it.
  if (hide) hide->setActive(true);
  if (show) show->setActive(false);
  if (!*shot) {
    // Only a headless run draws nothing; it has no screen to share.
    engine::log("share: nothing is drawn, so there is no screenshot");
    co_return;
  }
  engine::CapturedImage& image = **shot;
  textureToSave = {.width = image.width, .height = image.height, .channels = 3, .pixels = std::move(image.rgb)};
  save();
  share();
}

void GeneralScript::save() {
  auto files = engine::Files::inDataFolder();
  files.createFolder("Tovendale");
  std::filesystem::path relative = std::filesystem::path("Tovendale") / ("TempImages" + fileNameByDate + ".png");
  std::vector<uint8_t> png = engine::encodePng(textureToSave);
  // An empty encoding counts as a failure like a failed write. The throw leaves imageFinalPath
  // unchanged and keeps share from being reached.
  if (png.empty() || !files.writeBytes(relative, png)) throw std::runtime_error("cannot save the screenshot");
  imageFinalPath = engine::dataFolder() / relative;
}

void GeneralScript::share() { engine::outside().share(services::shareText(), {imageFinalPath}); }

void GeneralScript::sendExceptionEmail(const std::string&, const std::string&) {}

void GeneralScript::sendEmail(const std::string&) {}

void GeneralScript::setupExceptionHandling() {
  if (isExceptionHandlingSetup) return;
  // The log hook keeps nothing, like the exception hooks; registering it once is all there is.
  isExceptionHandlingSetup = true;
}

void GeneralScript::handleException(const std::string&, const std::string&, int) {}

void GeneralScript::reflect(engine::TypeInfo<GeneralScript>& t) {
  t.method("SetupExceptionHandling", &GeneralScript::setupExceptionHandling);
}

TOVENDALE_COMPONENT(GeneralScript);

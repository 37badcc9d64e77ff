// GeneralScript — screenshots shared with the hub's share text, and the exception hooks
// that the services' catch-alls hand their errors to (they keep nothing).
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ImageCodec.h"

class GeneralScript : public engine::Behaviour {
 public:
  // The one in the current world (the first made), or null.
  static engine::Ref<GeneralScript> current();

  void awake() override;
  void start() override;

  // Captures the screen with `objectToTempHide` hidden and `objectToShowOnScreenShot`
  // shown (either may be empty), saves it as a PNG and shares it.
  void takeScreenShot(engine::Ref<engine::GameObject> objectToTempHide,
                      engine::Ref<engine::GameObject> objectToShowOnScreenShot);
  static void sendExceptionEmail(const std::string& exception, const std::string& function);
  static void sendEmail(const std::string& exception);
  void setupExceptionHandling();
  void handleException(const std::string& condition, const std::string& stackTrace, int type);

  // The picture's date part: year, month, day, "_", hour, minute, second, no leading zeros.
  static std::string dateName(engine::WallTime t);
  const std::filesystem::path& lastPicture() const { return imageFinalPath; }

  static void reflect(engine::TypeInfo<GeneralScript>& t);

 private:
  engine::Routine<> screenshot(engine::Ref<engine::GameObject> hide, engine::Ref<engine::GameObject> show);
  void save();
  void share();

  bool nativeShareReady = false;
  engine::PixelImage textureToSave;
  engine::WallTime currentDateTime;
  std::string fileNameByDate;
  std::filesystem::path imageFinalPath;
  bool isExceptionHandlingSetup = false;
};

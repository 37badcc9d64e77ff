// PlaceCamera — the camera button of a place: the shutter sounds, the screen flashes white
// (unless a parent asked for calm motion) and the picture (the place without the overlay's
// buttons) goes into the photo album. Taking a picture keeps it on this device, so no
// grown-up is asked; sharing or throwing one away in the album still asks.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

class PlaceCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> shutter;
  engine::Ref<engine::Image> flash;  // a white rectangle over the whole screen
  std::vector<engine::Ref<engine::GameObject>> hideWhileTaking;

  // The camera button.
  void takePicture();
  // The album file of the last picture taken (empty before the first).
  const std::filesystem::path& lastPicture() const { return lastPicture_; }

  static void reflect(engine::TypeInfo<PlaceCamera>& t);

 private:
  engine::Routine<> take();
  // The frame as drawn now; a run without a window draws it on a screen of its own.
  std::optional<engine::CapturedImage> drawAndRead();
  void save(const engine::CapturedImage& image);
  void showFlash();

  bool taking_ = false;
  std::filesystem::path lastPicture_;
};

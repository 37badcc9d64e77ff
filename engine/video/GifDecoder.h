// GifDecoder — decodes an animated GIF file into whole pictures and plays them on a UI image.
//
// decode() reads the file at once (GIFs for promotions are small) and composes every frame
// over the previous ones as the format's disposal rules say, so each decoded picture is
// what the screen shows at that moment. Files that are not GIFs, are damaged or are
// oversized are logged with their path and decode nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

namespace engine {

struct GifFrame {
  Picture picture;
  float seconds = 0.1f;  // how long the frame stays
};

// The frames of a GIF file; empty (with `error` set) when it cannot be decoded.
std::vector<GifFrame> decodeGif(const std::filesystem::path& path, std::string& error);

class GifDecoder : public Behaviour {
 public:
  GifDecoder();

  Ref<Image> targetImage;  // shows the frames while playing
  bool loop = true;

  // Decodes `path` (remembering `tag`, e.g. the app it belongs to); plays it when
  // `autoPlay`. False when nothing could be decoded.
  bool decode(const std::filesystem::path& path, const std::string& tag, bool autoPlay);
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // False while a decode runs; true once it has finished, decoded or not.
  bool finished() const { return !decoding_; }
  const std::vector<GifFrame>& frames() const { return frames_; }
  const std::string& tag() const { return tag_; }
  // The run-time sprite name the frames are published under.
  const std::string& textureName() const { return textureName_; }

  void update() override;
  static void reflect(TypeInfo<GifDecoder>& t);

 private:
  void showFrame(size_t index);

  std::vector<GifFrame> frames_;
  std::string tag_;
  std::string textureName_;
  size_t current_ = 0;
  float frameSeconds_ = 0;
  bool playing_ = false;
  bool decoding_ = false;
};

}  // namespace engine

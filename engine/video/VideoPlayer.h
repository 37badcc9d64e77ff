// VideoPlayer — plays a video clip of the content or a local file into a UI image.
//
// play() opens the video on the next frame's update; once its first picture is decoded the
// player is prepared, and from then on each frame shows the picture due at the playing
// time (the video's own frame rate, independent of the game's). The pictures go to a
// run-time sprite (textureName()) that `targetImage` shows; readFrame() copies the picture
// on screen, as a snapshot for an icon. A file that cannot be opened or decoded is logged
// with its path and the player stays unprepared.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoDecoder;

enum class VideoSource { VideoClip = 0, Url = 1 };

template <>
struct EnumNames<VideoSource> {
  static constexpr const char* names[] = {"VideoClip", "Url"};
};

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  VideoSource source = VideoSource::VideoClip;
  VideoClip clip;          // played when source is VideoClip
  std::string url;         // a local file path, played when source is Url
  Ref<Image> targetImage;  // shows the pictures; may be empty (decoding only)
  bool playOnAwake = false;
  bool isLooping = true;

  // Starts (or restarts after stop) playing the current source from `time`.
  void play();
  // Stops and forgets the opened video; the next play() opens the source again.
  void stop();
  void pause();
  bool isPlaying() const { return playing_; }
  // True once the video is open and its first picture decoded.
  bool isPrepared() const { return prepared_; }
  // Playing position in seconds; setting it before play() starts there (0 is supported
  // everywhere, other times decode forward from the start).
  double time() const { return time_; }
  void setTime(double seconds);
  // Size of the pictures in pixels; 0 until prepared.
  int width() const;
  int height() const;
  // A copy of the picture now shown (opaque RGB in the RGBA layout); nothing until prepared.
  std::optional<Picture> readFrame() const;
  // The run-time sprite name the pictures are published under.
  const std::string& textureName() const { return textureName_; }

  void awake() override;
  void update() override;
  void onDestroy() override;
  static void reflect(TypeInfo<VideoPlayer>& t);

 private:
  void open();
  void advance(double seconds);
  void show(Picture picture);
  std::string sourceName() const;

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<const Picture> shown_;  // the picture on screen
  std::optional<Picture> pending_;        // decoded ahead, due at pendingSeconds_
  double pendingSeconds_ = 0;
  double time_ = 0;
  bool playing_ = false;
  bool prepared_ = false;
  bool openFailed_ = false;
  std::string opened_;  // the source the decoder was opened on
  std::string textureName_;
};

}  // namespace engine

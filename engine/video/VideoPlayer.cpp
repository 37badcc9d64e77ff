/*
 * Plays a video by decoding forward until the picture due at time_ is reached and publishing it as
 * a sprite. play() only sets a flag; the next update() opens the decoder, and later ones advance
 * the clock. One picture is decoded ahead into pending_ and waits there until its time comes.
 * stop() drops the decoder, pictures and position, whereas pause() and the end of the video keep
 * them.
 */
#include "engine/video/VideoPlayer.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RenderSystem.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

namespace {

std::atomic<uint64_t> playerCount{0};

}  // namespace

VideoPlayer::VideoPlayer() : textureName_("video:" + std::to_string(++playerCount)) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::awake() {
  if (playOnAwake) play();
}

void VideoPlayer::play() {
  // opened_ is empty after stop(), and a changed source also differs from it. A source that failed
  // to open is not tried again by play() alone until stop() is called or the source changes.
  if (sourceName() != opened_) stop();
  if (openFailed_ && sourceName() != opened_) openFailed_ = false;
  playing_ = true;
}

void VideoPlayer::stop() {
  playing_ = false;
  prepared_ = false;
  openFailed_ = false;
  decoder_.reset();
  pending_.reset();
  shown_.reset();
  time_ = 0;
  opened_.clear();
}

void VideoPlayer::pause() { playing_ = false; }

void VideoPlayer::setTime(double seconds) {
  if (seconds < 0) seconds = 0;
  // The decoder only moves forward, so going back means rewinding and decoding up to the new time.
  // The picture decoded ahead belongs to the old position and is dropped.
  if (decoder_ && seconds < time_) {
    decoder_->rewind();
    pending_.reset();
  }
  time_ = seconds;
  if (decoder_) advance(0);
}

int VideoPlayer::width() const { return prepared_ && decoder_ ? decoder_->width() : 0; }
int VideoPlayer::height() const { return prepared_ && decoder_ ? decoder_->height() : 0; }

std::optional<Picture> VideoPlayer::readFrame() const {
  if (!prepared_ || !shown_) return std::nullopt;
  Picture copy = *shown_;
  // Alpha is every fourth byte, starting at 3. The change is made on a copy because shown_ may
  // share its picture with the sprite.
  for (size_t i = 3; i < copy.rgba.size(); i += 4) copy.rgba[i] = 255;
  return copy;
}

std::string VideoPlayer::sourceName() const {
  if (source == VideoSource::Url) return url;
  return clip ? videoClipPath(clip).string() : std::string();
}

void VideoPlayer::update() {
  if (!playing_ || openFailed_) return;
  if (!decoder_) {
    // Opening takes up this whole update; its delta time is not added to the position.
    open();
    return;
  }
  advance(world().time().deltaTime);
}

void VideoPlayer::open() {
  opened_ = sourceName();
  if (opened_.empty()) {
    logError("video", "'" + gameObject().path() + "' has nothing to play");
    openFailed_ = true;
    return;
  }
  std::string error;
  decoder_ = VideoDecoder::open(opened_, error);
  if (!decoder_) {
    logError("video", "cannot play " + opened_ + ": " + error);
    openFailed_ = true;
    return;
  }
  // advance() adds its argument to time_, so the position is zeroed first to avoid counting it
  // twice.
  double start = time_;
  time_ = 0;
  advance(start);
  prepared_ = shown_ && !openFailed_;
}

// Only the last due picture is shown. With pictures at 0, 0.04 and 0.08 s and the clock at 0.05,
// the one at 0.04 appears and the one at 0.08 stays pending.
void VideoPlayer::advance(double seconds) {
  time_ += seconds;
  std::optional<Picture> due;
  // A file that decodes no picture after a rewind must not spin this loop.
  bool framesSinceRewind = true;
  while (true) {
    if (!pending_) {
      std::optional<VideoFrame> f = decoder_->next();
      if (!f) {
        if (decoder_->failed()) {
          logError("video", "cannot decode " + opened_);
          openFailed_ = true;
          playing_ = false;
          // Leaving the loop rather than returning still shows a picture that was already due.
          break;
        }
        if (!isLooping || !framesSinceRewind || !decoder_->rewind()) {
          playing_ = false;
          break;
        }
        framesSinceRewind = false;
        // The new round starts at exactly 0; time past the end is not carried over.
        time_ = 0;
        continue;
      }
      framesSinceRewind = true;
      pending_ = std::move(f->picture);
      pendingSeconds_ = f->seconds;
    }
    // The very first picture shows at once, whatever its time stamp.
    if (pendingSeconds_ > time_ && (shown_ || due)) break;
    due = std::move(pending_);
    pending_.reset();
  }
  if (due) show(std::move(*due));
}

void VideoPlayer::show(Picture picture) {
  auto* rs = world().system<RenderSystem>();
  if (!rs) {
    // Keeping the picture here lets decoding and readFrame() work without a render system.
    shown_ = std::make_shared<const Picture>(std::move(picture));
    return;
  }
  const SpriteDesc* d = rs->sprites().setPicture(textureName_, std::move(picture));
  // If the sprite store returns nothing, the previous picture stays the shown one.
  if (!d) return;
  shown_ = d->picture;
  if (targetImage) targetImage->sprite = Sprite{textureName_};
}

void VideoPlayer::onDestroy() { stop(); }

void VideoPlayer::reflect(TypeInfo<VideoPlayer>& t) {
  t.field("source", &VideoPlayer::source)
      .field("clip", &VideoPlayer::clip)
      .field("url", &VideoPlayer::url)
      .field("targetImage", &VideoPlayer::targetImage)
      .field("playOnAwake", &VideoPlayer::playOnAwake)
      .field("isLooping", &VideoPlayer::isLooping)
      .method("Play", &VideoPlayer::play)
      .method("Stop", &VideoPlayer::stop)
      .method("Pause", &VideoPlayer::pause);
}

TOVENDALE_COMPONENT(VideoPlayer);

}  // namespace engine

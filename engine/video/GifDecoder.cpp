/*
 * Composes a GIF into full-canvas pictures with giflib and plays them by publishing one at a time
 * under a sprite name unique to the component. decodeGif draws each frame onto one shared canvas,
 * copies the result out, then applies the frame's disposal to prepare the canvas for its
 * successor. decode() replaces frames_, play() restarts at frame 0, and update() accumulates frame
 * time and calls showFrame when the index moves. update() indexes frames_ without a check, which
 * works because playing_ is set only by play(), and play() ignores an empty list.
 */
#include "engine/video/GifDecoder.h"

#include <gif_lib.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

namespace {

constexpr int kMaxGifSide = 4096;
// All composed frames together; beyond this a file is refused rather than exhausting memory.
constexpr size_t kMaxTotalBytes = 256u << 20;
// Browsers treat tiny delays as "as fast as possible", which is 0.1 s in practice.
constexpr float kDefaultFrameSeconds = 0.1f;

// Incremented before use, so the first name is "gif:1"; being atomic, it gives distinct names even
// to decoders constructed on different threads.
std::atomic<uint64_t> decoderCount{0};

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// The loops clip the rectangle to the canvas, since a frame may reach past its edges: left -2 with
// width 5 touches columns 0 to 2.
void clearArea(Picture& canvas, int left, int top, int width, int height, const uint8_t rgba[4]) {
  for (int y = std::max(top, 0); y < std::min(top + height, canvas.height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + width, canvas.width); ++x)
      std::copy(rgba, rgba + 4, canvas.rgba.begin() + (size_t(y) * canvas.width + x) * 4);
}

// giflib's text for an error code; it has none for codes it does not know.
std::string gifError(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "GIF error " + std::to_string(code);
}

// Draws one frame's indexed pixels onto the canvas, leaving transparent ones alone.
void drawFrame(Picture& canvas, const SavedImage& image, const ColorMapObject& colors, int transparent) {
  const GifImageDesc& d = image.ImageDesc;
  for (int y = 0; y < d.Height; ++y) {
    int cy = d.Top + y;
    if (cy < 0 || cy >= canvas.height) continue;
    for (int x = 0; x < d.Width; ++x) {
      int cx = d.Left + x;
      if (cx < 0 || cx >= canvas.width) continue;
      int index = image.RasterBits[size_t(y) * d.Width + x];
      // A palette can hold fewer colours than the raster's indices reach, so out-of-range pixels
      // are skipped like transparent ones. Without a transparent colour the value is -1, which
      // matches no index.
      if (index == transparent || index >= colors.ColorCount) continue;
      const GifColorType& c = colors.Colors[index];
      uint8_t* p = canvas.rgba.data() + (size_t(cy) * canvas.width + cx) * 4;
      p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
    }
  }
}

}  // namespace

std::vector<GifFrame> decodeGif(const std::filesystem::path& path, std::string& error) {
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path.c_str(), &code));
  if (!gif) {
    error = gifError(code);
    return {};
  }
  // Checked before DGifSlurp reads the images. It also bounds one composed frame to 4096 * 4096 *
  // 4 bytes, 64 MiB, so the total computed below cannot overflow a 64-bit size_t.
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxGifSide || gif->SHeight > kMaxGifSide) {
    error = "unsupported picture size";
    return {};
  }
  if (DGifSlurp(gif.get()) != GIF_OK) {
    error = gifError(gif->Error);
    return {};
  }
  // The frame count is known only after the slurp. At the largest size, four frames make exactly
  // 256 MiB and pass; a fifth is refused.
  size_t frameBytes = size_t(gif->SWidth) * gif->SHeight * 4;
  if (gif->ImageCount <= 0 || frameBytes * size_t(gif->ImageCount) > kMaxTotalBytes) {
    error = gif->ImageCount <= 0 ? "no frames" : "too many frames";
    return {};
  }
  std::vector<GifFrame> frames;
  Picture canvas(gif->SWidth, gif->SHeight);
  std::fill(canvas.rgba.begin(), canvas.rgba.end(), 0);
  static constexpr uint8_t kClear[4] = {0, 0, 0, 0};
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // These defaults stand for a frame that has no graphics control extension.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    // A frame's own colour map takes precedence over the file's shared one.
    const ColorMapObject* colors = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (!colors) {
      error = "frame " + std::to_string(i) + " has no colours";
      return {};
    }
    // Has to be taken before drawing, because this disposal brings back the canvas as it was
    // without the current frame. Other modes skip the copy.
    Picture before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Picture();
    drawFrame(canvas, image, *colors, control.TransparentColor);
    // Delays are in hundredths of a second: 5 gives 0.05 s, while 0 and 1 give 0.1 s. The result
    // is never zero, which the catch-up loop in update() needs to end.
    float seconds = control.DelayTime > 1 ? control.DelayTime / 100.0f : kDefaultFrameSeconds;
    // Copied before disposal, which must affect only the frames that follow.
    frames.push_back({canvas, seconds});
    const GifImageDesc& d = image.ImageDesc;
    if (control.DisposalMode == DISPOSE_BACKGROUND) clearArea(canvas, d.Left, d.Top, d.Width, d.Height, kClear);
    else if (control.DisposalMode == DISPOSE_PREVIOUS) canvas = std::move(before);
  }
  return frames;
}

GifDecoder::GifDecoder() : textureName_("gif:" + std::to_string(++decoderCount)) {}

bool GifDecoder::decode(const std::filesystem::path& path, const std::string& tag, bool autoPlay) {
  decoding_ = true;
  // Playback ends before frames_ is replaced, so a failed decode leaves an empty list and a
  // stopped player.
  stop();
  std::string error;
  frames_ = decodeGif(path, error);
  tag_ = tag;
  decoding_ = false;
  if (frames_.empty()) {
    logError("gif", "cannot decode " + path.string() + ": " + error);
    return false;
  }
  if (autoPlay) play();
  return true;
}

void GifDecoder::play() {
  if (frames_.empty()) return;
  playing_ = true;
  current_ = 0;
  frameSeconds_ = 0;
  showFrame(0);
}

void GifDecoder::stop() { playing_ = false; }

void GifDecoder::update() {
  if (!playing_) return;
  frameSeconds_ += world().time().deltaTime;
  size_t next = current_;
  // Skips frames after a long tick and carries the remainder over: with 0.1 s frames and a 0.25 s
  // tick it moves two frames on and keeps about 0.05 s. Without looping, the last frame stays
  // visible once its time has run out.
  while (frameSeconds_ >= frames_[next].seconds) {
    frameSeconds_ -= frames_[next].seconds;
    if (next + 1 < frames_.size()) ++next;
    else if (loop) next = 0;
    else {
      playing_ = false;
      break;
    }
  }
  if (next != current_) showFrame(next);
}

void GifDecoder::showFrame(size_t index) {
  current_ = index;
  // current_ has already moved, so playback keeps its timing even without a render system. The
  // target gets the sprite name only after the picture is stored under it.
  auto* rs = world().system<RenderSystem>();
  if (!rs || !rs->sprites().setPicture(textureName_, frames_[index].picture)) return;
  if (targetImage) targetImage->sprite = Sprite{textureName_};
}

void GifDecoder::reflect(TypeInfo<GifDecoder>& t) {
  t.field("targetImage", &GifDecoder::targetImage).field("loop", &GifDecoder::loop);
}

TOVENDALE_COMPONENT(GifDecoder);

}  // namespace engine

/*
 * Decodes a file's best video stream with FFmpeg into RGBA pictures, one per call to next().
 * open() builds a State step by step and hands it over only when complete; on an early return its
 * destructor releases whatever exists so far. next() asks the codec for a frame and, when the
 * codec wants input, feed() reads packets from the container. At the end of the file the codec is
 * drained, and rewind() must flush it before decoding can start again.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Pictures larger than this are refused: a promotion clip is small, and a hostile file
// must not make us allocate gigabytes.
constexpr int kMaxVideoSide = 4096;

}  // namespace

// Members start as null because open() can abandon a State at any step, and the FFmpeg release
// calls in the destructor accept null.
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0;
  bool draining = false;
  bool failed = false;

  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  VideoFrame convert() {
    VideoFrame out;
    out.picture = Picture(codec->width, codec->height);
    // The cached scaler is reused while sizes and formats stay the same and rebuilt when they
    // change, so the source side is taken from the frame itself.
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), codec->width,
                                  codec->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) {
      failed = true;
      return out;
    }
    uint8_t* planes[1] = {out.picture.rgba.data()};
    // Rows are packed without padding: a 640-pixel row takes 2560 bytes.
    int pitches[1] = {codec->width * 4};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, pitches);
    int64_t pts = frame->best_effort_timestamp;
    // Stream ticks become seconds: tick 6400 at a time base of 1/12800 is 0.5. A frame without a
    // timestamp gets 0.
    out.seconds = pts == AV_NOPTS_VALUE ? 0 : double(pts) * timeBase;
    return out;
  }

  std::optional<VideoFrame> next() {
    while (true) {
      // Output is requested before input because one packet may yield no frame or several. Only
      // EAGAIN leads to another packet.
      int got = avcodec_receive_frame(codec, frame);
      if (got == 0) {
        VideoFrame f = convert();
        // Released before the failure test, so both outcomes drop the frame's buffers.
        av_frame_unref(frame);
        if (failed) return std::nullopt;
        return f;
      }
      if (got == AVERROR_EOF) return std::nullopt;
      if (got != AVERROR(EAGAIN)) return fail();
      if (draining) return std::nullopt;
      if (!feed()) return std::nullopt;
    }
  }

  // Sends the next packet of the video stream to the decoder (or the end-of-stream mark).
  bool feed() {
    while (true) {
      int read = av_read_frame(format, packet);
      if (read < 0) {
        // Any negative read counts as the end. The null packet puts the codec into draining mode,
        // so frames it still holds for reordering come out in later receive calls.
        draining = true;
        avcodec_send_packet(codec, nullptr);
        return true;
      }
      bool ours = packet->stream_index == stream;
      int sent = ours ? avcodec_send_packet(codec, packet) : 0;
      // The codec keeps its own reference to what it needs, so the packet is released here on
      // every path, including packets of other streams, before the next read reuses it.
      av_packet_unref(packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) {
        failed = true;
        return false;
      }
      if (ours) return true;
    }
  }

  std::nullopt_t fail() {
    failed = true;
    return std::nullopt;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& path, std::string& error) {
  auto s = std::make_unique<State>();
  if (int e = avformat_open_input(&s->format, path.c_str(), nullptr, nullptr); e < 0) {
    error = errorText(e);
    return nullptr;
  }
  if (int e = avformat_find_stream_info(s->format, nullptr); e < 0) {
    error = errorText(e);
    return nullptr;
  }
  const AVCodec* decoder = nullptr;
  s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s->stream < 0 || !decoder) {
    error = "no video stream";
    return nullptr;
  }
  AVStream* stream = s->format->streams[s->stream];
  s->codec = avcodec_alloc_context3(decoder);
  if (!s->codec || avcodec_parameters_to_context(s->codec, stream->codecpar) < 0) {
    error = "cannot set up the decoder";
    return nullptr;
  }
  // The size is checked before the codec is opened and before any picture is allocated from it.
  if (s->codec->width <= 0 || s->codec->height <= 0 || s->codec->width > kMaxVideoSide ||
      s->codec->height > kMaxVideoSide) {
    error = "unsupported picture size " + std::to_string(s->codec->width) + "x" + std::to_string(s->codec->height);
    return nullptr;
  }
  if (int e = avcodec_open2(s->codec, decoder, nullptr); e < 0) {
    error = errorText(e);
    return nullptr;
  }
  s->timeBase = av_q2d(stream->time_base);
  s->packet = av_packet_alloc();
  s->frame = av_frame_alloc();
  if (!s->packet || !s->frame) {
    error = "out of memory";
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(s)));
}

std::optional<VideoFrame> VideoDecoder::next() { return state_->next(); }

bool VideoDecoder::rewind() {
  State& s = *state_;
  // Seeks to a key frame at or before the start. The flush discards old frames and takes the codec
  // out of draining mode; clearing the flag alone would leave it reporting the end.
  if (av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  avcodec_flush_buffers(s.codec);
  s.draining = false;
  return true;
}

int VideoDecoder::width() const { return state_->codec->width; }
int VideoDecoder::height() const { return state_->codec->height; }

double VideoDecoder::duration() const {
  // The container's duration is in AV_TIME_BASE units, microseconds: 2500000 gives 2.5.
  int64_t d = state_->format->duration;
  return d == AV_NOPTS_VALUE || d <= 0 ? 0 : double(d) / AV_TIME_BASE;
}

bool VideoDecoder::failed() const { return state_->failed; }

}  // namespace engine

/*
 * Encodes RGBA pictures as MPEG-4 video in an MP4 file, at a fixed frame rate. create() opens the
 * encoder, then the file, and writes the header; add() converts a picture to YUV and sends it with
 * the next frame number as its time. finish() sends the end mark to flush delayed packets, then
 * writes the trailer. Both go through State::send, which moves ready packets from the encoder into
 * the container.
 */
#include "engine/video/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

struct VideoEncoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int64_t next = 0;
  bool headerWritten = false;
  bool finished = false;

  // An encoder dropped without finish() still gets its trailer, provided the header was written.
  // That must happen while the file is open, and the file is closed before the format context that
  // points to it is freed.
  ~State() {
    if (headerWritten && !finished) av_write_trailer(format);
    if (format && format->pb) avio_closep(&format->pb);
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_free_context(format);
  }

  // Sends a frame (or the end mark) and writes every packet the encoder has ready.
  bool send(AVFrame* f) {
    if (avcodec_send_frame(codec, f) < 0) return false;
    while (true) {
      int got = avcodec_receive_packet(codec, packet);
      // EAGAIN means the encoder wants another frame, EOF that flushing is complete; both end the
      // loop successfully.
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
      if (got < 0) return false;
      // Without a duration the container gives the last picture no time and players drop it.
      packet->duration = 1;
      // The muxer may choose its own stream time base when the header is written, so times are
      // converted: frame 3 at 25 per second becomes tick 1536 in a 1/12800 base.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

VideoEncoder::VideoEncoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoEncoder::~VideoEncoder() = default;

std::unique_ptr<VideoEncoder> VideoEncoder::create(const std::filesystem::path& path, int width, int height,
                                                   int framesPerSecond, std::string& error) {
  auto s = std::make_unique<State>();
  // YUV420P stores colour at half the width and height, hence the even sizes.
  if (width <= 0 || height <= 0 || width % 2 || height % 2 || framesPerSecond <= 0) {
    error = "sizes must be even and positive";
    return nullptr;
  }
  if (avformat_alloc_output_context2(&s->format, nullptr, "mp4", path.c_str()) < 0 || !s->format) {
    error = "cannot make an MP4 container";
    return nullptr;
  }
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  s->stream = encoder ? avformat_new_stream(s->format, nullptr) : nullptr;
  s->codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
  if (!s->stream || !s->codec) {
    error = "no MPEG-4 encoder";
    return nullptr;
  }
  s->codec->width = width;
  s->codec->height = height;
  s->codec->pix_fmt = AV_PIX_FMT_YUV420P;
  s->codec->time_base = AVRational{1, framesPerSecond};
  s->codec->framerate = AVRational{framesPerSecond, 1};
  s->codec->gop_size = framesPerSecond;
  // A quarter of a bit per pixel: 320 x 240 at 25 pictures per second gives 480000 bits per
  // second.
  s->codec->bit_rate = int64_t(width) * height * framesPerSecond / 4;
  // Such containers keep the codec's setup data in their own header, so the flag has to be set
  // before the encoder opens. The parameters are copied to the stream afterwards, when that data
  // exists.
  if (s->format->oformat->flags & AVFMT_GLOBALHEADER) s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(s->codec, encoder, nullptr) < 0 ||
      avcodec_parameters_from_context(s->stream->codecpar, s->codec) < 0) {
    error = "cannot open the encoder";
    return nullptr;
  }
  s->stream->time_base = s->codec->time_base;
  if (avio_open(&s->format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
    error = "cannot write " + path.string();
    return nullptr;
  }
  if (avformat_write_header(s->format, nullptr) < 0) {
    error = "cannot write the MP4 header";
    return nullptr;
  }
  // From here on the destructor owes the file a trailer, even if a later step fails.
  s->headerWritten = true;
  s->frame = av_frame_alloc();
  s->packet = av_packet_alloc();
  if (!s->frame || !s->packet) {
    error = "out of memory";
    return nullptr;
  }
  s->frame->format = AV_PIX_FMT_YUV420P;
  s->frame->width = width;
  s->frame->height = height;
  // The buffer is sized from the format, width and height just set.
  if (av_frame_get_buffer(s->frame, 0) < 0) {
    error = "out of memory";
    return nullptr;
  }
  return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(s)));
}

bool VideoEncoder::add(const Picture& picture) {
  State& s = *state_;
  // The encoder may still refer to the previous picture's buffer; this call gives the frame its
  // own copy in that case, so the conversion cannot overwrite it.
  if (s.finished || picture.empty() || av_frame_make_writable(s.frame) < 0) return false;
  s.scaler = sws_getCachedContext(s.scaler, picture.width, picture.height, AV_PIX_FMT_RGBA, s.codec->width,
                                  s.codec->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (!s.scaler) return false;
  const uint8_t* planes[1] = {picture.rgba.data()};
  int pitches[1] = {picture.width * 4};
  sws_scale(s.scaler, planes, pitches, 0, picture.height, s.frame->data, s.frame->linesize);
  // Times count in units of one frame: at 25 per second the third picture gets 2, which is 0.08 s.
  s.frame->pts = s.next++;
  return s.send(s.frame);
}

bool VideoEncoder::finish() {
  State& s = *state_;
  if (s.finished) return true;
  bool ok = s.send(nullptr);
  // Set before the trailer is written so the destructor never writes a second one. The trailer is
  // attempted even when flushing failed, and later calls return without touching the file.
  s.finished = true;
  ok = av_write_trailer(s.format) == 0 && ok;
  return ok;
}

}  // namespace engine

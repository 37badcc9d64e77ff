// FFmpeg's libraries are loaded on the first call into them, not at start-up: with their own
// dependencies they are most of the shared libraries the game would otherwise map and
// relocate before its first frame, and only a video promotion or a recording needs them.
// Each function the video code calls is defined here and forwards to the library's own;
// when the libraries cannot be loaded, it fails as FFmpeg reports a missing feature.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace {

// The order is also the load order, and each value indexes both the name table and the handles;
// kLibraries is the count and must stay last.
enum Library { kUtil, kScale, kCodec, kFormat, kLibraries };

// The file name carries the major version of the headers this was compiled with, so the loader
// asks for a library whose structures and signatures match them.
#define TOVENDALE_SONAME(name, major) "lib" name ".so." AV_STRINGIFY(major)
constexpr const char* kSonames[kLibraries] = {
    TOVENDALE_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), TOVENDALE_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    TOVENDALE_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), TOVENDALE_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};
#undef TOVENDALE_SONAME

// Negative, as FFmpeg's own errors are, so callers that test for a result below zero take their
// usual failure path.
constexpr int kMissing = AVERROR(ENOSYS);

// Loaded together, dependencies first, once; the handles stay for the process's life.
void* handle(Library lib) {
  // The initialiser of a local static runs once, even when several threads arrive together; later
  // calls only index the array.
  static void* const* handles = [] {
    // Static because the returned pointer outlives the lambda. Starting as nulls, it leaves the
    // entries after a failed load empty.
    static void* loaded[kLibraries] = {};
    for (int i = 0; i < kLibraries; ++i) {
      // RTLD_NOW resolves the functions at load time, so an incomplete library fails here and not
      // in the middle of a call. RTLD_LOCAL keeps its names from serving libraries loaded later.
      loaded[i] = dlopen(kSonames[i], RTLD_NOW | RTLD_LOCAL);
      if (loaded[i]) continue;
      // Read at once, since another dl call may replace the message; it may also be null.
      const char* why = dlerror();
      engine::logError("video", std::string("cannot load ") + kSonames[i] + ": " + (why ? why : "unknown error") +
                                    "; videos do not play");
      // The rest are not tried, which also keeps the log to one line. If kCodec fails, kUtil and
      // kScale stay usable while kCodec and kFormat are null.
      break;
    }
    return loaded;
  }();
  return handles[lib];
}

// F is a function type taken from the header's declaration, so the pointer has the exact
// signature. The lookup goes through the library's handle, and therefore finds the library's
// function and not the forwarder of the same name defined below. Null means that either the
// library or the symbol is absent; each forwarder keeps its result in a static, so a failed lookup
// is not repeated.
template <class F>
F* symbol(Library lib, const char* name) {
  void* h = handle(lib);
  return h ? reinterpret_cast<F*>(dlsym(h, name)) : nullptr;
}

}  // namespace

// Forwards to the library's function of the same name, or gives `fallback` without it.
#define TOVENDALE_FORWARD(lib, name, fallback, ...)               \
  static auto* const real = symbol<decltype(::name)>(lib, #name); \
  return real ? real(__VA_ARGS__) : fallback

extern "C" {

// libavutil
AVFrame* av_frame_alloc(void) { TOVENDALE_FORWARD(kUtil, av_frame_alloc, nullptr); }
// `void()` is a void expression, which lets the macro's conditional return compile in a function
// that returns nothing. Without the library the call does nothing and leaves the caller's pointer
// as it was.
void av_frame_free(AVFrame** frame) { TOVENDALE_FORWARD(kUtil, av_frame_free, void(), frame); }
int av_frame_get_buffer(AVFrame* frame, int align) {
  TOVENDALE_FORWARD(kUtil, av_frame_get_buffer, kMissing, frame, align);
}
int av_frame_make_writable(AVFrame* frame) { TOVENDALE_FORWARD(kUtil, av_frame_make_writable, kMissing, frame); }
void av_frame_unref(AVFrame* frame) { TOVENDALE_FORWARD(kUtil, av_frame_unref, void(), frame); }
// Written out because a plain fallback value would leave the caller's buffer unfilled. snprintf
// cuts the text to the buffer and terminates it, and a size of 0 writes nothing.
int av_strerror(int errnum, char* errbuf, size_t errbuf_size) {
  static auto* const real = symbol<decltype(::av_strerror)>(kUtil, "av_strerror");
  if (real) return real(errnum, errbuf, errbuf_size);
  if (errbuf_size > 0) std::snprintf(errbuf, errbuf_size, "FFmpeg's libraries are not available");
  return 0;
}

// libswscale
void sws_freeContext(struct SwsContext* context) { TOVENDALE_FORWARD(kScale, sws_freeContext, void(), context); }
// The library may free or reuse the context passed in, so callers must go on with the returned
// pointer. The null fallback frees nothing.
struct SwsContext* sws_getCachedContext(struct SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                        int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                        SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param) {
  TOVENDALE_FORWARD(kScale, sws_getCachedContext, nullptr, context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags,
                    srcFilter, dstFilter, param);
}
// The library returns the height of the output, so the negative fallback cannot be taken for a
// number of rows written.
int sws_scale(struct SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[]) {
  TOVENDALE_FORWARD(kScale, sws_scale, kMissing, c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}

// libavcodec
AVPacket* av_packet_alloc(void) { TOVENDALE_FORWARD(kCodec, av_packet_alloc, nullptr); }
// Allocation and release come from the same library: when it could not be loaded, av_packet_alloc
// gave null, so skipping the release leaks nothing.
void av_packet_free(AVPacket** pkt) { TOVENDALE_FORWARD(kCodec, av_packet_free, void(), pkt); }
void av_packet_unref(AVPacket* pkt) { TOVENDALE_FORWARD(kCodec, av_packet_unref, void(), pkt); }
void av_packet_rescale_ts(AVPacket* pkt, AVRational tb_src, AVRational tb_dst) {
  TOVENDALE_FORWARD(kCodec, av_packet_rescale_ts, void(), pkt, tb_src, tb_dst);
}
AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
  TOVENDALE_FORWARD(kCodec, avcodec_alloc_context3, nullptr, codec);
}
void avcodec_free_context(AVCodecContext** avctx) { TOVENDALE_FORWARD(kCodec, avcodec_free_context, void(), avctx); }
// Null is also the answer for a codec the build lacks, so callers need only one check for both
// cases.
const AVCodec* avcodec_find_encoder(enum AVCodecID id) { TOVENDALE_FORWARD(kCodec, avcodec_find_encoder, nullptr, id); }
void avcodec_flush_buffers(AVCodecContext* avctx) { TOVENDALE_FORWARD(kCodec, avcodec_flush_buffers, void(), avctx); }
int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
  TOVENDALE_FORWARD(kCodec, avcodec_open2, kMissing, avctx, codec, options);
}
int avcodec_parameters_from_context(AVCodecParameters* par, const AVCodecContext* codec) {
  TOVENDALE_FORWARD(kCodec, avcodec_parameters_from_context, kMissing, par, codec);
}
int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
  TOVENDALE_FORWARD(kCodec, avcodec_parameters_to_context, kMissing, codec, par);
}
// The fallback differs from AVERROR(EAGAIN) and AVERROR_EOF, so a decode loop sees a real error
// and not a request for more input or a normal end.
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
  TOVENDALE_FORWARD(kCodec, avcodec_receive_frame, kMissing, avctx, frame);
}
int avcodec_receive_packet(AVCodecContext* avctx, AVPacket* avpkt) {
  TOVENDALE_FORWARD(kCodec, avcodec_receive_packet, kMissing, avctx, avpkt);
}
int avcodec_send_frame(AVCodecContext* avctx, const AVFrame* frame) {
  TOVENDALE_FORWARD(kCodec, avcodec_send_frame, kMissing, avctx, frame);
}
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
  TOVENDALE_FORWARD(kCodec, avcodec_send_packet, kMissing, avctx, avpkt);
}

// libavformat
int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
  // The fallback leaves `*ps` untouched, so only the result tells whether a context was opened.
  TOVENDALE_FORWARD(kFormat, avformat_open_input, kMissing, ps, url, fmt, options);
}
int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
  TOVENDALE_FORWARD(kFormat, avformat_find_stream_info, kMissing, ic, options);
}
void avformat_close_input(AVFormatContext** s) { TOVENDALE_FORWARD(kFormat, avformat_close_input, void(), s); }
int avformat_alloc_output_context2(AVFormatContext** ctx, const AVOutputFormat* oformat, const char* format_name,
                                   const char* filename) {
  TOVENDALE_FORWARD(kFormat, avformat_alloc_output_context2, kMissing, ctx, oformat, format_name, filename);
}
AVStream* avformat_new_stream(AVFormatContext* s, const AVCodec* c) {
  TOVENDALE_FORWARD(kFormat, avformat_new_stream, nullptr, s, c);
}
void avformat_free_context(AVFormatContext* s) { TOVENDALE_FORWARD(kFormat, avformat_free_context, void(), s); }
int avformat_write_header(AVFormatContext* s, AVDictionary** options) {
  TOVENDALE_FORWARD(kFormat, avformat_write_header, kMissing, s, options);
}
int av_write_trailer(AVFormatContext* s) { TOVENDALE_FORWARD(kFormat, av_write_trailer, kMissing, s); }
// Not AVERROR_EOF when the library is absent, so the failure is not mistaken for the end of the
// file.
int av_read_frame(AVFormatContext* s, AVPacket* pkt) { TOVENDALE_FORWARD(kFormat, av_read_frame, kMissing, s, pkt); }
int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags) {
  TOVENDALE_FORWARD(kFormat, av_seek_frame, kMissing, s, stream_index, timestamp, flags);
}
// Stream indices start at 0, so the negative fallback is never a valid one; `decoder_ret` is not
// written in that case.
int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
  TOVENDALE_FORWARD(kFormat, av_find_best_stream, kMissing, ic, type, wanted_stream_nb, related_stream, decoder_ret,
                    flags);
}
int av_interleaved_write_frame(AVFormatContext* s, AVPacket* pkt) {
  TOVENDALE_FORWARD(kFormat, av_interleaved_write_frame, kMissing, s, pkt);
}
int avio_open(AVIOContext** s, const char* url, int flags) {
  TOVENDALE_FORWARD(kFormat, avio_open, kMissing, s, url, flags);
}
// Unlike the void closing functions above, this one reports a result, because closing can reveal a
// failed write.
int avio_closep(AVIOContext** s) { TOVENDALE_FORWARD(kFormat, avio_closep, kMissing, s); }

}  // extern "C"

#undef TOVENDALE_FORWARD

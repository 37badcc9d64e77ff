/*
 * Turns WAV and OGG files into the mono 16-bit samples that clips use, and wraps such samples in a
 * WAV image in memory. decodeSoundFile picks a decoder by the first four bytes, so the file's
 * extension plays no part. Both decoders get raw samples from SDL and hand them to toClipFormat,
 * which converts them if needed and returns its own copy. A failure at any of these stages comes
 * back as an empty result with the reason in `error`.
 */
#include "engine/audio/detail/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/audio/Clip.h"

namespace engine::detail {
namespace {

std::optional<std::vector<int16_t>> toClipFormat(const Uint8* data, Uint32 bytes, SDL_AudioFormat format, int channels,
                                                 int rate, std::string& error) {
  SDL_AudioCVT cvt;
  // Returns 0 when the source is already in the target format; the samples are then copied without
  // running a conversion.
  int needed = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 1, Clip::kSampleRate);
  if (needed < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  // Drops an incomplete frame at the end: stereo 16-bit frames take 4 bytes, so 4098 bytes become
  // 4096.
  bytes -= bytes % frameBytes;
  // SDL converts in place, so the buffer must have room for the largest intermediate result,
  // `len_mult` times the input.
  std::vector<Uint8> buffer(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  size_t converted = bytes;
  if (needed > 0) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
      error = SDL_GetError();
      return std::nullopt;
    }
    // The result can be shorter than the buffer, so only this many bytes hold samples.
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  return samples;
}

std::optional<std::vector<int16_t>> decodeWav(const std::filesystem::path& path, std::string& error) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  auto samples = toClipFormat(data, bytes, format.format, format.channels, format.freq, error);
  // Freed on success and failure alike; `samples` is a separate copy by now.
  SDL_FreeWAV(data);
  return samples;
}

// SDL_mixer decodes OGG only into an open device's format. Headless runs have no device,
// so a private mixer is opened on SDL's dummy driver for the length of one decode.
class DecodingMixer {
 public:
  DecodingMixer() {
    // A device that is already open is borrowed: both ownership flags stay false, so the
    // destructor leaves it running.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
      ready_ = true;
      return;
    }
    // With audio initialised but no mixer open, the driver is already chosen and the hint below
    // could not change it, so the object stays not ready.
    if (SDL_WasInit(SDL_INIT_AUDIO)) return;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      ownsSubsystem_ = true;
      ownsMixer_ = Mix_OpenAudio(Clip::kSampleRate, AUDIO_S16SYS, 1, 1024) == 0;
      ready_ = ownsMixer_;
    }
    // The override must not outlast this constructor, or a later audio start would also get the
    // dummy driver.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  ~DecodingMixer() {
    // The mixer runs on the audio subsystem, so it is closed first.
    if (ownsMixer_) Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  DecodingMixer(const DecodingMixer&) = delete;
  DecodingMixer& operator=(const DecodingMixer&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
  bool ownsSubsystem_ = false;
  bool ownsMixer_ = false;
};

std::optional<std::vector<int16_t>> decodeOgg(const std::filesystem::path& path, std::string& error) {
  // Must stay alive until the chunk is freed, as loading needs an open device.
  DecodingMixer mixer;
  if (!mixer.ready()) {
    error = "no mixer to decode OGG with";
    return std::nullopt;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return std::nullopt;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The chunk is in the open device's format, which for a borrowed device may differ from the
  // clips', for example stereo at 48 kHz.
  Mix_QuerySpec(&rate, &format, &channels);
  auto samples = toClipFormat(chunk->abuf, chunk->alen, format, channels, rate, error);
  Mix_FreeChunk(chunk);
  return samples;
}

// Writes `value` little-endian in `bytes` bytes at `at`.
void putLittle(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::optional<std::vector<int16_t>> decodeSoundFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 4> magic{};
  if (!in.read(magic.data(), magic.size())) {
    error = "missing or too short";
    return std::nullopt;
  }
  if (std::memcmp(magic.data(), "RIFF", 4) == 0) return decodeWav(path, error);
  if (std::memcmp(magic.data(), "OggS", 4) == 0) return decodeOgg(path, error);
  error = "neither WAV nor OGG";
  return std::nullopt;
}

std::vector<uint8_t> wavImage(const int16_t* samples, size_t frames) {
  constexpr size_t kHeaderBytes = 44;
  uint32_t dataBytes = static_cast<uint32_t>(frames * sizeof(int16_t));
  std::vector<uint8_t> out(kHeaderBytes + dataBytes);
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. For 100 frames that
  // is 236 in an image of 244 bytes.
  putLittle(out, 4, 36 + dataBytes, 4);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  putLittle(out, 16, 16, 4);  // format block size
  putLittle(out, 20, 1, 2);   // PCM
  putLittle(out, 22, 1, 2);   // mono
  putLittle(out, 24, Clip::kSampleRate, 4);
  putLittle(out, 28, Clip::kSampleRate * 2, 4);  // bytes per second
  putLittle(out, 32, 2, 2);                      // bytes per frame
  putLittle(out, 34, 16, 2);                     // bits per sample
  std::memcpy(&out[36], "data", 4);
  putLittle(out, 40, dataBytes, 4);
  // The cast keeps the two's complement bits of negative samples: -2 becomes 0xFFFE, stored as FE
  // FF.
  for (size_t i = 0; i < frames; ++i) putLittle(out, kHeaderBytes + 2 * i, static_cast<uint16_t>(samples[i]), 2);
  return out;
}

}  // namespace engine::detail

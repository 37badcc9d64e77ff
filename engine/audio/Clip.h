// Clip — one named sound: mono 16-bit PCM at 44.1 kHz, made on first use and kept.
//
// Clips come from the sound descriptors in content/sounds/*.json and live in an
// AudioLibrary for as long as it does; hold references or pointers, never copies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct ClipSource;
}

class Clip {
 public:
  static constexpr int kSampleRate = 44100;  // frames per second of every clip

  Clip(std::string name, std::unique_ptr<detail::ClipSource> source);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // The name scenes and descriptors use for it.
  const std::string& name() const { return name_; }
  // Exact length in seconds (frameCount() / kSampleRate); a file clip is decoded on first call.
  double durationSeconds() const;
  // Length in frames; a file clip is decoded on first call.
  size_t frameCount() const;
  // The mono samples; synthesised or decoded on first call. Empty when a file cannot be read.
  std::span<const int16_t> samples() const;
  // True when the descriptor made it to loop seamlessly (music, running water).
  bool seamlessLoop() const;
  // Different for every clip made during the run; a cache key for mixers.
  uint64_t serial() const { return serial_; }

 private:
  const std::vector<int16_t>& pcm() const;

  std::string name_;
  std::unique_ptr<detail::ClipSource> source_;
  uint64_t serial_;
  mutable std::optional<std::vector<int16_t>> pcm_;
};

}  // namespace engine

/*
 * Makes a clip's samples on demand, from a synthesis recipe or a decoded sound file, and keeps
 * them for the clip's lifetime. All sample access goes through pcm(), which fills pcm_ once.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/audio/detail/ClipSource.h"
#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<uint64_t> nextSerial{1};

std::vector<int16_t> loadFile(const std::string& clipName, const detail::SoundFile& file) {
  std::string error;
  auto samples = detail::decodeSoundFile(file.path, error);
  if (!samples) {
    logError("audio", file.descriptor + ": clip '" + clipName + "': cannot read " + file.path.string() + ": " + error +
                          "; it stays silent");
    return {};
  }
  if (file.gain != 1) {
    // Rounds, then clamps, so a loud sample saturates instead of wrapping: 20000 at gain 2 becomes
    // 32767, not a negative value.
    for (int16_t& s : *samples) s = static_cast<int16_t>(std::clamp(std::lround(s * file.gain), -32768L, 32767L));
  }
  return std::move(*samples);
}

}  // namespace

Clip::Clip(std::string name, std::unique_ptr<detail::ClipSource> source)
    : name_(std::move(name)), source_(std::move(source)), serial_(nextSerial++) {}

Clip::~Clip() = default;

const std::vector<int16_t>& Clip::pcm() const {
  // An unreadable file leaves an empty vector here, which still counts as made, so the error is
  // logged once and the file isn't tried again.
  if (pcm_) return *pcm_;
  if (const auto* recipe = std::get_if<detail::Recipe>(&source_->from)) pcm_ = detail::render(*recipe);
  else pcm_ = loadFile(name_, std::get<detail::SoundFile>(source_->from));
  return *pcm_;
}

size_t Clip::frameCount() const {
  if (pcm_) return pcm_->size();
  // A recipe's length follows from its seconds, so asking for it doesn't trigger rendering; this
  // relies on render() producing exactly that many frames.
  if (const auto* recipe = std::get_if<detail::Recipe>(&source_->from)) return detail::recipeFrames(*recipe);
  return pcm().size();
}

double Clip::durationSeconds() const { return static_cast<double>(frameCount()) / kSampleRate; }

std::span<const int16_t> Clip::samples() const { return pcm(); }

bool Clip::seamlessLoop() const {
  if (const auto* recipe = std::get_if<detail::Recipe>(&source_->from)) return recipe->loop;
  return std::get<detail::SoundFile>(source_->from).loop;
}

}  // namespace engine

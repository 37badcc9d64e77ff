// The device backend, on SDL's disk driver: what the game plays reaches the output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for the length of a scope.
class ScopedEnv {
 public:
  // The name is kept as a bare pointer, so it must outlive the scope; the string literals used
  // here do.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty means the variable was not set before, which is different from set to an empty text: the
  // first is unset again, the second restored.
  std::optional<std::string> old_;
};

// The largest sample magnitude written to a raw 16-bit output file.
int peakOf(const std::filesystem::path& file) {
  // A missing or empty file gives a peak of 0, which fails the caller's check. Samples are widened
  // to int before abs, so -32768 becomes 32768 without overflow.
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) peak = std::max(peak, std::abs(int{sample}));
  return peak;
}

TEST(SdlMixer, ClipsFromSynthesisAndFromVoiceFilesReachTheDevice) {
  const std::filesystem::path content = std::filesystem::path(TOVENDALE_SOURCE_DIR) / "content";
  AudioLibrary library;
  library.loadFolder(content / "sounds", content);
  for (const char* name : {"toy_squeak", "number_3"}) {
    SCOPED_TRACE(name);
    const Clip* clip = library.find(name);
    ASSERT_NE(clip, nullptr);
    // A new folder for each clip keeps one clip's output from passing for another's.
    test::TempFolder folder;
    const auto output = folder / "out.raw";
    // Both variables must be set before the mixer opens the device.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
    {
      // The inner block destroys the mixer before the output file is read.
      auto mixer = openAudioMixer();
      ASSERT_EQ(mixer->backendName(), "sdl");
      VoiceId voice = mixer->play(*clip, false, 1);
      EXPECT_TRUE(mixer->isPlaying(voice));
      // Playback runs in real time here, so a deadline turns a voice that does not end into a
      // failure, not a hang.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (mixer->isPlaying(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_FALSE(mixer->isPlaying(voice)) << "the voice ends with its clip";
    }
    EXPECT_GT(peakOf(output), 3000) << "the clip was heard";
  }
}

}  // namespace
}  // namespace engine

// Synthesis recipes: the parsed form of a clip's "notes" in a sound descriptor, and the
// renderer that turns one into PCM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine::detail {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

struct Partial {
  double ratio = 1;  // times the note's frequency
  double amplitude = 1;
};

// One sounding note after melodies and repeats are expanded.
struct Tone {
  Wave wave = Wave::Sine;
  double startSeconds = 0;
  double seconds = 0;
  double fromHz = 440;
  double toHz = 440;  // the pitch glides exponentially from fromHz to toHz
  double volume = 1;
  double attackSeconds = 0.01;
  double decaySeconds = 0;  // time constant of the fall to sustain; 0 keeps full level
  double sustain = 1;
  double releaseSeconds = 0.05;
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double tremoloHz = 0;
  double tremoloDepth = 0;
  double duty = 0.5;  // square waves only
  std::vector<Partial> partials{Partial{}};
  FilterKind filter = FilterKind::None;
  double filterFromHz = 1000;
  double filterToHz = 1000;
  double filterQ = 0.707;
};

struct Recipe {
  std::vector<Tone> tones;
  double seconds = 0;  // end of the last tone
  double gain = 1;     // peak is gain * -6 dBFS
  bool loop = false;
  uint64_t seed = 0;  // noise seed, from the clip name
};

constexpr int kRecipeSampleRate = 44100;
constexpr double kMaxClipSeconds = 60;

// Reads a clip's recipe from its descriptor entry; on failure returns nothing and says why.
std::optional<Recipe> parseRecipe(const engine::Json& clip, std::string& error);
// Frequency in Hz of a note name such as "C5", "F#4" or "Bb3"; nothing when malformed.
std::optional<double> noteHz(std::string_view name);
// Frames the rendered recipe will have: round(seconds * 44100).
size_t recipeFrames(const Recipe& recipe);
// Mono PCM of exactly recipeFrames(recipe) frames, peak-normalised to gain * -6 dBFS.
std::vector<int16_t> render(const Recipe& recipe);

}  // namespace engine::detail

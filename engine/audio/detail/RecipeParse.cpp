/*
 * Turns a clip's JSON descriptor into a Recipe, a flat list of tones with absolute start times.
 * parseRecipe() walks the notes in order, and readNote() expands each entry's melody and repeats
 * while a shared cursor carries the time at which the next entry starts. Fields are read through
 * FieldReader, which records the first problem in a shared error string and hands back fallbacks,
 * so the code reads on and tests ok() at a few checkpoints. A recipe is returned only if no
 * problem was found.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/audio/detail/Recipe.h"
#include "engine/core/Reflection.h"

namespace engine::detail {
namespace {

using json = engine::Json;

// These bounds apply to pitches written as numbers; note names are limited by noteHz() instead.
constexpr double kMinHz = 20;
constexpr double kMaxHz = 16000;

std::string describe(const json& value) { return value.dump(); }

// Reads the fields of one descriptor object, keeping the first problem found.
class FieldReader {
 public:
  // Keeps references to both the object and the error string, so they must outlive the reader. The
  // string must start empty, since any text in it already counts as a failure.
  FieldReader(const json& object, std::string where, std::string& error)
      : object_(object), where_(std::move(where)), error_(error) {}

  bool ok() const { return error_.empty(); }
  bool has(const char* key) const { return object_.contains(key); }

  void fail(const std::string& text) {
    // Later problems are dropped, because they are often just consequences of the first one.
    if (ok()) error_ = where_ + text;
  }

  void onlyKeys(std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object_.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) fail("unknown field '" + key + "'");
  }

  // Returns the fallback when the field is absent or bad, and only the bad case records an error.
  // The fallback itself isn't checked against the range, whose two ends are both allowed.
  double number(const char* key, double fallback, double low, double high) {
    if (!has(key)) return fallback;
    const json& value = object_[key];
    if (!value.is_number()) {
      fail(std::string("field '") + key + "' must be a number, not " + describe(value));
      return fallback;
    }
    double v = value.get<double>();
    // Negating the whole test also turns away NaN, which fails every comparison.
    if (!(v >= low && v <= high)) {
      std::ostringstream text;
      text << "field '" << key << "' is " << v << ", outside " << low << ".." << high;
      fail(text.str());
      return fallback;
    }
    return v;
  }

  // A frequency given in Hz or as a note name.
  double pitch(const char* key, double fallback) {
    if (!has(key)) return fallback;
    const json& value = object_[key];
    if (value.is_string()) {
      auto hz = noteHz(value.get<std::string>());
      if (!hz) fail(std::string("field '") + key + "' has unknown note " + describe(value));
      return hz.value_or(fallback);
    }
    return number(key, fallback, kMinHz, kMaxHz);
  }

  std::string text(const char* key, std::string fallback) {
    if (!has(key)) return fallback;
    const json& value = object_[key];
    if (!value.is_string()) {
      fail(std::string("field '") + key + "' must be a string, not " + describe(value));
      return fallback;
    }
    return value.get<std::string>();
  }

  // A pair such as "vibrato": [6, 0.3].
  std::array<double, 2> pair(const char* key, double firstHigh, double secondHigh) {
    // An absent pair reads as {0, 0}, meaning no vibrato or tremolo.
    if (!has(key)) return {0, 0};
    const json& value = object_[key];
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
      fail(std::string("field '") + key + "' must be [number, number], not " + describe(value));
      return {0, 0};
    }
    std::array<double, 2> v{value[0].get<double>(), value[1].get<double>()};
    if (v[0] < 0 || v[0] > firstHigh || v[1] < 0 || v[1] > secondHigh) {
      fail(std::string("field '") + key + "' is out of range: " + describe(value));
      return {0, 0};
    }
    return v;
  }

  // Call only after has(key) has returned true; the reference points into the descriptor object.
  const json& at(const char* key) const { return object_[key]; }

 private:
  const json& object_;
  std::string where_;
  std::string& error_;
};

std::optional<Wave> waveNamed(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  return std::nullopt;
}

std::optional<FilterKind> filterNamed(const std::string& name) {
  if (name == "lowpass") return FilterKind::LowPass;
  if (name == "bandpass") return FilterKind::BandPass;
  if (name == "highpass") return FilterKind::HighPass;
  return std::nullopt;
}

void readFilter(FieldReader& note, Tone& tone) {
  if (!note.has("filter")) return;
  const json& value = note.at("filter");
  if (!value.is_object()) {
    note.fail("field 'filter' must be an object, not " + describe(value));
    return;
  }
  // The filter gets its own error string so that its message can be passed to note.fail() and pick
  // up the note's prefix too, as in "note 3: filter: unknown type 'x'". Writing straight to the
  // shared string would lose the note number.
  std::string error;
  FieldReader filter(value, "filter: ", error);
  filter.onlyKeys({"type", "hz", "to", "q"});
  std::string type = filter.text("type", "lowpass");
  auto kind = filterNamed(type);
  if (!kind) filter.fail("unknown type '" + type + "'");
  tone.filter = kind.value_or(FilterKind::None);
  tone.filterFromHz = filter.pitch("hz", 1000);
  // Without "to" the cutoff stays at "hz" for the whole tone, so this has to be read after it.
  tone.filterToHz = filter.pitch("to", tone.filterFromHz);
  tone.filterQ = filter.number("q", 0.707, 0.3, 30);
  if (!filter.ok()) note.fail(error);
}

void readPartials(FieldReader& note, Tone& tone) {
  if (!note.has("partials")) return;
  const json& value = note.at("partials");
  bool good = value.is_array() && !value.empty();
  std::vector<Partial> partials;
  for (const auto& p : value) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      // Stops before p[0] and p[1] are used as numbers; an out-of-range pair below only clears the
      // flag.
      good = false;
      break;
    }
    Partial partial{p[0].get<double>(), p[1].get<double>()};
    if (partial.ratio <= 0 || partial.ratio > 32 || partial.amplitude < 0 || partial.amplitude > 1) good = false;
    partials.push_back(partial);
  }
  if (!good) {
    note.fail("field 'partials' must be a list of [ratio 0..32, amplitude 0..1], not " + describe(value));
    return;
  }
  // Replaces the default single partial only once the whole list has passed.
  tone.partials = std::move(partials);
}

// Everything about a note but its pitch and timing.
Tone readVoice(FieldReader& note) {
  Tone tone;
  std::string waveName = note.text("wave", "sine");
  auto wave = waveNamed(waveName);
  if (!wave) note.fail("unknown wave '" + waveName + "'");
  tone.wave = wave.value_or(Wave::Sine);
  tone.volume = note.number("volume", 1, 0, 1);
  tone.attackSeconds = note.number("attack", 0.01, 0, 10);
  tone.decaySeconds = note.number("decay", 0, 0, 30);
  // The default depends on the decay just read: a note with "decay": 0.3 and no "sustain" falls to
  // silence, while one without decay holds full level.
  tone.sustain = note.number("sustain", tone.decaySeconds > 0 ? 0 : 1, 0, 1);
  tone.releaseSeconds = note.number("release", 0.05, 0, 10);
  tone.duty = note.number("duty", 0.5, 0.05, 0.95);
  auto vibrato = note.pair("vibrato", 40, 12);
  tone.vibratoHz = vibrato[0];
  tone.vibratoSemitones = vibrato[1];
  auto tremolo = note.pair("tremolo", 60, 1);
  tone.tremoloHz = tremolo[0];
  tone.tremoloDepth = tremolo[1];
  readPartials(note, tone);
  readFilter(note, tone);
  return tone;
}

// One word of a melody; a word without ":length" lasts one beat.
struct Beat {
  double beats = 1;
  std::vector<double> hz;  // empty for a rest; several for a chord
};

// "C5 E5:2 - G4+B4+D5:0.5 |" : notes, rests and chords with lengths in beats.
std::optional<std::vector<Beat>> parseMelody(const std::string& melody, std::string& bad) {
  std::vector<Beat> beats;
  std::istringstream words(melody);
  std::string word;
  while (words >> word) {
    // Bar lines only help the reader and take no time.
    if (word == "|") continue;
    Beat beat;
    std::string pitches = word;
    if (auto colon = word.find(':'); colon != std::string::npos) {
      pitches = word.substr(0, colon);
      std::string length = word.substr(colon + 1);
      char* end = nullptr;
      beat.beats = std::strtod(length.c_str(), &end);
      // The number must use up all the text after the colon, so "C5:2x" is refused, as are zero,
      // negative, NaN and lengths above 64 beats.
      if (length.empty() || *end != '\0' || !(beat.beats > 0 && beat.beats <= 64)) {
        bad = word;
        return std::nullopt;
      }
    }
    if (pitches != "-") {
      std::istringstream chord(pitches);
      std::string name;
      while (std::getline(chord, name, '+')) {
        auto hz = noteHz(name);
        if (!hz) {
          // Reports the whole word rather than the single note, so a bad chord can be found in the
          // melody text.
          bad = word;
          return std::nullopt;
        }
        beat.hz.push_back(*hz);
      }
    }
    // A rest is kept with no pitches, so it still moves time forward.
    beats.push_back(std::move(beat));
  }
  // Reached with blank text or nothing but bar lines.
  if (beats.empty()) bad = "(empty)";
  if (beats.empty()) return std::nullopt;
  return beats;
}

// The tones of one entry of "notes", starting at 0; returns the entry's length in seconds.
double readGroup(FieldReader& note, std::vector<Tone>& group) {
  if (note.has("rest")) {
    // A rest adds no tones; its length just pushes the cursor on. "repeat" and "gap" are refused
    // here.
    note.onlyKeys({"rest", "at"});
    return note.number("rest", 0, 0, kMaxClipSeconds);
  }
  note.onlyKeys({"wave", "pitch", "to", "seconds", "at", "volume", "attack", "decay", "sustain", "release", "vibrato",
                 "tremolo", "partials", "filter", "repeat", "gap", "melody", "beat", "duty"});
  Tone voice = readVoice(note);
  if (!note.has("melody")) {
    if (!note.has("seconds")) note.fail("needs 'seconds' (or 'melody', or 'rest')");
    // The fallback only keeps parsing going after the failure above; such a note never reaches the
    // recipe.
    voice.seconds = note.number("seconds", 0.1, 0.001, kMaxClipSeconds);
    voice.fromHz = note.pitch("pitch", 440);
    voice.toHz = note.pitch("to", voice.fromHz);
    group.push_back(voice);
    return voice.seconds;
  }
  if (note.has("seconds") || note.has("to") || note.has("pitch"))
    note.fail("a 'melody' takes its pitches and lengths from its text and 'beat'");
  double beatSeconds = note.number("beat", 0.25, 0.01, 10);
  std::string bad;
  auto beats = parseMelody(note.text("melody", ""), bad);
  if (!beats) {
    // If "melody" wasn't a string, text() has already recorded that, and this message is dropped.
    note.fail("melody has a bad word '" + bad + "'");
    return 0;
  }
  double cursor = 0;
  for (const Beat& beat : *beats) {
    // All notes of a chord share one start, and the cursor moves once per word. With "beat" 0.25,
    // "C5 E5:2 -" starts C5 at 0 and E5 at 0.25, the rest begins at 0.75, and the group is 1.0 s
    // long.
    for (double hz : beat.hz) {
      Tone tone = voice;
      tone.startSeconds = cursor;
      tone.seconds = beat.beats * beatSeconds;
      tone.fromHz = tone.toHz = hz;
      group.push_back(tone);
    }
    cursor += beat.beats * beatSeconds;
  }
  return cursor;
}

// Adds one entry's tones to the recipe and moves the cursor to the entry's end. Nothing is added
// to the recipe unless the entry is free of errors.
bool readNote(const json& entry, size_t index, Recipe& recipe, double& cursor, std::string& error) {
  std::string where = "note " + std::to_string(index + 1) + ": ";
  if (!entry.is_object()) {
    error = where + "must be an object, not " + describe(entry);
    return false;
  }
  FieldReader note(entry, where, error);
  std::vector<Tone> group;
  double length = readGroup(note, group);
  // "at" overrides the running cursor, and the following entry then continues from this one's end,
  // not from where the cursor was.
  double start = note.number("at", cursor, 0, kMaxClipSeconds);
  // A fractional count is cut down, so 2.7 plays twice.
  int repeat = static_cast<int>(note.number("repeat", 1, 1, 64));
  double gap = note.number("gap", 0, 0, 10);
  if (!note.ok()) return false;
  for (int r = 0; r < repeat; ++r) {
    double offset = start + r * (length + gap);
    for (Tone tone : group) {
      tone.startSeconds += offset;
      recipe.tones.push_back(tone);
    }
  }
  // The gap falls between repeats, not after the last. From start 1 with length 0.5, repeat 3 and
  // gap 0.1, the copies begin at 1, 1.6 and 2.2, and the cursor ends at 2.7.
  cursor = start + repeat * length + (repeat - 1) * gap;
  // Takes the maximum because "at" can move the cursor back to layer a short entry under a longer
  // one. A closing rest counts too and lengthens the clip.
  recipe.seconds = std::max(recipe.seconds, cursor);
  return true;
}

}  // namespace

std::optional<double> noteHz(std::string_view name) {
  // Semitones above C, because octave numbers change at C, not at A.
  static constexpr std::array<int, 7> kSemitoneOfLetter{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t pos = 1;
  if (name[pos] == '#') semitone += 1, ++pos;
  else if (name[pos] == 'b') semitone -= 1, ++pos;
  // The octave must be a single digit and the last character. The length test comes first, so "C#"
  // is refused without reading past its end.
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') return std::nullopt;
  int octave = name[pos] - '0';
  // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and gives 440 Hz. C5 is 72, three semitones
  // higher, about 523.25 Hz. A flat on C needs no special case: Cb4 is 59, the same as B3.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<Recipe> parseRecipe(const json& clip, std::string& error) {
  FieldReader fields(clip, "", error);
  fields.onlyKeys({"notes", "loop", "gain"});
  Recipe recipe;
  recipe.gain = fields.number("gain", 1, 0.05, 1);
  if (fields.has("loop") && !clip["loop"].is_boolean()) fields.fail("field 'loop' must be true or false");
  // The type is tested again because fail() only records the problem and execution goes on to this
  // line.
  recipe.loop = fields.has("loop") && clip["loop"].is_boolean() && clip["loop"].get<bool>();
  // Has to come before the checks below, which assign to error directly and would overwrite the
  // first problem.
  if (!fields.ok()) return std::nullopt;
  const json* notes = clip.contains("notes") ? &clip["notes"] : nullptr;
  if (!notes || !notes->is_array() || notes->empty()) {
    error = "needs 'notes', a non-empty list (or 'file')";
    return std::nullopt;
  }
  double cursor = 0;
  for (size_t i = 0; i < notes->size(); ++i)
    if (!readNote((*notes)[i], i, recipe, cursor, error)) return std::nullopt;
  // Each entry's fields are within limits by now, but their sum may not be: 10 seconds repeated 7
  // times makes 70 and is refused.
  if (recipe.seconds <= 0 || recipe.seconds > kMaxClipSeconds) {
    error = "lasts " + std::to_string(recipe.seconds) + " seconds; a clip lasts 0.001..60";
    return std::nullopt;
  }
  return recipe;
}

size_t recipeFrames(const Recipe& recipe) {
  // Rounds to the nearest frame: 0.5 s is 22050 frames, and 0.001 s is 44.
  return static_cast<size_t>(std::llround(recipe.seconds * kRecipeSampleRate));
}

}  // namespace engine::detail

// AudioLibrary — every clip named by the sound descriptors, looked up by name.
//
// A descriptor (content/sounds/*.json, comments allowed) maps clip names to a file or a
// synthesis recipe:
//   { "clips": {
//       "door_knock": { "notes": [ { "wave": "sine", "pitch": "C5", "to": "G5", "seconds": 0.12 } ] },
//       "number_1":   { "file": "sounds/voice/number_1.wav" },
//       "de/number_1": { "file": "sounds/voice/de/number_1.wav" } } }
// Bad entries are logged with their file and clip name and left out. Samples are made the
// first time a clip is used; the full notation is in content/sounds/README.md.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"

#include "engine/audio/Clip.h"

namespace engine {

class AudioLibrary {
 public:
  // Reads every *.json in `soundsFolder` in name order; file clips are relative to `contentRoot`. Returns clips added.
  size_t loadFolder(const std::filesystem::path& soundsFolder, const std::filesystem::path& contentRoot);
  // Reads one descriptor's text; `descriptorName` labels its error lines. Returns clips added.
  size_t loadDescriptor(std::string_view text, std::string_view descriptorName,
                        const std::filesystem::path& contentRoot);
  // Reads one parsed descriptor. Returns clips added.
  size_t loadDescriptor(const Json& document, const std::string& descriptorName,
                        const std::filesystem::path& contentRoot);
  // The clip called `name`, or nullptr when there is none.
  const Clip* find(std::string_view name) const;
  // The clip called `name` as spoken in `language` (a clip named "LL/name"), else `name`
  // itself: a voice not yet recorded in a language speaks English.
  const Clip* find(std::string_view name, std::string_view language) const;
  // Every clip name, sorted.
  std::vector<std::string> names() const;
  // Number of clips.
  size_t size() const { return clips_.size(); }

 private:
  struct Entry {
    std::unique_ptr<Clip> clip;
    std::string descriptor;
  };
  bool addClip(const std::string& name, const engine::Json& entry, const std::string& descriptor,
               const std::filesystem::path& contentRoot);

  std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace engine

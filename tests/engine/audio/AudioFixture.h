// A small content folder for audio tests: three clips of known length and two scenes.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::audiotest {

// Opening an output stream does not create missing folders, so without the first line the write
// would fail without a word and no file would appear.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class AudioFixture {
 public:
  static constexpr double kBeepSeconds = 0.5;
  // Must match the notes below: "long" is 0.6 + 0.4 = 1.0 s, as "beep" is one note of 0.5 s.
  static constexpr double kLongSeconds = 1.0;

  AudioFixture() {
    writeFile(content_ / "sounds" / "test.json", R"({ "clips": {
      "beep": { "notes": [ { "pitch": "A5", "seconds": 0.5 } ] },
      "long": { "notes": [ { "pitch": "C5", "seconds": 0.6 }, { "pitch": "E5", "seconds": 0.4 } ] },
      "hum":  { "loop": true, "notes": [ { "wave": "triangle", "pitch": 110, "seconds": 0.3 } ] } } })");
    writeFile(content_ / "scenes" / "index.json", R"({ "scenes": ["One", "Two"] })");
    writeFile(content_ / "scenes" / "One.json", R"({ "objects": [
      { "name": "Music", "AudioSource": { "clip": "hum", "loop": true } },
      { "name": "Tap", "AudioSource": { "clip": "hum", "loop": true } } ] })");
    writeFile(content_ / "scenes" / "Two.json", R"({ "objects": [ { "name": "Empty" } ] })");
    // The harness is built last, once the files it is pointed at are on disk.
    testing::HarnessOptions options;
    options.contentDir = content_.path();
    harness_ = std::make_unique<testing::Harness>(options);
  }

  testing::Harness& h() { return *harness_; }
  AudioSystem& audio() { return *h().world().system<AudioSystem>(); }
  AudioSource& source(std::string_view name) { return h().component<AudioSource>(name); }
  // Adds one object with an AudioSource whose fields are `fields` (a JSON object's inside).
  AudioSource& addSource(const std::string& name, const std::string& fields, bool active = true) {
    // `fields` is pasted in unescaped, so it must be valid JSON members without the outer braces,
    // and `name` must need no escaping.
    const std::string scene = R"({ "objects": [ { "name": ")" + name + R"(", "active": )" +
                              (active ? "true" : "false") + R"(, "AudioSource": { )" + fields + " } } ] }";
    h().addObjects(std::string_view(scene));
    // One frame has already run when the caller gets the reference.
    h().step();
    return source(name);
  }

 private:
  // Declared before the harness, so it is destroyed after it and the folder outlives its user.
  test::TempFolder content_;
  std::unique_ptr<testing::Harness> harness_;
};

}  // namespace engine::audiotest

// A throw-away content folder with a build list of small scenes, for the scene-flow tests.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"

namespace shelltest {

class SceneFolder {
 public:
  // `scenes` maps each build-list name, in order, to its object list (JSON text).
  explicit SceneFolder(const std::vector<std::pair<std::string, std::string>>& scenes) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("tovendale-shell-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "sounds");
    std::string list = "[";
    for (const auto& [name, objects] : scenes) {
      list += (list.size() > 1 ? ", \"" : "\"") + name + "\"";
      write("scenes/" + name + ".json", "{\"objects\": " + objects + "}");
    }
    write("scenes/index.json", list + "]");
    write("sounds/test.json", R"({"clips": {
      "tune": {"notes": [{"pitch": "C5", "seconds": 2}]},
      "hello": {"notes": [{"pitch": "E5", "seconds": 0.5}]}}})");
  }
  ~SceneFolder() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& dir() const { return dir_; }
  // Adds the clips of a sound descriptor (JSON text), for the harnesses made after.
  void addSounds(const std::string& descriptor) { write("sounds/extra.json", descriptor); }

 private:
  void write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  std::filesystem::path dir_;
};

inline int countNamed(engine::testing::Harness& h, const std::string& name) {
  int n = 0;
  for (auto* go : h.world().objects())
    if (go->name == name && !go->destroyRequested()) ++n;
  return n;
}

inline int timesPlayed(const std::string& clip) {
  int n = 0;
  for (const auto& c : engine::audio().playedClips()) n += c == clip;
  return n;
}

}  // namespace shelltest

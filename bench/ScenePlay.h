// ScenePlay — the scripted interaction the per-scene figures replay: the first character is
// pressed, dragged across the scene's trigger areas and let go, then each button that stays
// in the scene is tapped, over and over. The same frames every run for a scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine::bench {

class ScenePlay {
 public:
  // Plans the gestures from what the loaded scene holds now.
  explicit ScenePlay(World& world);
  // Feeds the input of the next frame.
  void beforeFrame();
  // Lifts the finger if the gestures left it down (a character still carried), so that
  // idle frames that follow hold nothing.
  void letGo();
  // How many trigger areas and buttons the gestures visit.
  size_t triggers() const { return triggers_.size(); }
  size_t buttons() const { return buttons_.size(); }

 private:
  struct Step {
    enum Kind { press, Move, release } kind;
    Vec2 screen;
  };
  std::vector<Step> steps_;
  std::vector<Vec2> triggers_, buttons_;
  size_t next_ = 0;
  bool down_ = false;
  Vec2 last_;
};

// The play scenes of the build list (from the washroom on, without the loading screen).
std::vector<std::string> playScenes(const World& world);
// The same, read from the content's build list without a world (for registering benchmarks).
std::vector<std::string> playScenesOfContent();

}  // namespace engine::bench

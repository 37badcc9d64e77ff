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
  // How many trigger areas and buttons the gestures visit.
  size_t triggers() const { return triggers_.size(); }
  size_t buttons() const { return buttons_.size(); }

 private:
  struct Step {
    enum Kind { Press, Move, Release } kind;
    Vec2 screen;
  };
  std::vector<Step> steps_;
  std::vector<Vec2> triggers_, buttons_;
  size_t next_ = 0;
};

// The play scenes of the build list (from the washroom on, without the loading screen).
std::vector<std::string> playScenes(const World& world);

}  // namespace engine::bench

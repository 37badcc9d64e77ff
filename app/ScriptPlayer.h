// ScriptPlayer — replays an input script against a running world: before each frame it
// feeds the commands that are due; after the frame it writes the screenshots and dumps
// that were asked for, so they show the frame the commands led to.
#pragma once

#include <array>
#include <functional>

#include "app/Script.h"
#include "engine/core/World.h"

namespace engine {
class Renderer;
}

namespace app {

class ScriptPlayer {
 public:
  // Screenshots are read from the renderer attached to the world's render system.
  ScriptPlayer(ParsedScript script, engine::World& world);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  void beforeFrame();
  // The frame is drawn and not yet shown: screenshots are read now.
  void framePresenting(engine::Renderer& renderer);
  void afterFrame();
  // True once a quit command ran.
  bool finished() const { return finished_; }
  // True once every command has run and its files are written.
  bool done() const { return next_ >= script_.commands.size() && afterFrame_.empty() && !releasePending(); }
  // Whether any command writes a screenshot (the runner then draws frames headless).
  static bool needsRenderer(const ParsedScript& script);
  // Screenshots that could not be written (the run then ends with status 1).
  int failedWrites() const { return failedWrites_; }

 private:
  void run(const ScriptCommand& c);
  engine::Vec2 screenOf(engine::Vec2 canvasPixel) const;
  bool releasePending() const;

  ParsedScript script_;
  engine::World& world_;
  size_t next_ = 0;
  // Per finger (pointer id = finger - 1): a tap's release due next frame, the last place.
  struct Finger {
    bool releasePending = false;
    engine::Vec2 lastScreen;
  };
  std::array<Finger, kMaxScriptFingers> fingers_{};
  std::vector<const ScriptCommand*> afterFrame_;
  bool finished_ = false;
  int failedWrites_ = 0;
};

}  // namespace app

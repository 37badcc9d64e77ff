// RenderSystem — draws the frame in the render phase when a Renderer is attached: the main
// camera's background, world sprites by sorting order, then canvases by sorting order with
// their graphics in hierarchy order, scroll views clipped to their viewports.
//
// It owns the world's sprite library (content/sprites of World::contentDir(), loaded on
// first use), which also answers the asset kind "sprite" for scene loading and checks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  int order() const override { return 100; }
  void render() override;

  // Draws into `renderer` from now on (nullptr stops drawing); not owned.
  void attach(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const { return renderer_; }
  // The sprite library of this world's content.
  SpriteLibrary& sprites();
  // Draws one frame now into the attached renderer (render() calls this).
  void drawFrame();
  // Whether every frame is drawn (the default) or only frames asked for by requestFrame()
  // and captureNextFrame(): a headless run that only takes screenshots draws nothing else.
  void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  // Draws the coming frame even when not every frame is drawn.
  void requestFrame() { frameRequested_ = true; }
  // Called with the drawn frame just before it is shown: the one moment a window's pixels
  // can be read back (screenshots); empty to stop.
  void setBeforePresent(std::function<void(Renderer&)> hook) { beforePresent_ = std::move(hook); }
  // Draws `object` (a UI object and its children) lifted off the page over a soft shadow,
  // as a thing held up by the finger looks; none (nullptr) puts everything down. Drawing
  // only: the object's transform is untouched.
  void setLifted(GameObject* object);
  // Several fingers hold several things: each is lifted on its own; a bobbing one rises and
  // sinks gently, so that a thing held without a finger on it is seen to be held.
  void addLifted(GameObject* object, bool bobbing = false);
  // Shows the way a thing is being carried without a finger on it: a row of soft dots from
  // `fromWorld` to `toWorld` (worldUnits), this frame only; the next setLifted clears it.
  void addCarryPath(Vec2 fromWorld, Vec2 toWorld);
  // The first thing lifted, or nullptr.
  GameObject* lifted() const;
  bool isLifted(const GameObject* object) const;
  // Hands the pixels of the next drawn frame to `done` (once), as the game's screenshots
  // need; false when no renderer is attached, so nothing will be drawn.
  bool captureNextFrame(std::function<void(CapturedImage)> done);

 private:
  Renderer* renderer_ = nullptr;
  bool drawEveryFrame_ = true;
  bool frameRequested_ = false;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::function<void(Renderer&)> beforePresent_;
  struct LiftedThing {
    Ref<GameObject> object;
    bool bobbing = false;
  };
  std::vector<LiftedThing> lifted_;  // kept for its capacity: a steady frame allocates nothing
  struct CarryPath {
    Vec2 from, to;  // worldUnits
  };
  std::vector<CarryPath> paths_;
  std::vector<std::function<void(CapturedImage)>> captures_;
};

}  // namespace engine

// The UI of a world flattened into draw order, shared by drawing and pointer hit tests.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
class Transform;
class Graphic;
class Canvas;
class ScrollRect;
}  // namespace engine

namespace engine::detail {

// A scroll view's viewport that clips everything below it; `parent` is the enclosing clip.
struct UiClip {
  const Transform* viewport = nullptr;
  int parent = -1;
};

struct UiItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it draws in
  int clip = -1;             // innermost clip, -1 for none
};

struct UiFrame {
  std::vector<UiClip> clips;
  std::vector<UiItem> items;  // bottom first
  // Working lists of collectUi, kept with the frame so a kept frame allocates nothing.
  std::vector<const Transform*> viewports;
  std::vector<ScrollRect*> scrolls;
  std::vector<Canvas*> canvases;
};

// Every active, enabled graphic of the active root canvases, in draw order.
void collectUi(const World& world, UiFrame& out);
// Whether a world point is inside the clip and every enclosing one.
bool insideClips(const UiFrame& frame, int clip, Vec2 world);
// The clips from the outermost to `clip`, into `chain` (kept by the caller for its capacity).
void clipChain(const UiFrame& frame, int clip, std::vector<int>& chain);

}  // namespace engine::detail

/*
 * Flattens the canvases into one list of graphics in draw order, each tagged with its innermost
 * clip. collectUi gathers the viewports and orders the root canvases, then a depth-first walk
 * fills the frame. The clip helpers follow parent indices through that same frame, so a clip index
 * holds only until the next collectUi.
 */
#include "engine/ui/detail/UiTraversal.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine::detail {

namespace {

// The component as a graphic, or nullptr: decided once per component type, as this runs for
// every component of the UI on every walk.
Graphic* asGraphic(Component& c) {
  static std::unordered_map<const TypeDesc*, bool> isGraphic;
  auto [it, made] = isGraphic.try_emplace(&c.type(), false);
  if (made) it->second = dynamic_cast<Graphic*>(&c) != nullptr;
  return it->second ? static_cast<Graphic*>(&c) : nullptr;
}

struct Walker {
  UiFrame& out;
  Canvas* canvas;
  const std::vector<const Transform*>& viewports;

  void visit(Transform& t, int clip) {
    // Returning here drops the whole subtree, not just this object.
    if (!t.gameObject().activeSelf() || t.destroyRequested()) return;
    if (std::binary_search(viewports.begin(), viewports.end(), &t)) {
      // Recorded before the object's own graphics, so they are clipped too. A parent's index is
      // below its child's, so chains end at -1.
      out.clips.push_back({&t, clip});
      clip = int(out.clips.size()) - 1;
    }
    for (auto& c : t.gameObject().components()) {
      auto* g = asGraphic(*c);
      if (g && g->enabled() && !g->destroyRequested()) out.items.push_back({g, canvas, clip});
    }
    // `clip` is passed by value, so siblings of a viewport keep the enclosing clip.
    for (Transform* child : t.children()) visit(*child, clip);
  }
};

bool insideRect(const Transform& t, Vec2 world) {
  Vec2 local = t.inverseTransformPoint(world), size = t.size(), pivot = t.pivot();
  // The pivot is the local origin: width 200 with pivot 0.25 spans x from -50 to 150.
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
  return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y && local.y <= lo.y + size.y;
}

}  // namespace

void collectUi(const World& world, UiFrame& out) {
  out.clips.clear();
  out.items.clear();
  out.viewports.clear();
  world.collectObjectsOfType(out.scrolls);
  for (ScrollRect* s : out.scrolls)
    if (s->enabled()) out.viewports.push_back(&s->viewportTransform());
  // Sorted, so each object of the walk asks in steps of log(scroll views), not one per view.
  std::sort(out.viewports.begin(), out.viewports.end());
  world.collectObjectsOfType(out.canvases);
  std::erase_if(out.canvases, [](const Canvas* c) { return !c->enabled() || !c->isRoot(); });
  // Stable, so canvases with equal keys keep their collected order.
  std::stable_sort(out.canvases.begin(), out.canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->drawKey() < b->drawKey(); });
  for (Canvas* c : out.canvases) Walker{out, c, out.viewports}.visit(c->transform(), -1);
}

// A clip of -1 skips the loop and accepts every point.
bool insideClips(const UiFrame& frame, int clip, Vec2 world) {
  for (; clip >= 0; clip = frame.clips[clip].parent)
    if (!insideRect(*frame.clips[clip].viewport, world)) return false;
  return true;
}

void clipChain(const UiFrame& frame, int clip, std::vector<int>& chain) {
  chain.clear();
  for (; clip >= 0; clip = frame.clips[clip].parent) chain.push_back(clip);
  std::reverse(chain.begin(), chain.end());
}

}  // namespace engine::detail
